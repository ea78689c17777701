// The level card: the level's number, title and star targets, shown in a
// band across the edge of the field that hides the least play, over the
// first two seconds of a level or until the first key or click.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/types.h"

namespace game {

class Game;

// The card's state in the game (Game::card).
struct LevelCard {
    std::int64_t until = -1;         // visit play frame the card goes at; -1: not shown
    std::vector<std::string> lines;  // the title first, then the targets
    bool top = false;                // a band over the top of the field, else the bottom
};

// The card's band: its padding, the size of its smaller font (font 1) and
// its height for a number of lines (the first in the text font).
inline constexpr float card_padding = 6, card_font_size = 14;
float card_band_height(std::size_t lines);

// Hidden when a scene is left; shown when a level is entered; gone after its
// time (counted by the visit's play frames, runs.h) or at the first key or
// button pressed; drawn over play.
void card_scene_entering(Game& g);
void card_scene_entered(Game& g);
void card_frame(Game& g, std::span<const engine::InputEvent> events);
void card_draw(Game& g, engine::Canvas& canvas);

}  // namespace game
