// Renders what the player hears of a music theme: its loop played through
// the game's mixer for a while (with an effect now and then when asked, to
// hear the music duck under it), written to a 16-bit stereo WAV file for
// listening and for looking at its waveform and frequencies. Prints how long
// the theme took to make and how its loop's seam compares with the rest:
// the largest step between neighbouring samples across the seam against the
// largest anywhere inside the loop.
//
// usage: gleamhollow_render_music THEME SECONDS OUT.wav [--effects]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "art/music.h"
#include "art/sounds.h"
#include "engine/audio_mixer.h"
#include "engine/sound_bank.h"

namespace {

void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& f, std::uint16_t v) {
    f.put(static_cast<char>(v & 0xff));
    f.put(static_cast<char>(v >> 8));
}

bool write_wav(const std::string& file, const std::vector<std::int16_t>& stereo) {
    std::ofstream f(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, 2);
    put32(f, engine::SoundBank::sample_rate);
    put32(f, engine::SoundBank::sample_rate * 4);
    put16(f, 4);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (std::int16_t s : stereo) put16(f, static_cast<std::uint16_t>(s));
    return static_cast<bool>(f);
}

int largest_step(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int most = 0;
    for (std::size_t i = from; i + 1 < to; ++i)
        for (int c = 0; c < 2; ++c) most = std::max(most, std::abs(s[2 * (i + 1) + c] - s[2 * i + c]));
    return most;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: gleamhollow_render_music THEME SECONDS OUT.wav [--effects]\n";
        return 2;
    }
    const std::string theme = argv[1];
    const double seconds = std::atof(argv[2]);
    const bool effects = argc > 4 && std::string(argv[4]) == "--effects";
    const auto start = std::chrono::steady_clock::now();
    const engine::MusicTrack track = art::synthesise_music(theme);
    const double made_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (track.frames() == 0) {
        std::cerr << "no music for theme '" << theme << "'\n";
        for (const std::string& problem : art::score_problems()) std::cerr << problem << "\n";
        return 1;
    }
    const std::size_t n = track.frames();
    std::vector<std::int16_t> seam(track.samples.end() - 2000, track.samples.end());
    seam.insert(seam.end(), track.samples.begin(), track.samples.begin() + 2000);
    std::cout << "theme " << theme << ": " << static_cast<double>(n) / engine::SoundBank::sample_rate
              << " s loop, made in " << made_ms << " ms\n"
              << "largest step inside the loop " << largest_step(track.samples, 0, n) << ", across the seam "
              << std::abs(track.samples[0] - track.samples[2 * n - 2]) << " (left) "
              << std::abs(track.samples[1] - track.samples[2 * n - 1]) << " (right), around it "
              << largest_step(seam, 0, seam.size() / 2) << "\n";

    engine::AudioMixer mixer;
    mixer.play_music(&track);
    engine::SoundBank bank;
    bank.set_source(art::synthesise_sounds);
    const auto* blast = bank.find("explosion");
    const auto* gem = bank.find("gem_diamond");
    const auto total = static_cast<std::size_t>(seconds * engine::SoundBank::sample_rate);
    std::vector<std::int16_t> out(2 * total);
    constexpr int block = 1024;
    for (std::size_t at = 0; at < total; at += block) {
        if (effects && at % (3 * engine::SoundBank::sample_rate) < block) mixer.start(at % 2 ? blast : gem);
        const int frames = static_cast<int>(std::min<std::size_t>(block, total - at));
        mixer.mix(out.data() + 2 * at, frames);
    }
    if (!write_wav(argv[3], out)) {
        std::cerr << "cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
