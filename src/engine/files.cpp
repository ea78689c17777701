// The writable directory. Writes go to a temporary file beside the target and
// are renamed over it, which replaces the old file in one step.
#include "engine/files.h"

#include <fstream>
#include <system_error>

namespace engine {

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
    return std::filesystem::remove(path_of(name), ec);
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
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
