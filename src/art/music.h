// The game's music, synthesised from the scores in scores.cpp: a theme for
// the level maps and one for each kind of level. Each theme is one seamless
// loop (notes ringing past its end, and their echoes, sound on at its start).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/scores.h"
#include "engine/music_bank.h"

namespace art {

// Every theme that has music, in the order a window prepares them.
std::vector<std::string> music_themes();

// The loop of a theme, 16-bit stereo at the sound bank's rate, peaking at
// music_peak of full scale; an empty track for a theme without music.
engine::MusicTrack synthesise_music(std::string_view theme);

// What is wrong with the written music: a name that is no note, chord or
// instrument, a line that does not fill its score's bars, a bar line out of
// place. Empty when every score plays as written.
std::vector<std::string> score_problems(std::span<const Score> written = scores());

// The level the music peaks at, as a fraction of full scale: under the
// effects' peak (art::effect_peak), which sound over it.
inline constexpr double music_peak = 0.3;

}  // namespace art
