// FramePacer.
#include "platform/sdl/frame_pacer.h"

namespace platform {

std::uint64_t FramePacer::next_deadline(std::uint64_t now, int frames_per_second) {
    if (frames_per_second < 1 || frames_per_second > 1000) frames_per_second = 60;
    std::uint64_t period = ticks_per_second_ / static_cast<std::uint64_t>(frames_per_second);
    if (period == 0) period = 1;
    std::uint64_t next = started_ ? deadline_ + period : now + period;
    if (now > next + period) next = now;
    deadline_ = next;
    started_ = true;
    return next;
}

std::uint64_t FramePacer::sleep_microseconds(std::uint64_t now, std::uint64_t deadline) const {
    if (now >= deadline || ticks_per_second_ == 0) return 0;
    const std::uint64_t ticks = deadline - now;
    // Whole seconds and the rest apart: no overflow for counters of up to
    // 10^13 ticks a second.
    const std::uint64_t whole = ticks / ticks_per_second_, rest = ticks % ticks_per_second_;
    return whole * 1'000'000 + (rest * 1'000'000 + ticks_per_second_ - 1) / ticks_per_second_;
}

}  // namespace platform
