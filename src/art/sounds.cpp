// The synthesiser. An effect is a sum of voices laid into a buffer: a tone
// gliding between two pitches in one wave shape, or noise through a simple
// low-pass filter, each under an envelope that rises over its attack and
// dies away exponentially. Noise comes from a fixed generator, so the
// effects are the same every run.
#include "art/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art {

namespace {

constexpr double rate = engine::SoundBank::sample_rate;

enum class Wave { sine, triangle, square, saw };

struct Effect {
    std::vector<double> samples;
    std::uint32_t noise_state = 12345;

    void reserve(std::size_t n) {
        if (samples.size() < n) samples.resize(n, 0.0);
    }

    double envelope(double t, double length, double attack, double decay) const {
        if (t < attack) return t / attack;
        const double since = t - attack;
        // The last 5 ms fade to zero so that no effect ends with a click.
        const double tail = std::min(1.0, (length - t) / 0.005);
        return std::exp(-since * decay) * std::max(0.0, tail);
    }

    // A tone from f0 to f1 (an exponential glide) starting at `at` seconds.
    void tone(double at, double length, double f0, double f1, Wave wave, double amp, double attack = 0.004,
              double decay = 6.0, double vibrato = 0.0) {
        double phase = 0;
        const auto start = static_cast<std::size_t>(at * rate);
        const auto n = static_cast<std::size_t>(length * rate);
        reserve(start + n);
        const double glide = std::pow(f1 / f0, 1.0 / static_cast<double>(std::max<std::size_t>(1, n)));
        double pitch = f0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            double f = pitch;
            pitch *= glide;
            if (vibrato > 0) f *= 1.0 + 0.03 * std::sin(2 * std::numbers::pi * vibrato * t);
            phase += f / rate;
            phase -= std::floor(phase);
            double v = 0;
            switch (wave) {
                case Wave::sine: v = std::sin(2 * std::numbers::pi * phase); break;
                case Wave::triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
                case Wave::square: v = phase < 0.5 ? 0.6 : -0.6; break;
                case Wave::saw: v = 2 * phase - 1; break;
            }
            samples[start + i] += amp * v * envelope(t, length, attack, decay);
        }
    }

    // Noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
    void noise(double at, double length, double c0, double c1, double amp, double attack = 0.002,
               double decay = 8.0) {
        double low = 0;
        const auto start = static_cast<std::size_t>(at * rate);
        const auto n = static_cast<std::size_t>(length * rate);
        reserve(start + n);
        const double glide = std::pow(c1 / c0, 1.0 / static_cast<double>(std::max<std::size_t>(1, n)));
        double cutoff = c0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            noise_state = noise_state * 1664525u + 1013904223u;
            const double white = static_cast<double>(noise_state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
            cutoff *= glide;
            const double k = 1 - std::exp(-2 * std::numbers::pi * cutoff / rate);
            low += k * (white - low);
            samples[start + i] += amp * low * envelope(t, length, attack, decay);
        }
    }

    // Notes one after another, each `step` seconds.
    void notes(std::initializer_list<double> pitches, double step, double length, Wave wave, double amp) {
        double at = 0;
        for (double f : pitches) {
            tone(at, length, f, f, wave, amp, 0.003, 5.0);
            at += step;
        }
    }

    engine::SoundBank::Samples finished() const {
        double peak = 0;
        for (double v : samples) peak = std::max(peak, std::abs(v));
        const double gain = peak > 0 ? effect_peak * 32767.0 / peak : 0;
        engine::SoundBank::Samples out(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] * gain, -32767.0, 32767.0)));
        return out;
    }
};

}  // namespace

