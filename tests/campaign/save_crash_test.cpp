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
#include "support/fixture.h"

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

// The child saves numbers first, first + 1, ... and reports each finished
// save with one byte on a pipe. The parent lets it finish two saves, measures
// how long the second took, and kills it at a random moment within the next
// two such spans, so the kill falls anywhere in a save whatever the build's
// speed. Afterwards the file must hold the last finished save or the one
// under way: a finished save is never lost, a started one never half there.
TEST(SaveCrash, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    const fs::path dir = fixture::scratch_dir("save_crash");
    {
        engine::World w;
        w.files.set_directory(dir);
        ASSERT_TRUE(game::string_save_encrypted(w, game::value_list_to_text(progress(0)), file_name));
    }
    std::mt19937 rng(17);
    std::int64_t last = 0;
    int kills_inside_a_save = 0;
    for (int round = 0; round < 300; ++round) {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        const std::int64_t first = last + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_ends[0]);
            engine::World w;
            w.files.set_directory(dir);
            for (std::int64_t n = first; n < first + 100000; ++n) {
                if (!game::string_save_encrypted(w, game::value_list_to_text(progress(n)), file_name)) ::_exit(3);
                const char done = 1;
                if (::write(pipe_ends[1], &done, 1) != 1) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(pipe_ends[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipe_ends[0], &byte, 1), 1);
        const auto before = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(pipe_ends[0], &byte, 1), 1);
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<std::int64_t>(0, 2 * span.count())(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
        std::int64_t finished = first + 1;
        while (::read(pipe_ends[0], &byte, 1) == 1) ++finished;
        ::close(pipe_ends[0]);

        const std::int64_t now = save_number_in(dir / file_name);
        ASSERT_TRUE(now == finished || now == finished + 1)
            << "after kill " << round << " the file holds save " << now << "; save " << finished
            << " had finished (-1: no whole save)";
        last = now;
        // A file beside the save is one the kill caught being written.
        const auto entries = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
        ASSERT_LE(entries, 2);
        if (entries == 2) ++kills_inside_a_save;
    }
    // The kills did catch saves half-way.
    EXPECT_GT(kills_inside_a_save, 10);
}

}  // namespace
