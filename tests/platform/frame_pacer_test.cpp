// The play window's frame schedule, on a made-up clock of 6000 ticks a second.
#include <gtest/gtest.h>

#include "platform/sdl/frame_pacer.h"

namespace {

TEST(FramePacer, LateFramesAreMadeUpSoTheRateHolds) {
    platform::FramePacer pacer(6000);
    EXPECT_EQ(pacer.next_deadline(1000, 60), 1100u);
    EXPECT_EQ(pacer.next_deadline(1130, 60), 1200u);  // 30 ticks late: the next frame starts at once...
    EXPECT_EQ(pacer.next_deadline(1210, 60), 1300u);  // ...and the schedule is unchanged
}

TEST(FramePacer, FollowsAChangedFrameRate) {
    platform::FramePacer pacer(6000);
    EXPECT_EQ(pacer.next_deadline(0, 60), 100u);
    EXPECT_EQ(pacer.next_deadline(100, 30), 300u);
    EXPECT_EQ(pacer.next_deadline(300, 120), 350u);
}

TEST(FramePacer, StartsAfreshAfterAStall) {
    platform::FramePacer pacer(6000);
    EXPECT_EQ(pacer.next_deadline(0, 60), 100u);
    EXPECT_EQ(pacer.next_deadline(5000, 60), 5000u);  // no racing through 49 missed frames
    EXPECT_EQ(pacer.next_deadline(5010, 60), 5100u);
}

TEST(FramePacer, ANonsenseRateIsTakenAsSixty) {
    platform::FramePacer pacer(6000);
    EXPECT_EQ(pacer.next_deadline(0, 0), 100u);
    EXPECT_EQ(pacer.next_deadline(100, -5), 200u);
}

TEST(FramePacer, SleepsToTheDeadlineRoundedUpToAMicrosecond) {
    struct Case {
        std::uint64_t ticks_per_second, now, deadline, micros;
    };
    const Case cases[] = {
        {6000, 1000, 1100, 16667},                     // a whole 60 Hz frame: 16,666.7 us, rounded up
        {6000, 1099, 1100, 167},                       // one tick short: woken never before the deadline
        {6000, 1100, 1100, 0},                         // due now
        {6000, 1200, 1100, 0},                         // late: no sleep
        {1'000'000'000, 0, 2'000'000'001, 2'000'001},  // a nanosecond counter past whole seconds
        {10'000'000, 5, 166'672, 16667},               // 100 ns ticks
    };
    for (const Case& c : cases) {
        platform::FramePacer pacer(c.ticks_per_second);
        EXPECT_EQ(pacer.sleep_microseconds(c.now, c.deadline), c.micros)
            << c.ticks_per_second << " ticks/s, " << c.now << " -> " << c.deadline;
    }
}

}  // namespace