std::vector<std::pair<std::string, engine::SoundBank::Samples>> synthesise_sounds() {
    std::vector<std::pair<std::string, engine::SoundBank::Samples>> out;
    auto add = [&](game::Sound s, const Effect& e) { out.emplace_back(std::string(game::sound_name(s)), e.finished()); };

    {  // Earth crumbles away under the head.
        Effect e;
        e.noise(0, 0.10, 2500, 500, 1.0, 0.002, 25);
        e.tone(0, 0.08, 110, 60, Wave::sine, 0.6, 0.002, 30);
        add(game::Sound::dig, e);
    }
    {  // Each gem rings its own chord, higher for the dearer ones.
        Effect e;
        e.notes({1318.5, 1760.0}, 0.05, 0.18, Wave::triangle, 0.8);
        add(game::Sound::gem_emerald, e);
    }
    {
        Effect e;
        e.notes({1568.0, 2093.0, 2637.0}, 0.045, 0.22, Wave::triangle, 0.8);
        e.tone(0.09, 0.25, 5274, 5274, Wave::sine, 0.15, 0.002, 10);
        add(game::Sound::gem_diamond, e);
    }
    {
        Effect e;
        e.notes({1174.7, 1480.0, 1760.0, 2349.3}, 0.04, 0.22, Wave::triangle, 0.8);
        add(game::Sound::gem_rubin, e);
    }
    {
        Effect e;
        e.notes({1318.5, 1661.2, 1975.5, 2637.0, 3322.4}, 0.035, 0.25, Wave::sine, 0.8);
        e.tone(0.1, 0.3, 6644, 6644, Wave::sine, 0.12, 0.002, 9);
        add(game::Sound::gem_saphire, e);
    }
    {  // A heavy thing scraped along the ground.
        Effect e;
        e.noise(0, 0.16, 700, 300, 1.0, 0.01, 12);
        e.tone(0, 0.14, 75, 60, Wave::square, 0.3, 0.01, 12);
        add(game::Sound::push, e);
    }
    {  // A rock lands with a thud, a gem with a tink.
        Effect e;
        e.tone(0, 0.20, 130, 45, Wave::sine, 1.0, 0.002, 14);
        e.noise(0, 0.08, 1200, 300, 0.5, 0.001, 40);
        add(game::Sound::rock_land, e);
    }
    {
        Effect e;
        e.tone(0, 0.09, 2600, 2500, Wave::triangle, 0.8, 0.001, 35);
        e.tone(0, 0.05, 3900, 3900, Wave::sine, 0.3, 0.001, 60);
        add(game::Sound::gem_land, e);
    }
    {  // A shell cracks.
        Effect e;
        e.noise(0, 0.05, 6000, 2000, 1.0, 0.0005, 60);
        e.tone(0.005, 0.10, 420, 180, Wave::square, 0.5, 0.001, 30);
        add(game::Sound::break_nut, e);
    }
    {  // A door unlocks and swings open.
        Effect e;
        e.tone(0, 0.03, 1800, 1800, Wave::square, 0.4, 0.001, 80);
        e.tone(0.04, 0.30, 180, 420, Wave::saw, 0.5, 0.02, 5);
        add(game::Sound::door_open, e);
    }
    {
        Effect e;
        e.notes({987.8, 1318.5}, 0.06, 0.16, Wave::square, 0.6);
        add(game::Sound::key, e);
    }
    {
        Effect e;
        e.notes({1975.5, 2637.0}, 0.05, 0.2, Wave::square, 0.5);
        add(game::Sound::coin, e);
    }
    {
        Effect e;
        e.notes({659.3, 880.0}, 0.05, 0.14, Wave::square, 0.6);
        add(game::Sound::pickup, e);
    }
    {  // The exit opens: a rising call; reached: a short fanfare.
        Effect e;
        e.notes({523.3, 659.3, 784.0, 1046.5}, 0.09, 0.3, Wave::triangle, 0.8);
        add(game::Sound::exit_open, e);
    }
    {
        Effect e;
        e.notes({784.0, 1046.5, 1318.5}, 0.1, 0.25, Wave::square, 0.5);
        e.tone(0.3, 0.6, 1568.0, 1568.0, Wave::square, 0.5, 0.005, 3);
        e.tone(0.3, 0.6, 784.0, 784.0, Wave::triangle, 0.5, 0.005, 3);
        add(game::Sound::exit_reached, e);
    }
    {  // The player dies: a falling wail over a crumble.
        Effect e;
        e.tone(0, 0.8, 640, 70, Wave::saw, 0.7, 0.01, 2.5, 7);
        e.noise(0.05, 0.6, 1500, 200, 0.4, 0.05, 4);
        add(game::Sound::die, e);
    }
    {
        Effect e;
        e.noise(0, 0.9, 3000, 150, 1.0, 0.002, 4.5);
        e.tone(0, 0.5, 70, 35, Wave::sine, 0.9, 0.002, 6);
        add(game::Sound::explosion, e);
    }
    {  // A fuse catches and hisses.
        Effect e;
        e.noise(0, 0.45, 9000, 6000, 0.8, 0.01, 3);
        for (int i = 0; i < 6; ++i) e.noise(0.03 + i * 0.07, 0.015, 12000, 8000, 0.9, 0.0005, 80);
        add(game::Sound::dynamite_lit, e);
    }
    {  // Amoeba bubbles as it grows.
        Effect e;
        e.tone(0, 0.10, 180, 420, Wave::sine, 0.8, 0.005, 12);
        e.tone(0.07, 0.10, 260, 520, Wave::sine, 0.6, 0.005, 12);
        add(game::Sound::amoba_grow, e);
    }
    {  // A machine clanks into motion.
        Effect e;
        e.tone(0, 0.06, 110, 100, Wave::square, 0.7, 0.001, 30);
        e.noise(0, 0.04, 3000, 1500, 0.5, 0.001, 60);
        e.tone(0.09, 0.06, 140, 120, Wave::square, 0.7, 0.001, 30);
        e.noise(0.09, 0.04, 3000, 1500, 0.5, 0.001, 60);
        add(game::Sound::machine, e);
    }
    {
        Effect e;
        e.tone(0, 0.4, 300, 1800, Wave::sine, 0.8, 0.01, 3, 14);
        e.tone(0, 0.4, 450, 2700, Wave::triangle, 0.3, 0.01, 3, 11);
        add(game::Sound::teleport, e);
    }
    {  // An alien wheel whirs up to speed.
        Effect e;
        e.tone(0, 0.45, 90, 360, Wave::saw, 0.5, 0.05, 3, 18);
        e.noise(0, 0.45, 600, 2400, 0.4, 0.05, 3);
        add(game::Sound::wheel, e);
    }
    {  // Lava swallows something: a sizzle over a deep bubble.
        Effect e;
        e.noise(0, 0.5, 7000, 2500, 0.8, 0.005, 5);
        e.tone(0, 0.25, 90, 55, Wave::sine, 0.8, 0.01, 8);
        e.tone(0.12, 0.18, 120, 70, Wave::sine, 0.5, 0.01, 10);
        add(game::Sound::lava, e);
    }
    {  // A level tile unlocks: a rising sparkle.
        Effect e;
        e.notes({784.0, 987.8, 1174.7, 1568.0, 1975.5}, 0.055, 0.3, Wave::triangle, 0.7);
        e.tone(0.22, 0.4, 3951, 3951, Wave::sine, 0.12, 0.002, 7);
        add(game::Sound::unlock, e);
    }
    {  // Buttons, pads and menus.
        Effect e;
        e.tone(0, 0.025, 1200, 900, Wave::square, 0.6, 0.0005, 90);
        add(game::Sound::click, e);
    }
    {  // A menu's choice moves on a line: a soft blip, quieter than a click.
        Effect e;
        e.tone(0, 0.04, 880, 880, Wave::triangle, 0.35, 0.002, 60);
        e.tone(0, 0.04, 1760, 1760, Wave::sine, 0.08, 0.002, 80);
        add(game::Sound::menu_move, e);
    }
    {  // A choice taken: two notes up; going back: the same two down.
        Effect e;
        e.notes({880.0, 1318.5}, 0.045, 0.09, Wave::triangle, 0.6);
        add(game::Sound::menu_take, e);
    }
    {
        Effect e;
        e.notes({1318.5, 880.0}, 0.045, 0.09, Wave::triangle, 0.5);
        add(game::Sound::menu_back, e);
    }
    {  // No: a low buzz that falls, twice.
        Effect e;
        e.tone(0, 0.09, 220, 196, Wave::square, 0.5, 0.003, 12);
        e.tone(0.11, 0.14, 196, 165, Wave::square, 0.5, 0.003, 10);
        add(game::Sound::no, e);
    }
    {  // The clock's last seconds: a wooden tick, and a higher one for the
       // last three.
        Effect e;
        e.tone(0, 0.05, 1400, 1300, Wave::sine, 0.8, 0.0008, 70);
        e.noise(0, 0.012, 5000, 3000, 0.3, 0.0005, 150);
        add(game::Sound::time_tick, e);
    }
    {
        Effect e;
        e.tone(0, 0.07, 2100, 2000, Wave::sine, 0.8, 0.0008, 50);
        e.tone(0, 0.07, 4200, 4000, Wave::sine, 0.15, 0.0008, 70);
        e.noise(0, 0.012, 6000, 3500, 0.3, 0.0005, 150);
        add(game::Sound::time_tick_last, e);
    }
    return out;
}

}  // namespace art
