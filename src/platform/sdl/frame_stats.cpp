// FrameStats: the busiest frame, the mean, the percentiles and the first
// present.
#include "platform/sdl/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Where each run of places starts, in microseconds, and how wide its places are.
struct Run {
    std::uint64_t from, step;
};
// The fifth entry only marks where the fourth run ends; both loops stop before it, so its step of
// 0 is never divided by.
constexpr Run runs[] = {{0, 1}, {2'000, 10}, {20'000, 100}, {200'000, 1'000}, {2'000'000, 0}};
// Each count is the run's length divided by its step, as in (20,000 - 2,000) / 10 = 1800, so the
// two tables must change together.
constexpr std::size_t run_places[] = {2000, 1800, 1800, 1800};

}  // namespace

// For example, 2,345 us falls in the second run: 2000 places before it plus 345 / 10 gives place
// 2034.
std::size_t DurationCounts::place_of(std::uint64_t micros) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (micros < runs[i + 1].from) return first + static_cast<std::size_t>((micros - runs[i].from) / runs[i].step);
        first += run_places[i];
    }
    return first;  // the last place: 2 s and longer
}

// The inverse of place_of, giving the longest duration a place can hold: place 2034 gives 2000 +
// 35 * 10 - 1 = 2349.
std::uint64_t DurationCounts::top_of(std::size_t place) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (place < run_places[i]) return runs[i].from + (place + 1) * runs[i].step - 1;
        place -= run_places[i];
    }
    return 0;  // the last place's top is the longest duration
}

void DurationCounts::add(std::uint64_t micros) {
    ++counts_[place_of(micros)];
    ++count_;
    if (micros > longest_) longest_ = micros;
}

// Walks up the places until the wanted rank is reached. With 10 durations a share of 0.99 wants
// rank 10, the longest. The open-ended last place is left out of the loop and answered by
// longest_.
std::uint64_t DurationCounts::at_most(double share) const {
    if (count_ == 0) return 0;
    const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(count_)));
    std::uint64_t seen = 0;
    for (std::size_t p = 0; p + 1 < places; ++p) {
        seen += counts_[p];
        // The cap keeps a place's rounded-up top from exceeding any duration really seen.
        if (seen >= wanted && seen > 0) return std::min(top_of(p), longest_);
    }
    return longest_;
}

void FrameStats::frame(std::uint64_t start, std::uint64_t before_present, std::uint64_t end, bool presented) {
    // Times are unsigned, so an end at or before the start counts as 0 instead of wrapping.
    const std::uint64_t took = end > start ? end - start : 0;
    const std::uint64_t work = before_present > start ? before_present - start : 0;
    if (presented) ++presented_;
    // The first frame is counted but kept apart, so it does not touch the total, the worst values
    // or the percentiles.
    if (frames_++ == 0) {
        first_ = took;
        return;
    }
    total_ += took;
    if (took > worst_) worst_ = took;
    if (work > worst_work_) worst_work_ = work;
    auto micros = [this](std::uint64_t ticks) { return ticks_per_second_ ? ticks * 1'000'000 / ticks_per_second_ : 0; };
    frame_times_.add(micros(took));
    work_times_.add(micros(work));
}

// A negative value means nothing is recorded yet; once a time is stored, later calls change
// nothing.
void FrameStats::first_present(std::int64_t unix_millis) {
    if (first_present_ms_ < 0) first_present_ms_ = unix_millis;
}

std::string FrameStats::summary() const {
    auto micros = [this](std::uint64_t ticks) { return ticks_per_second_ ? ticks * 1'000'000 / ticks_per_second_ : 0; };
    std::ostringstream out;
    // The mean divides by one frame fewer because total_ leaves out the first.
    out << "renderer " << renderer_ << "\n"
        << "frames " << frames_ << "\n"
        << "presented " << presented_ << "\n"
        << "first_frame_us " << micros(first_) << "\n"
        << "worst_frame_us " << micros(worst_) << "\n"
        << "worst_work_us " << micros(worst_work_) << "\n"
        << "mean_frame_us " << (frames_ > 1 ? micros(total_) / (frames_ - 1) : 0) << "\n";
    const std::pair<const char*, double> shares[] = {{"p50", 0.5}, {"p90", 0.9}, {"p99", 0.99}, {"p999", 0.999}};
    for (const auto& [name, share] : shares) out << "frame_" << name << "_us " << frame_times_.at_most(share) << "\n";
    for (const auto& [name, share] : shares) out << "work_" << name << "_us " << work_times_.at_most(share) << "\n";
    out << "first_present_unix_ms " << first_present_ms_ << "\n";
    return out.str();
}

bool FrameStats::write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << summary();
    return static_cast<bool>(out);
}

}  // namespace platform
