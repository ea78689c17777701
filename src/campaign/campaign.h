// What the campaign's files share, and what the rest of the game calls.
//
// install_campaign (install.cpp) calls the installers once when a Game is
// built; the level maps' installer registers the two scene settings that are
// campaign actions: a level map's entry, and the amoebas taking a level's
// growth speed. The level tiles call chooselevel_save; a map's entry calls
// chooselevel_load; every way out of a level map calls buttons_into_action.
#pragma once

#include <string>
#include <string_view>

#include "core/element.h"
#include "engine/canvas.h"

namespace game {

class Game;

// The size of the game's text font (font 0), the unit of the campaign's text
// layouts.
inline constexpr float text_font_size = 18;

inline constexpr std::string_view too_short_message = "Savefile Problem, file too short!";

void install_campaign(Game& g);      // all of the below, in this order
void install_buttons(Game& g);       // on-screen buttons, the tutorial tiles
void install_level_maps(Game& g);    // tiles, the delete button, map switching
void install_hints(Game& g);
void install_text_effects(Game& g);
void install_decorations(Game& g);   // snow, captions

// A scene played as a level: one with a player placed in it (the start
// scene and the level maps have none).
bool plays_a_level(const Game& g);
bool on_level_map(const Game& g);

// Shown on the level maps until a first level tile is clicked, over play.
inline constexpr std::string_view map_start_line = "Click an open tile to play";
void draw_map_start_line(Game& g, engine::Canvas& canvas);

// The progress file of a level map.
std::string progress_file_of(std::string_view scene_name);
// Loads the progress file into the total and the tiles of the current scene;
// a missing file changes nothing, a damaged one is reported and deleted, one
// with another header is ignored, and each tile without a record is
// reported once and keeps its scene settings.
void chooselevel_load(Game& g, std::string_view scene_name);
// Writes the total and every tile of the current scene.
void chooselevel_save(Game& g, std::string_view scene_name);

// The music theme of the current scene (music_choice.cpp); empty for a
// scene that leaves the music as it is.
std::string_view music_theme_of(const Game& g);

// The on-screen buttons (family o_button) back into action, or out of it.
void buttons_into_action(Game& g);
void buttons_out_of_action(Game& g);

// The centre of an object's drawn area: the point the campaign's objects
// lay their texts and stars out around.
struct Point { float x, y; };
Point centre_of(const Game& g, const Thing& t);

// Draws a line of text centred on (x, y) in the game's text font.
void draw_centred_text(Game& g, float x, float y, std::string_view text, engine::Colour colour);

}  // namespace game
