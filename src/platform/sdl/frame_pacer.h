// Frame pacing for the play window, free of SDL so that it can be tested
// with a made-up clock. Times are in ticks of a high-resolution counter.
#pragma once

#include <cstdint>

namespace platform {

// Each frame is aimed one period (at the current frame rate, which may change
// between frames) after the previous frame's deadline, so a frame that runs
// a little late is made up by the next and the long-run rate stays exact.
// After a stall of more than a frame (a message box, a dragged window) the
// schedule starts afresh instead of racing through the missed frames.
class FramePacer {
public:
    explicit FramePacer(std::uint64_t ticks_per_second) : ticks_per_second_(ticks_per_second) {}
    // When the next frame should start, given the time now at the end of the
    // current frame. A rate outside 1..1000 is taken as 60.
    std::uint64_t next_deadline(std::uint64_t now, int frames_per_second);
    // How long to sleep, in whole microseconds rounded up, from now until the
    // deadline; 0 once it has passed. The window sleeps the whole wait in one
    // go instead of waking early and spinning: a sleep overshoots by far less
    // than a frame, and the schedule makes up what it overshoots.
    std::uint64_t sleep_microseconds(std::uint64_t now, std::uint64_t deadline) const;

private:
    std::uint64_t ticks_per_second_;
    std::uint64_t deadline_ = 0;
    bool started_ = false;
};

}  // namespace platform
