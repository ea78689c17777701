// The game's writable directory. Writes are atomic: a temporary file in the
// same folder is written, flushed to the disk and renamed over the old one,
// so a failed write, a crash or a power cut never leaves a half-written or
// missing file behind: a reader finds the old file or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileStore {
public:
    explicit FileStore(std::filesystem::path directory = {});
    const std::filesystem::path& directory() const { return directory_; }
    void set_directory(std::filesystem::path directory);

    bool exists(std::string_view name) const;
    bool remove(std::string_view name);
    std::optional<std::int64_t> size(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    // false when the file could not be written; the old file is then intact.
    bool write(std::string_view name, std::string_view bytes);
    // Counts the files written and removed: a backend that keeps the folder
    // in storage of its own (the browser's) copies it there when this moves.
    std::uint64_t changes() const { return changes_; }

private:
    std::filesystem::path path_of(std::string_view name) const;
    std::filesystem::path directory_;
    std::uint64_t changes_ = 0;
};

}  // namespace engine
