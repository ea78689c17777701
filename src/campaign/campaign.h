// What the campaign's files share, and what the rest of the game calls.
//
// install_campaign (install.cpp) calls the installers once when a Game is
// built. The scene settings (core/fields.cpp) hand the two campaign actions
// to apply_campaign_setting: a level map's entry, and the amoebas taking a
// level's growth speed. The level tiles call chooselevel_save; a map's entry
// calls chooselevel_load; every way out of a level map calls
// buttons_into_action.
#pragma once

#include <string>
#include <string_view>

#include "core/element.h"

namespace game {

class Game;

// The size of the game's text font (font 0), the unit of the campaign's text
// layouts.
inline constexpr float text_font_size = 18;

inline constexpr std::string_view too_short_message = "Savefile Problem, file too short!";

void install_level_maps(Game& g);    // tiles, the delete button, map switching
void install_buttons(Game& g);       // on-screen buttons, the tutorial tiles
void install_hints(Game& g);
void install_text_effects(Game& g);
void install_decorations(Game& g);   // snow, captions

// Scene settings that are actions rather than globals.
bool is_campaign_setting(std::string_view name);
void apply_campaign_setting(Game& g, std::string_view name, std::string_view value);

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
