// Frame timings of a play in the window, kept for the play-cost benchmark
// (bench/play_cost.sh): how long frames took (their percentiles and the
// busiest), how many were drawn anew, and when the first picture reached the
// screen. Free of SDL; times are in ticks of a high-resolution counter.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace platform {

// How many durations fell where, in fixed memory however long the play:
// whole microseconds below 2 ms, then ten, a hundred and a thousand at a
// time up to 2 s; longer ones share the last place, which knows the longest.
class DurationCounts {
public:
    void add(std::uint64_t micros);
    std::uint64_t count() const { return count_; }
    // The duration that `share` (0 to 1) of the durations do not exceed: the
    // top of the place where that share is reached (exact below 2 ms); 0
    // when there are none.
    std::uint64_t at_most(double share) const;

private:
    static constexpr std::size_t places = 2000 + 1800 * 3 + 1;
    static std::size_t place_of(std::uint64_t micros);
    static std::uint64_t top_of(std::size_t place);
    std::array<std::uint32_t, places> counts_{};
    std::uint64_t count_ = 0, longest_ = 0;
};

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
    // and worst_work_us (the worst without the present), frame_p50_us,
    // frame_p90_us, frame_p99_us, frame_p999_us and the same of the work
    // (work_p50_us ...; all of these over the frames after the first),
    // first_present_unix_ms (-1 when nothing was presented).
    std::string summary() const;
    bool write(const std::filesystem::path& file) const;

private:
    std::uint64_t ticks_per_second_;
    std::uint64_t frames_ = 0, presented_ = 0;
    std::uint64_t first_ = 0, worst_ = 0, worst_work_ = 0, total_ = 0;
    DurationCounts frame_times_, work_times_;
    std::int64_t first_present_ms_ = -1;
    std::string renderer_ = "unknown";
};

}  // namespace platform
