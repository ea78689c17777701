// What the player's files share among themselves. install_player (install.cpp)
// calls the four installers once when a Game is built; the movement rule of
// the tick (player_rules.cpp) calls collect_effect when the player takes an
// element; the input paths (input.cpp, touch.cpp) call drop_dynamite and
// give_intent.
#pragma once

#include <string_view>

#include "core/element.h"
#include "core/game.h"

namespace game {

// Small helpers the player's files share.
inline int sign(int v) { return (v > 0) - (v < 0); }
inline Game& game_of(engine::World& w) { return static_cast<Game&>(w); }

class Game;

void install_player_movement(Game& g);  // o_player: removal restarts the scene
void install_pickups(Game& g);          // closed exits open on timer 1
void install_player_input(Game& g);     // keys, pointer, pads, markers, bars, button
void install_touch(Game& g);            // touch controller and touch marker

// Lowers both gem targets by a collected element's worth; neither goes below 0.
void take_gem_points(Game& g, const Thing& taken);
// The effect of taking an element of this typus and colour (coins, dynamite,
// keys); every other family has none beyond its gem points.
void collect_effect(Game& g, Typus typus, std::string_view colour);
// The sound of taking an element of this typus and colour (digging earth,
// each gem its own, keys, coins, the exit reached); empty for none.
std::string_view taking_sound(Typus typus, std::string_view colour);

// One player drops a lit dynamite stick in its cell, if it holds one and is
// not already standing on a lit stick.
void drop_dynamite(Game& g, Thing& player);
// Every player element drops dynamite (the dynamite button).
void every_player_drops_dynamite(Game& g);
// Writes the intent of every player element, zeros included (the joystick).
void give_intent(Game& g, int x, int y);
// Whether a touch controller is held as a joystick in this frame: it then
// writes the intent in full, and the arrow keys of the same frame give way to
// it whichever of the two objects updates first.
bool joystick_held(Game& g);
// Whether the game runs on a touch system (the platform names itself
// "android"): levels are then played with the touch controls.
bool on_touch_system(const Game& g);
// On a touch system, gives the scene being entered a touch controller, its
// joystick in the lower left corner, and the touch marker; elsewhere, and
// when the scene holds a controller of its own, nothing.
void place_touch_controls(Game& g);

// Pads: the family and the four directions.
struct PadKind {
    std::string_view name;
    int dx, dy;
    float rotation;  // degrees counterclockwise
};
inline constexpr PadKind pad_kinds[] = {
    {"o_pl_up", 0, -1, 0.0f},
    {"o_pl_right", 1, 0, -90.0f},
    {"o_pl_down", 0, 1, 180.0f},
    {"o_pl_left", -1, 0, 90.0f},
};
// Removes every pad whose pixel position is (x, y).
void remove_pads_at(Game& g, float x, float y);

}  // namespace game
