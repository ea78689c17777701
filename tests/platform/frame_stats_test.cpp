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
                             "worst_work_us 1200\n", "mean_frame_us 1500\n", "first_present_unix_ms 1234\n",
                             // the three frames after the first: 3000, 1200 and 300 us, their work 500, 1200, 300
                             "frame_p50_us 1200\n", "frame_p90_us 3000\n", "work_p50_us 500\n", "work_p999_us 1200\n"})
        EXPECT_NE(s.find(line), std::string::npos) << line << "in\n" << s;
}

// Percentiles come exact below 2 ms and to the top of their place above it,
// never above the longest duration seen.
TEST(DurationCounts, PercentilesOfWhatWasCounted) {
    platform::DurationCounts none;
    EXPECT_EQ(none.at_most(0.99), 0u);

    platform::DurationCounts even;
    for (std::uint64_t us = 1; us <= 1000; ++us) even.add(us);
    struct Case {
        double share;
        std::uint64_t micros;
    };
    for (const Case c : {Case{0.5, 500}, {0.9, 900}, {0.99, 990}, {0.999, 999}, {1.0, 1000}, {0.0001, 1}})
        EXPECT_EQ(even.at_most(c.share), c.micros) << c.share;

    platform::DurationCounts spread;
    for (std::uint64_t us : {2'005u, 2'005u, 25'050u, 25'051u, 2'500'000u}) spread.add(us);
    EXPECT_EQ(spread.at_most(0.4), 2'009u);  // the top of 2000..2009
    EXPECT_EQ(spread.at_most(0.8), 25'099u);
    EXPECT_EQ(spread.at_most(1.0), 2'500'000u);  // the longest, in the last place

    platform::DurationCounts same;
    for (int i = 0; i < 10; ++i) same.add(4'321);
    EXPECT_EQ(same.at_most(0.5), 4'321u);  // not the top of its place: nothing took longer
}

}  // namespace
