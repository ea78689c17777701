// The writable directory. Writes go to a temporary file beside the target and
// are renamed over it, which replaces the old file in one step.
#include "engine/files.h"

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

// Writes the bytes and makes sure they are on the disk before the file is
// renamed over the old one: otherwise a power cut soon after the rename can
// leave the new name pointing at an empty or partial file.
bool write_durably(const std::filesystem::path& file, std::string_view bytes) {
#ifdef GLEAMHOLLOW_POSIX_FILES
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#else
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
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

FileStore::FileStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

void FileStore::set_directory(std::filesystem::path directory) { directory_ = std::move(directory); }

std::filesystem::path FileStore::path_of(std::string_view name) const {
    // Names are the game's own fixed file names; a name that tries to leave the
    // directory is kept to its last component.
    std::filesystem::path p{std::string(name)};
    return directory_ / p.filename();
}

bool FileStore::exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(name), ec);
}

bool FileStore::remove(std::string_view name) {
    std::error_code ec;
    const bool removed = std::filesystem::remove(path_of(name), ec);
    if (removed) ++changes_;
    return removed;
}

std::optional<std::int64_t> FileStore::size(std::string_view name) const {
    std::error_code ec;
    const auto n = std::filesystem::file_size(path_of(name), ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

std::optional<std::string> FileStore::read(std::string_view name) const {
    std::ifstream in(path_of(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool FileStore::write(std::string_view name, std::string_view bytes) {
    std::error_code ec;
    if (!directory_.empty()) std::filesystem::create_directories(directory_, ec);
    const std::filesystem::path target = path_of(name);
    std::filesystem::path temp = target;
    temp += ".tmp";
    if (!write_durably(temp, bytes)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    sync_directory(target.parent_path());
    ++changes_;
    return true;
}

}  // namespace engine
