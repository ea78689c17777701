// The writable directory. Writes go to a temporary file beside the target and
// are renamed over it, which replaces the old file in one step. The writes
// made off the frame run on one thread of the store's own, batch after batch.
#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define GLEAMHOLLOW_POSIX_FILES 1
#endif

namespace engine {

namespace {

std::string reason_of(int error) { return std::generic_category().message(error); }

// Writes the bytes and makes sure they are on the disk before the file is
// renamed over the old one: otherwise a power cut soon after the rename can
// leave the new name pointing at an empty or partial file.
bool write_durably(const std::filesystem::path& file, std::string_view bytes, std::string& why) {
#ifdef GLEAMHOLLOW_POSIX_FILES
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = reason_of(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = reason_of(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        why = reason_of(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = reason_of(errno);
        return false;
    }
    return true;
#else
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
    }
    if (!out) why = "the file cannot be written";
    return static_cast<bool>(out);
#endif
}

// The rename itself lasts once the folder's entry is on the disk.
void sync_directory(const std::filesystem::path& directory) {
#ifdef GLEAMHOLLOW_POSIX_FILES
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)directory;
#endif
}

}  // namespace

std::optional<std::string> read_at_most(const std::filesystem::path& file, std::size_t most, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        why = "cannot read the file: it is a folder";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read the file";
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > most) {
            why = "the file is larger than " + std::to_string(most) + " bytes";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        why = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

FileStore::FileStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

FileStore::~FileStore() {
    flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileStore::set_directory(std::filesystem::path directory) {
    flush();
    std::lock_guard lock(mutex_);
    kept_.clear();
    directory_ = std::move(directory);
}

std::filesystem::path FileStore::path_of(std::string_view name) const {
    // Names are the game's own fixed file names; a name that tries to leave the
    // directory is kept to its last component.
    std::filesystem::path p{std::string(name)};
    return directory_ / p.filename();
}

const FileStore::Kept* FileStore::kept(std::string_view name) const {
    auto it = kept_.find(name);
    return it == kept_.end() ? nullptr : &it->second;
}

bool FileStore::busy_with(std::string_view name) const {
    const auto has = [&](const std::vector<Job>& jobs) {
        return std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.name == name && !j.dropped; });
    };
    if (writing_ && has(writing_->jobs)) return true;
    return std::any_of(queue_.begin(), queue_.end(), [&](const Batch& b) { return has(b.jobs); });
}

bool FileStore::exists(std::string_view name) const {
    {
        std::lock_guard lock(mutex_);
        if (kept(name)) return true;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(name), ec);
}

bool FileStore::remove(std::string_view name) {
    bool had = false;
    {
        std::unique_lock lock(mutex_);
        std::erase_if(asked_, [&](const Job& j) { return j.name == name; });
        for (Batch& b : queue_)
            for (Job& j : b.jobs)
                if (j.name == name) j.dropped = true;
        changed_.wait(lock, [&] { return !busy_with(name); });
        had = kept_.erase(std::string(name)) > 0;
    }
    std::error_code ec;
    const bool removed = std::filesystem::remove(path_of(name), ec);
    if (removed) ++changes_;
    return removed || had;
}

std::optional<std::int64_t> FileStore::size(std::string_view name) const {
    {
        std::lock_guard lock(mutex_);
        if (const Kept* k = kept(name)) return static_cast<std::int64_t>(k->bytes.size());
    }
    std::error_code ec;
    const auto n = std::filesystem::file_size(path_of(name), ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

std::optional<std::string> FileStore::read(std::string_view name, std::size_t most) const {
    {
        std::lock_guard lock(mutex_);
        if (const Kept* k = kept(name)) return k->bytes.size() <= most ? std::optional(k->bytes) : std::nullopt;
    }
    std::string why;
    return read_at_most(path_of(name), most, why);
}

bool FileStore::write(std::string_view name, std::string_view bytes, std::string* why) {
    {
        // This write is the file's newest: one asked for earlier and not
        // handed over yet is dropped, the ones handed over are made first.
        std::unique_lock lock(mutex_);
        std::erase_if(asked_, [&](const Job& j) { return j.name == name; });
        changed_.wait(lock, [&] { return !busy_with(name); });
        kept_.erase(std::string(name));
    }
    return write_now(path_of(name), bytes, why);
}

bool FileStore::write_now(const std::filesystem::path& target, std::string_view bytes, std::string* why) {
    std::string reason;
    std::error_code ec;
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::filesystem::path temp = target;
    temp += ".tmp";
    bool ok = write_durably(temp, bytes, reason);
    if (ok) {
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            reason = ec.message();
            ok = false;
        }
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        if (why) *why = reason;
        return false;
    }
    sync_directory(folder);
    ++changes_;
    return true;
}

void FileStore::write_later(std::string_view name, std::string bytes) {
    std::lock_guard lock(mutex_);
    const std::uint64_t version = next_version_++;
    kept_.insert_or_assign(std::string(name), Kept{bytes, version});
    for (Job& j : asked_) {
        if (j.name != name) continue;
        j.bytes = std::move(bytes);
        j.version = version;
        return;
    }
    asked_.push_back(Job{std::string(name), path_of(name), std::move(bytes), version, false});
}

bool FileStore::write_again(std::string_view name) {
    std::string bytes;
    {
        std::lock_guard lock(mutex_);
        const Kept* k = kept(name);
        if (!k) return false;
        bytes = k->bytes;
    }
    write_later(name, std::move(bytes));
    return true;
}

std::uint64_t FileStore::submit() {
    std::uint64_t number = 0;
    {
        std::unique_lock lock(mutex_);
        if (asked_.empty()) return 0;
        number = next_batch_++;
        if (on_the_caller_) {
            writing_ = Batch{number, std::move(asked_)};
            asked_.clear();
            write_batch(lock);
            return number;
        }
        queue_.push_back(Batch{number, std::move(asked_)});
        asked_.clear();
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    }
    changed_.notify_all();
    return number;
}

std::vector<FileStore::Outcome> FileStore::outcome_of(std::uint64_t batch) {
    std::unique_lock lock(mutex_);
    if (batch == 0 || batch >= next_batch_) return {};
    changed_.wait(lock, [&] { return done_.contains(batch); });
    std::vector<Outcome> out = std::move(done_[batch]);
    done_.erase(batch);
    return out;
}

void FileStore::flush() {
    submit();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

void FileStore::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        writing_ = std::move(queue_.front());
        queue_.pop_front();
        write_batch(lock);
    }
}

void FileStore::write_batch(std::unique_lock<std::mutex>& lock) {
    {
        std::vector<Outcome> outcomes;
        for (Job& job : writing_->jobs) {
            if (job.dropped) continue;
            lock.unlock();
            std::string why;
            const bool ok = write_now(job.target, job.bytes, &why);
            lock.lock();
            if (ok) {
                if (auto it = kept_.find(job.name); it != kept_.end() && it->second.version == job.version) kept_.erase(it);
            } else if (why.empty()) {
                why = "the file cannot be written";
            }
            outcomes.push_back(Outcome{job.name, ok ? std::string() : why});
        }
        done_[writing_->number] = std::move(outcomes);
        writing_.reset();
    }
    changed_.notify_all();
}

}  // namespace engine
