// The game's own mixer: what an audio device plays, made from the effects
// playing and the music. Every effect playing is a voice (mono, in the
// middle); the music is one looping stereo track, faded in when it starts
// and out when another takes its place. While effects sound the music ducks
// under them and comes back up after. Effects and music have a volume each,
// and the mute silences both. The sum passes a soft limiter, so that however
// many voices play at once it bends toward full scale instead of clipping.
//
// Nothing here reads or changes the game's state: the game only names what
// to play. start, play_music and the settings are called by the game's
// thread, mix by the audio device's; a mutex keeps them apart. The samples a
// voice or the music plays must outlive the mixer (they live in the world's
// banks).
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/music_bank.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int max_voices = 24;
    // At most this many voices of one effect: a chain of blasts stays one roar.
    static constexpr int max_same = 3;
    // Sums up to this level pass unchanged; above it the limiter bends them.
    static constexpr int knee = 24000;
    // The music's gain while effects sound, and how fast it gets there and
    // back (frames to go most of the way: about 10 ms down, 400 ms up).
    static constexpr double duck_gain = 0.5;
    static constexpr double duck_down_frames = 441, duck_up_frames = 17640;
    // A new track fades in over this many frames, the one it replaces out.
    static constexpr int fade_in_frames = 4410, fade_out_frames = 30870;

    // An effect, from its start.
    void start(const std::vector<std::int16_t>* samples);
    // The track that loops from now on (nullptr: none), from its start. The
    // track already playing goes on where it is.
    void play_music(const MusicTrack* track);
    const MusicTrack* music() const;

    // 0 to 100 each.
    void set_volume(int percent);
    int volume() const;
    void set_music_volume(int percent);
    int music_volume() const;
    void set_muted(bool muted);
    bool muted() const;

    // Fills `frames` frames of interleaved stereo.
    void mix(std::int16_t* out, int frames);
    int voices() const;
    // Where the music stands in its track, in frames.
    std::size_t music_position() const;

    // The limiter's curve: the identity up to the knee, then an exponential
    // approach to full scale that never reaches it.
    static std::int16_t limit(std::int64_t sum);

private:
    struct Voice {
        const std::vector<std::int16_t>* samples;
        std::size_t at = 0;
    };
    struct Music {
        const MusicTrack* track = nullptr;
        std::size_t at = 0;
        double gain = 0;  // of its fade
    };
    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    Music music_, leaving_;
    std::vector<std::int32_t> effects_;
    std::vector<std::uint8_t> sounding_;  // per frame: an effect sounds
    double duck_ = 1.0;
    int volume_ = 100, music_volume_ = 100;
    bool muted_ = false;
};

}  // namespace engine
