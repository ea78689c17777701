// The game's sound effects, synthesised when first heard: a few
// oscillators, noise and envelopes per effect, in sounds.cpp, one for each
// effect of the game's list (core/sounds.h), under its name. Rules play them
// by their constants (Cave::play_sound); the window plays the samples.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/sounds.h"
#include "engine/sound_bank.h"

namespace art {

// Every effect of the list, by name, as 16-bit mono samples at the bank's
// rate, each peaking at the same level well below full scale.
std::vector<std::pair<std::string, engine::SoundBank::Samples>> synthesise_sounds();

// The level every effect peaks at, as a fraction of full scale.
inline constexpr double effect_peak = 0.45;

}  // namespace art
