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

}  // namespace platform
