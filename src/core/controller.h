// The level controller's steps, callable on their own for tests and for the
// editor (which restarts the tick and the clock).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/element.h"
#include "engine/types.h"

namespace game {

class Game;

// The scene-start step: inventory reset, grid size, grid fill, tick armed,
// yam-yam templates, magic walls off.
void controller_scene_start(Game& g, Thing& controller);
void fill_grid(Game& g);
// The clock (timer 10): once a second of the current frame rate. A level
// completed in the same frame keeps its return to the map: the timeout then
// restarts nothing.
void clock_step(Game& g, Thing& controller);
// Whether the current scene is a level: every scene from the first level on
// (the start scene and the level maps come before it).
bool in_level_scene(const Game& g);
// Clears the star results meant for the level map. The game calls it when a
// level scene is entered again by a restart, before the scene's settings
// run, so that stars of a completion lost to the restart are not handed over
// by a later one.
void clear_level_results(Game& g);
// The head-up display's lines and their positions, before any shift.
std::vector<std::string> level_stats_lines(const Game& g, std::vector<std::pair<int, int>>* positions);
// Draws the head-up display's texts shifted by (ox, oy) in one colour.
void draw_level_stats(Game& g, int ox, int oy, engine::Colour colour);

}  // namespace game
