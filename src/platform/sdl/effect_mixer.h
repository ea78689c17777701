// Mixing the sound effects for the audio device: every effect playing is a
// voice, and the voices are summed into the device's 16-bit stereo stream
// through a soft limiter, so that however many play at once the sum bends
// toward full scale instead of clipping. Also the volume and the mute.
//
// start, set_volume and set_muted are called by the game's thread, mix by the
// audio thread; a mutex keeps them apart. The samples a voice plays must
// outlive it (they live in the world's sound bank).
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class EffectMixer {
public:
    static constexpr int max_voices = 24;
    // At most this many voices of one effect: a chain of blasts stays one roar.
    static constexpr int max_same = 3;
    // Sums up to this level pass unchanged; above it the limiter bends them.
    static constexpr int knee = 24000;

    void start(const std::vector<std::int16_t>* samples);
    // 0 to 100.
    void set_volume(int percent);
    int volume() const;
    void set_muted(bool muted);
    bool muted() const;

    // Fills `frames` frames of interleaved stereo (the same on both sides).
    void mix(std::int16_t* out, int frames);
    int voices() const;

    // The limiter's curve: the identity up to the knee, then an exponential
    // approach to full scale that never reaches it.
    static std::int16_t limit(std::int64_t sum);

private:
    struct Voice {
        const std::vector<std::int16_t>* samples;
        std::size_t at = 0;
    };
    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
    int volume_ = 100;
    bool muted_ = false;
};

}  // namespace platform
