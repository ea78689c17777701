// What the player's files share among themselves. install_player (install.cpp)
// calls the four installers once when the game is built; the movement rule of
// the tick (player_rules.cpp) calls collect_effect when the player takes an
// element; the input paths (input.cpp, touch.cpp) call drop_dynamite and
// give_intent.
#pragma once

#include <optional>
#include <string_view>

#include "core/cave.h"
#include "core/element.h"

namespace game {

// Small helpers the player's files share.
inline int sign(int v) { return (v > 0) - (v < 0); }
inline Cave& game_of(engine::World& w) { return static_cast<Cave&>(w); }

// Puts the player's rule section and kinds into the cave (install.cpp).
void install_player(Cave& g);
void rule_player(Visit& v);  // player_rules.cpp

void install_player_input(Cave& g);     // pads, markers, bars, button
void install_touch(Cave& g);            // touch controller and touch marker

// The handlers the player's catalogue rows name.
void player_removed(Cave& g, Thing& player);     // player_rules.cpp: the scene restarts while play runs
void player_each_frame(Cave& g, Thing& player);  // input.cpp: keys held, the grab, dynamite
void player_released(engine::World& w, engine::Object& player, engine::Button b);  // input.cpp: a click on it
void exit_timer(Cave& g, Thing& exit, int timer);  // pickups.cpp: a closed exit opens

// Lowers both gem targets by a collected element's worth; neither goes below 0.
void take_gem_points(Cave& g, const Thing& taken);
// The effect of taking an element of this typus and colour (coins, dynamite,
// keys); every other family has none beyond its gem points.
void collect_effect(Cave& g, Typus typus, std::string_view colour);
// The sound of taking an element of this typus and colour (digging earth,
// each gem its own, keys, coins, the exit reached); nothing for none.
std::optional<Sound> taking_sound(Typus typus, std::string_view colour);

// One player drops a lit dynamite stick in its cell, if it holds one and is
// not already standing on a lit stick.
void drop_dynamite(Cave& g, Thing& player);
// Every player element drops dynamite (the dynamite button).
void every_player_drops_dynamite(Cave& g);
// Writes the intent of every player element, zeros included (the joystick).
void give_intent(Cave& g, int x, int y);
// Whether a touch controller is held as a joystick in this frame: it then
// writes the intent in full, and the arrow keys of the same frame give way to
// it whichever of the two objects updates first.
bool joystick_held(Cave& g);
// Whether the game runs on a touch system (the platform names itself
// "android"): levels are then played with the touch controls.
bool on_touch_system(const Cave& g);
// On a touch system, gives the scene being entered a touch controller, its
// joystick in the lower left corner, and the touch marker; elsewhere, and
// when the scene holds a controller of its own, nothing.
void place_touch_controls(Cave& g);

// Pads: the family and the four directions.
struct PadKind {
    const GameKind* Cave::*kind;
    int dx, dy;
    float rotation;  // degrees counterclockwise
};
inline constexpr PadKind pad_kinds[] = {
    {&Cave::k_pad_up, 0, -1, 0.0f},
    {&Cave::k_pad_right, 1, 0, -90.0f},
    {&Cave::k_pad_down, 0, 1, 180.0f},
    {&Cave::k_pad_left, -1, 0, 90.0f},
};
// Removes every pad whose pixel position is (x, y).
void remove_pads_at(Cave& g, float x, float y);

}  // namespace game
