// The level card: the level's number, name and star targets, shown over the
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
    std::int64_t until = -1;  // visit play frame the card goes at; -1: not shown
    std::vector<std::string> lines;
};

// Hidden when a scene is left; shown when a level is entered; gone after its
// time (counted by the visit's play frames, runs.h) or at the first key or
// button pressed; drawn over play.
void card_scene_entering(Game& g);
void card_scene_entered(Game& g);
void card_frame(Game& g, std::span<const engine::InputEvent> events);
void card_draw(Game& g, engine::Canvas& canvas);

}  // namespace game
