// The level controller's steps, callable on their own for tests and for the
// editor (which restarts the tick and the clock).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/element.h"
#include "engine/types.h"

namespace game {

class Cave;

// The scene-start step: inventory reset, grid size, grid fill, tick armed,
// yam-yam templates, magic walls off.
void controller_scene_start(Cave& g, Thing& controller);
void fill_grid(Cave& g);
// The clock (timer 10): once a second of the current frame rate. A level
// completed in the same frame keeps its return to the map: the timeout then
// restarts nothing.
void clock_step(Cave& g, Thing& controller);
// Whether the current scene is a level: every scene from the first level on
// (the start scene and the level maps come before it).
bool in_level_scene(const Cave& g);
// Clears the star results meant for the level map. The game calls it when a
// level scene is entered again by a restart, before the scene's settings
// run, so that stars of a completion lost to the restart are not handed over
// by a later one.
void clear_level_results(Cave& g);
// The head-up display's lines and their positions, before any shift.
std::vector<std::string> level_stats_lines(const Cave& g, std::vector<std::pair<int, int>>* positions);
// Draws the head-up display's texts shifted by (ox, oy) in one colour.
void draw_level_stats(Cave& g, int ox, int oy, engine::Colour colour);
// The head-up display as the controller draws it in the screen layer: the
// texts three times, as shadows and in white. The artwork hooks a bar of its
// own onto the controller for canvases that have one.
void draw_head_up_display(Cave& g);

// Adds the level controller o_Level_Logic and the yam-yam template holder
// YamYam_content to the cave (a cave does so when it is made).
void install_controller(Cave& g);

}  // namespace game
