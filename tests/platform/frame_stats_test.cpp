// The window's frame timings, on a made-up clock of 1,000,000 ticks a second.
#include <gtest/gtest.h>

#include "platform/sdl/frame_stats.h"

namespace {

TEST(FrameStats, TheFirstFrameIsKeptApartFromTheWorstAndTheMean) {
    platform::FrameStats stats(1'000'000);
    EXPECT_NE(stats.summary().find("first_present_unix_ms -1\n"), std::string::npos);
    // start, end of the game's work, end of the present, presented
    stats.frame(0, 14'000, 15'000, true);        // the first: loads everything
    stats.frame(20'000, 20'500, 23'000, true);   // a present of 2.5 ms
    stats.frame(40'000, 41'200, 41'200, false);  // the busiest work, nothing presented
    stats.frame(60'000, 60'300, 60'300, false);
    stats.first_present(1234);
    stats.first_present(5678);  // only the first counts
    EXPECT_TRUE(stats.presented_yet());
    const std::string s = stats.summary();
    for (const char* line : {"frames 4\n", "presented 2\n", "first_frame_us 15000\n", "worst_frame_us 3000\n",
                             "worst_work_us 1200\n", "mean_frame_us 1500\n", "first_present_unix_ms 1234\n"})
        EXPECT_NE(s.find(line), std::string::npos) << line << "in\n" << s;
}

}  // namespace
