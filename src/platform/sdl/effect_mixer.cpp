// EffectMixer.
#include "platform/sdl/effect_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

// Turns the effects being played into one stereo stream. start appends a voice; each mix adds the
// voices' next samples, moves them on, drops the finished ones and sends the scaled sums through
// limit. Volume and mute are only a gain read at mixing time. The voices and both settings are
// touched only under the one mutex, and voices_ stays in starting order, so the first match is the
// oldest.
void EffectMixer::start(const std::vector<std::int16_t>* samples) {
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

void EffectMixer::set_volume(int percent) {
    std::lock_guard<std::mutex> hold(lock_);
    volume_ = std::clamp(percent, 0, 100);
}

int EffectMixer::volume() const {
    std::lock_guard<std::mutex> hold(lock_);
    return volume_;
}

void EffectMixer::set_muted(bool muted) {
    std::lock_guard<std::mutex> hold(lock_);
    muted_ = muted;
}

bool EffectMixer::muted() const {
    std::lock_guard<std::mutex> hold(lock_);
    return muted_;
}

int EffectMixer::voices() const {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(voices_.size());
}

std::int16_t EffectMixer::limit(std::int64_t sum) {
    const std::int64_t magnitude = std::llabs(sum);
    if (magnitude <= knee) return static_cast<std::int16_t>(sum);
    constexpr double room = 32767.0 - knee;
    // The curve leaves the knee with slope 1, so there is no kink. A sum of 32767 lies one whole
    // room (8767) above the knee and comes out as 29541.
    const double bent = knee + room * (1.0 - std::exp(-static_cast<double>(magnitude - knee) / room));
    const auto v = static_cast<std::int16_t>(std::min(32766.0, std::floor(bent)));
    return sum < 0 ? static_cast<std::int16_t>(-v) : v;
}

void EffectMixer::mix(std::int16_t* out, int frames) {
    std::lock_guard<std::mutex> hold(lock_);
    sum_.assign(static_cast<std::size_t>(frames), 0);
    // Muting only zeroes the gain: the voices still advance and end on time.
    const int gain = muted_ ? 0 : volume_;
    for (Voice& v : voices_) {
        const std::size_t n = std::min(static_cast<std::size_t>(frames), v.samples->size() - v.at);
        for (std::size_t i = 0; i < n; ++i) sum_[i] += (*v.samples)[v.at + i];
        v.at += n;
    }
    // remove_if keeps the remaining voices in order, which start relies on when it evicts.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.at >= v.samples->size(); }),
                  voices_.end());
    for (int i = 0; i < frames; ++i) {
        const std::int16_t s = limit(static_cast<std::int64_t>(sum_[static_cast<std::size_t>(i)]) * gain / 100);
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
}

}  // namespace platform
