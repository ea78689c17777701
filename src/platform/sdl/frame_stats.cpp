// FrameStats: the busiest frame, the mean and the first present.
#include "platform/sdl/frame_stats.h"

#include <fstream>
#include <sstream>

namespace platform {

void FrameStats::frame(std::uint64_t start, std::uint64_t before_present, std::uint64_t end, bool presented) {
    const std::uint64_t took = end > start ? end - start : 0;
    const std::uint64_t work = before_present > start ? before_present - start : 0;
    if (presented) ++presented_;
    if (frames_++ == 0) {
        first_ = took;
        return;
    }
    total_ += took;
    if (took > worst_) worst_ = took;
    if (work > worst_work_) worst_work_ = work;
}

void FrameStats::first_present(std::int64_t unix_millis) {
    if (first_present_ms_ < 0) first_present_ms_ = unix_millis;
}

std::string FrameStats::summary() const {
    auto micros = [this](std::uint64_t ticks) { return ticks_per_second_ ? ticks * 1'000'000 / ticks_per_second_ : 0; };
    std::ostringstream out;
    out << "renderer " << renderer_ << "\n"
        << "frames " << frames_ << "\n"
        << "presented " << presented_ << "\n"
        << "first_frame_us " << micros(first_) << "\n"
        << "worst_frame_us " << micros(worst_) << "\n"
        << "worst_work_us " << micros(worst_work_) << "\n"
        << "mean_frame_us " << (frames_ > 1 ? micros(total_) / (frames_ - 1) : 0) << "\n"
        << "first_present_unix_ms " << first_present_ms_ << "\n";
    return out.str();
}

bool FrameStats::write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << summary();
    return static_cast<bool>(out);
}

}  // namespace platform
