// The game's writable directory. Writes are atomic: a temporary file in the
// same folder is written, flushed to the disk and renamed over the old one,
// so a failed write, a crash or a power cut never leaves a half-written or
// missing file behind: a reader finds the old file or the new one.
//
// Writes can also be made off the frame, on the store's own thread: they are
// gathered into batches (one per frame, see World), written in order, and
// what became of each file is told back. Until a file's newest bytes are
// known to be on the disk, and after a write of them has failed, the store's
// readers see those bytes: what the game reads never depends on how far the
// thread has got, and nothing written is lost from the game's view while it
// runs. A failed write is kept until a later one of that file succeeds; the
// store writes nothing again by itself (write_again).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Reads a whole file that comes from outside the game (a scene file, a
// recorded run) of at most `most` bytes; nothing when it cannot be read or
// holds more, and `why` says which. It never reads more than one byte past
// the limit, whatever the file is (a device that never ends included).
std::optional<std::string> read_at_most(const std::filesystem::path& file, std::size_t most, std::string& why);

class FileStore {
public:
    explicit FileStore(std::filesystem::path directory = {});
    // Finishes every write asked for.
    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    // Finishes the writes asked for in the old directory first; bytes kept
    // from failed writes there are dropped.
    void set_directory(std::filesystem::path directory);

    bool exists(std::string_view name) const;
    // Also drops the file's writes not yet made.
    bool remove(std::string_view name);
    std::optional<std::int64_t> size(std::string_view name) const;
    // Nothing when the file holds more than `most` bytes.
    std::optional<std::string> read(std::string_view name, std::size_t most = SIZE_MAX) const;
    // Writes at once, after the file's writes asked for earlier. false when
    // the file could not be written (why: the system's reason); the old file
    // is then intact.
    bool write(std::string_view name, std::string_view bytes, std::string* why = nullptr);
    // Counts the files written and removed (on whichever thread): a backend
    // that keeps the folder in storage of its own (the browser's) copies it
    // there when this moves.
    std::uint64_t changes() const { return changes_.load(); }

    // ---- writes off the frame -------------------------------------------
    // Asks for a write in the next batch; a file asked for twice in one
    // batch is written once, with the later bytes.
    void write_later(std::string_view name, std::string bytes);
    // Asks again for the newest bytes of a file whose write failed (or is
    // not made yet); false when there are none.
    bool write_again(std::string_view name);
    // Hands the batch asked for so far to the thread: its number, or 0 when
    // nothing was asked for.
    std::uint64_t submit();
    struct Outcome {
        std::string name;
        std::string error;  // the system's reason; empty when written
        bool written() const { return error.empty(); }
    };
    // Waits until the batch has been written and tells what became of each
    // of its files (once: the batch is forgotten then). A file dropped by
    // remove before its turn is left out.
    std::vector<Outcome> outcome_of(std::uint64_t batch);
    // Submits what was asked for and waits until every batch is written.
    void flush();
    // Batches are written by submit itself, on the caller's thread, before
    // it returns: for a process that runs many short games back to back
    // (the fuzz targets), whose pace a thread waiting for the system's
    // scheduler would set, and for a build without threads (the browser's).
    // Nothing else changes.
    void write_on_the_caller(bool yes) { on_the_caller_ = yes; }

private:
    struct Job {
        std::string name;
        std::filesystem::path target;
        std::string bytes;
        std::uint64_t version = 0;  // of the file's bytes in kept_
        bool dropped = false;
    };
    struct Batch {
        std::uint64_t number = 0;
        std::vector<Job> jobs;
    };
    struct Kept {
        std::string bytes;
        std::uint64_t version = 0;
    };
    std::filesystem::path path_of(std::string_view name) const;
    bool write_now(const std::filesystem::path& target, std::string_view bytes, std::string* why);
    const Kept* kept(std::string_view name) const;  // lock held
    bool busy_with(std::string_view name) const;    // lock held
    void work();
    void write_batch(std::unique_lock<std::mutex>& lock);  // writing_, lock held

    std::filesystem::path directory_;
    std::atomic<std::uint64_t> changes_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> asked_;              // the batch being gathered
    std::deque<Batch> queue_;             // submitted, not yet begun
    std::optional<Batch> writing_;        // under way on the thread
    std::map<std::uint64_t, std::vector<Outcome>> done_;
    std::map<std::string, Kept, std::less<>> kept_;  // newest bytes not yet known written
    std::uint64_t next_batch_ = 1, next_version_ = 1;
    bool stopping_ = false;
    bool on_the_caller_ = false;
    std::thread thread_;  // started by the first submit
};

}  // namespace engine
