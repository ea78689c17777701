// How a grid element is drawn: its kind's picture, with the frame picked by
// time for pictures that animate (gems glint, creatures walk, amoeba
// breathes; cells start at different points so a field does not pulse in
// step), and by facing and digging for the player. Drawing reads the
// element and the frame counter and changes nothing.
#pragma once

#include "core/element.h"
#include "engine/canvas.h"
#include "engine/pictures.h"

namespace game {

class Game;

// The frame of a picture animated by the time (its period is above 0) in
// game frame `frame`, for the element in (column, row): cells start at
// different points; a picture with a rest holds its first frame that many
// periods after its last.
int animation_frame(const engine::PictureInfo& info, std::int64_t frame, std::int64_t column, std::int64_t row);

// Called by the element's draw handler every frame.
void draw_element(const Game& g, const Thing& t, engine::Canvas& canvas);

// The player's frame: 0 ahead, 1 left, 2 right, 3 up, 4 down; 5 to 9 the
// same while digging (gliding into a cell).
int player_frame(const Thing& player);

}  // namespace game
