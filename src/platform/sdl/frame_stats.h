// Frame timings of a play in the window, kept for the play-cost benchmark
// (bench/play_cost.sh): how long the busiest frame took, how many frames
// were drawn anew, and when the first picture reached the screen. Free of
// SDL; times are in ticks of a high-resolution counter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace platform {

class FrameStats {
public:
    explicit FrameStats(std::uint64_t ticks_per_second) : ticks_per_second_(ticks_per_second) {}
    // One frame, from reading its input (start) to presenting it or deciding
    // not to (end), without the wait after it; before_present marks the end
    // of the game's own work (frame and drawing), where the present begins.
    void frame(std::uint64_t start, std::uint64_t before_present, std::uint64_t end, bool presented);
    // The wall clock when the first frame was presented, in milliseconds
    // since the Unix epoch (the benchmark subtracts its own start).
    void first_present(std::int64_t unix_millis);
    bool presented_yet() const { return first_present_ms_ >= 0; }
    // The renderer's name, reported beside the timings.
    void set_renderer(std::string name) { renderer_ = std::move(name); }

    // "key value" lines: renderer, frames, presented, first_frame_us (the first
    // frame, which loads fonts and pictures), worst_frame_us, mean_frame_us
    // and worst_work_us (the worst without the present; all three over the
    // frames after the first), first_present_unix_ms (-1 when nothing was
    // presented).
    std::string summary() const;
    bool write(const std::filesystem::path& file) const;

private:
    std::uint64_t ticks_per_second_;
    std::uint64_t frames_ = 0, presented_ = 0;
    std::uint64_t first_ = 0, worst_ = 0, worst_work_ = 0, total_ = 0;
    std::int64_t first_present_ms_ = -1;
    std::string renderer_ = "unknown";
};

}  // namespace platform
