// A save that is killed half-way keeps the progress: a child process saves a
// progress file over and over and is killed (SIGKILL) at random moments; after
// every kill the file must hold one whole save, the last one seen or a later
// one, never a missing, empty, damaged or older file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view file_name = "Overworld1.lvlmap";

// The progress of save number n: large enough that writing it takes several
// system calls, and every value tied to n, so a mix of two saves is caught.
game::ValueList progress(std::int64_t n) {
    game::ValueList values{std::string("levelmap0"), static_cast<double>(n)};
    for (int i = 0; i < 4000; ++i) values.emplace_back(static_cast<double>(n * 7919 + i));
    return values;
}

// The save number a file holds, or -1 when it is not one whole save.
std::int64_t save_number_in(const fs::path& file) {
    engine::World w;
    w.files.set_directory(file.parent_path());
    const auto bytes = w.files.read(file.filename().string());
    if (!bytes) return -1;
    const game::ContainerRead read = game::decode_container(*bytes);
    if (!read.payload) return -1;
    const auto values = game::value_list_from_text(*read.payload);
    if (!values) return -1;
    const auto n = game::number_at(*values, 1);
    if (!n || game::value_list_to_text(progress(static_cast<std::int64_t>(*n))) != *read.payload) return -1;
    return static_cast<std::int64_t>(*n);
}

TEST(SaveCrash, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    const fs::path dir = fs::temp_directory_path() / "gleamhollow_save_crash_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        engine::World w;
        w.files.set_directory(dir);
        ASSERT_TRUE(game::string_save_encrypted(w, game::value_list_to_text(progress(0)), file_name));
    }
    std::mt19937 rng(17);
    std::int64_t last = 0;
    int kills_after_a_new_save = 0;
    for (int round = 0; round < 300; ++round) {
        const std::int64_t first = last + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::World w;
            w.files.set_directory(dir);
            for (std::int64_t n = first; n < first + 100000; ++n)
                game::string_save_encrypted(w, game::value_list_to_text(progress(n)), file_name);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::int64_t now = save_number_in(dir / file_name);
        ASSERT_GE(now, last) << "after kill " << round << " the file holds no whole save, or an older one";
        if (now > last) ++kills_after_a_new_save;
        last = now;
    }
    // The kills fell both between and during saves often enough to mean something.
    EXPECT_GT(kills_after_a_new_save, 10);
    EXPECT_GT(last, 10);
}

}  // namespace
