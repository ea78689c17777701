// Killing a save half-way: a forked child saves one file over and over and
// is killed (SIGKILL) at random moments; after every kill the file must hold
// one whole save, the last one that had finished or the one under way, never
// a missing, empty, damaged or older file. What is saved and how a file is
// read back are the caller's; the killing and the checks are shared by the
// tests of every file the game saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace save_crash {

struct Saver {
    std::string file_name;
    // Writes save number n (in the child, and once in the test for save 0);
    // false when it could not be written.
    std::function<bool(std::int64_t n)> save;
    // The save number the file holds, or -1 when it is not one whole save.
    std::function<std::int64_t(const std::filesystem::path& file)> saved_number;
};

// Writes save 0 into dir, then kills a saving child `rounds` times, checking
// the file after each kill (test failures are reported as they happen). The
// kills must have caught a save half-way (a leftover temp file beside the
// save) at least once, whatever the build's speed and the machine's load. The folder may
// hold other files besides the save.
void kill_while_saving(const std::filesystem::path& dir, const Saver& saver, int rounds);

}  // namespace save_crash
