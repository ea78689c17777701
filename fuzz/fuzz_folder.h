// A folder of the fuzzing process's own, removed when the process ends. It
// lies in memory (/dev/shm) where the system has one: the game flushes every
// save to the disk, which on a real disk would take longer than the rest of
// a run.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzing {

class FuzzFolder {
public:
    explicit FuzzFolder(std::string_view what) {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        dir_ = base / ("gleamhollow-" + std::string(what) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;
    const std::filesystem::path& path() const { return dir_; }

    // Removes whatever a run left in a folder, so that no run reads what an
    // earlier one wrote.
    static void empty(const std::filesystem::path& dir) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::filesystem::path dir_;
};

}  // namespace fuzzing
