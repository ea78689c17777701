// The game's music as sample data, by theme, handed to whatever plays it.
// A track is one loop of interleaved 16-bit stereo at SoundBank::sample_rate
// whose end runs on into its start without a seam, so a player repeats the
// whole buffer for as long as the theme lasts.
//
// The game names a source when it is built (it synthesises its own music);
// each theme is made the first time it is asked for and kept. Making one
// takes a while, so a window may ask for every theme on a thread of its own
// while the game thread asks whether one is ready yet: the bank is safe to
// use from several threads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct MusicTrack {
    std::vector<std::int16_t> samples;  // left, right, left, right, ...
    std::size_t frames() const { return samples.size() / 2; }
};

class MusicBank {
public:
    // Makes the track of a theme; an empty track for a theme it does not know.
    using Source = std::function<MusicTrack(std::string_view theme)>;

    void set_source(Source source, std::vector<std::string> themes) {
        std::lock_guard<std::mutex> hold(lock_);
        source_ = std::move(source);
        themes_ = std::move(themes);
        tracks_.clear();
    }
    const std::vector<std::string>& themes() const { return themes_; }

    // The track of a theme, made now if it has not been yet; nullptr for a
    // theme without music. The track lives as long as the bank.
    const MusicTrack* find(std::string_view theme) {
        std::unique_lock<std::mutex> hold(lock_);
        auto it = tracks_.find(theme);
        if (it != tracks_.end()) return it->second->frames() ? it->second.get() : nullptr;
        Source source = source_;
        hold.unlock();
        // Made outside the lock, so that asking whether another theme is
        // ready never waits for this one; two threads making the same theme
        // at once keep the first.
        auto made = std::make_unique<MusicTrack>(source ? source(theme) : MusicTrack{});
        hold.lock();
        const auto at = tracks_.try_emplace(std::string(theme), std::move(made)).first;
        return at->second->frames() ? at->second.get() : nullptr;
    }
    // The track if it has been made already, without making it.
    const MusicTrack* ready(std::string_view theme) const {
        std::lock_guard<std::mutex> hold(lock_);
        auto it = tracks_.find(theme);
        return it != tracks_.end() && it->second->frames() ? it->second.get() : nullptr;
    }

private:
    mutable std::mutex lock_;
    Source source_;
    std::vector<std::string> themes_;
    std::map<std::string, std::unique_ptr<MusicTrack>, std::less<>> tracks_;
};

}  // namespace engine
