// How a grid element is drawn: its kind's picture, with the frame picked by
// time for pictures that animate (gems glint, creatures walk, amoeba
// breathes; cells start at different points so a field does not pulse in
// step), and by facing and digging for the player. Drawing reads the
// element and the frame counter and changes nothing.
#pragma once

#include "core/element.h"
#include "engine/canvas.h"
#include "engine/pictures.h"

namespace engine { class World; }

namespace game {

class Cave;

// The frame of a picture animated by the time (its period is above 0) in
// game frame `frame`, for the element in (column, row): cells start at
// different points; a picture with a rest holds its first frame that many
// periods after its last.
int animation_frame(const engine::PictureInfo& info, std::int64_t frame, std::int64_t column, std::int64_t row);

// Called by the element's draw handler every frame.
void draw_element(const Cave& g, const Thing& t, engine::Canvas& canvas);

// The player's frame: 0 ahead, 1 left, 2 right, 3 up, 4 down; 5 to 9 the
// same while digging (gliding into a cell).
int player_frame(const Thing& player);

// The title card (title.cpp): the game's name over a row of gems, drawn as a
// whole frame of the world's start scene.
void draw_title_card(const engine::World& w, engine::Canvas& canvas);

// Puts the artwork in place (install.cpp): the gallery's pictures replace
// the placeholders, every grid element is drawn as above, the level
// controller draws the head-up bar on canvases that have one, and the sound
// bank synthesises the effects. Last of the installers.
void install_art(Cave& g);

}  // namespace game
