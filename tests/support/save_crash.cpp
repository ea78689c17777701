// The kill-during-save machinery (see save_crash.h).
#include "support/save_crash.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace save_crash {

namespace fs = std::filesystem;

namespace {

// The child saves numbers first, first + 1, ... and reports each finished
// save with one byte on a pipe. The parent lets it finish two saves, measures
// how long the second took, and kills it at a random moment within the next
// two such spans, so the kill falls anywhere in a save. Returns the number
// of saves that had finished by the kill (-1 when the round failed).
std::int64_t one_round(const Saver& saver, std::int64_t first, std::mt19937& rng) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no fork";
        return -1;
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        for (std::int64_t n = first; n < first + 100000; ++n) {
            if (!saver.save(n)) ::_exit(3);
            const char done = 1;
            if (::write(pipe_ends[1], &done, 1) != 1) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    char byte = 0;
    std::int64_t finished = -1;
    if (::read(pipe_ends[0], &byte, 1) == 1) {
        const auto before = std::chrono::steady_clock::now();
        if (::read(pipe_ends[0], &byte, 1) == 1) {
            const auto span =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, 2 * span.count())(rng)));
            finished = first + 1;
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
    if (finished < 0) {
        ADD_FAILURE() << "the child did not finish its first two saves";
        ::close(pipe_ends[0]);
        return -1;
    }
    while (::read(pipe_ends[0], &byte, 1) == 1) ++finished;
    ::close(pipe_ends[0]);
    return finished;
}

}  // namespace

void kill_while_saving(const fs::path& dir, const Saver& saver, int rounds) {
    ASSERT_TRUE(saver.save(0));
    const auto count_entries = [&] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); };
    const auto settled = count_entries();  // the save and whatever else the folder holds
    std::mt19937 rng(17);
    std::int64_t last = 0;
    int kills_inside_a_save = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::int64_t finished = one_round(saver, last + 1, rng);
        ASSERT_GE(finished, 0);
        const std::int64_t now = saver.saved_number(dir / saver.file_name);
        ASSERT_TRUE(now == finished || now == finished + 1)
            << "after kill " << round << " the file holds save " << now << "; save " << finished
            << " had finished (-1: no whole save)";
        last = now;
        // A file beside the save is one the kill caught being written.
        const auto extra = count_entries() - settled;
        ASSERT_LE(extra, 1);
        if (extra == 1) ++kills_inside_a_save;
    }
    // Some kills did catch a save half-way, so the checks above saw the case
    // they are for. How many depends on the machine's load (a loaded one
    // spends more of each round outside the file write), so only some are
    // asked for.
    EXPECT_GT(kills_inside_a_save, 0);
}

}  // namespace save_crash
