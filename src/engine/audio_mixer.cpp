// AudioMixer.
#include "engine/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

// Mixes effect voices and up to two music tracks into one block of stereo samples. Starting an
// effect or choosing a track only changes the lists of what plays; mix then reads those lists,
// moves their positions on and drops voices that have ended. The instance methods share this state
// under one lock, which mix holds for its whole block, so a change made meanwhile takes effect
// from the next block. Voices stay in the order they were started, which is how the oldest is
// found.
void AudioMixer::start(const std::vector<std::int16_t>* samples) {
    if (!samples || samples->empty()) return;
    std::lock_guard<std::mutex> hold(lock_);
    // The oldest voice of the same effect, or the oldest of all, makes room.
    int same = 0;
    for (const Voice& v : voices_) same += v.samples == samples;
    if (same >= max_same) {
        voices_.erase(std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.samples == samples; }));
    } else if (static_cast<int>(voices_.size()) >= max_voices) {
        voices_.erase(voices_.begin());
    }
    voices_.push_back(Voice{samples, 0});
}

void AudioMixer::play_music(const MusicTrack* track) {
    // A track without frames counts as none: mix reads a sample before it tests for the end, so
    // such a track would be read out of bounds.
    if (track && track->frames() == 0) track = nullptr;
    std::lock_guard<std::mutex> hold(lock_);
    if (track == music_.track) return;
    // The louder of the two going out keeps fading; the other stops.
    if (music_.track && music_.gain >= leaving_.gain) leaving_ = music_;
    // The gain starts at 0 and mix raises it frame by frame; with a null track this only lets the
    // old one fade out.
    music_ = Music{track, 0, 0.0};
}

const MusicTrack* AudioMixer::music() const {
    std::lock_guard<std::mutex> hold(lock_);
    return music_.track;
}

std::size_t AudioMixer::music_position() const {
    std::lock_guard<std::mutex> hold(lock_);
    return music_.at;
}

void AudioMixer::set_volume(int percent) {
    std::lock_guard<std::mutex> hold(lock_);
    volume_ = std::clamp(percent, 0, 100);
}

int AudioMixer::volume() const {
    std::lock_guard<std::mutex> hold(lock_);
    return volume_;
}

void AudioMixer::set_music_volume(int percent) {
    std::lock_guard<std::mutex> hold(lock_);
    music_volume_ = std::clamp(percent, 0, 100);
}

int AudioMixer::music_volume() const {
    std::lock_guard<std::mutex> hold(lock_);
    return music_volume_;
}

void AudioMixer::set_muted(bool muted) {
    std::lock_guard<std::mutex> hold(lock_);
    muted_ = muted;
}

bool AudioMixer::muted() const {
    std::lock_guard<std::mutex> hold(lock_);
    return muted_;
}

// Voices that have ended are dropped only in mix, so the count changes there and in start.
int AudioMixer::voices() const {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(voices_.size());
}

std::int16_t AudioMixer::limit(std::int64_t sum) {
    // The curve works on the magnitude and the sign is put back at the end, so both halves of the
    // wave bend alike. A sum of 32767 lies 8767 above the knee, just the width of the room, and
    // comes out as 29541.
    const std::int64_t magnitude = std::llabs(sum);
    if (magnitude <= knee) return static_cast<std::int16_t>(sum);
    constexpr double room = 32767.0 - knee;
    const double bent = knee + room * (1.0 - std::exp(-static_cast<double>(magnitude - knee) / room));
    // For very large sums the exponential vanishes in rounding and bent becomes 32767, so the cap
    // keeps the result below full scale.
    const auto v = static_cast<std::int16_t>(std::min(32766.0, std::floor(bent)));
    return sum < 0 ? static_cast<std::int16_t>(-v) : v;
}

void AudioMixer::mix(std::int16_t* out, int frames) {
    std::lock_guard<std::mutex> hold(lock_);
    const auto n = static_cast<std::size_t>(std::max(0, frames));
    effects_.assign(n, 0);
    sounding_.assign(n, 0);
    for (Voice& v : voices_) {
        // A voice may end inside the block; the frames after its end get nothing from it.
        const std::size_t k = std::min(n, v.samples->size() - v.at);
        for (std::size_t i = 0; i < k; ++i) {
            effects_[i] += (*v.samples)[v.at + i];
            sounding_[i] = 1;
        }
        v.at += k;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.at >= v.samples->size(); }),
                  voices_.end());

    const double effect_gain = muted_ ? 0.0 : volume_ / 100.0;
    const double music_gain = muted_ ? 0.0 : music_volume_ / 100.0;
    const double down = 1.0 / duck_down_frames, up = 1.0 / duck_up_frames;
    const double fade_in = 1.0 / fade_in_frames, fade_out = 1.0 / fade_out_frames;
    for (std::size_t i = 0; i < n; ++i) {
        const double target = sounding_[i] ? duck_gain : 1.0;
        // Each frame closes a fixed share of the remaining gap. Going from 1.0 towards 0.5 at
        // 1/441 a frame, the gain is about 0.68 after 441 frames.
        duck_ += (target - duck_) * (target < duck_ ? down : up);
        double left = 0, right = 0;
        // The music plays on through the mute and at volume 0, so that it
        // comes back where it would have been.
        for (Music* m : {&music_, &leaving_}) {
            if (!m->track) continue;
            // Samples are interleaved left and right, so frame at begins at index 2 * at.
            const std::int16_t* s = &m->track->samples[2 * m->at];
            left += s[0] * m->gain;
            right += s[1] * m->gain;
            if (++m->at == m->track->frames()) m->at = 0;
        }
        music_.gain = std::min(1.0, music_.gain + fade_in);
        if (leaving_.track) {
            // A track replaced halfway through its fade-in starts from gain 0.5 and is gone in
            // about half of fade_out_frames.
            leaving_.gain -= fade_out;
            if (leaving_.gain <= 0) leaving_ = Music{};
        }
        // Ducking applies to the music alone; the effect sum goes equally to both sides.
        const double m = music_gain * duck_, e = effect_gain * effects_[i];
        out[2 * i] = limit(std::llround(left * m + e));
        out[2 * i + 1] = limit(std::llround(right * m + e));
    }
}

}  // namespace engine
