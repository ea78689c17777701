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

}  // namespace
