// The player's settings: the effects' and the music's volume and the mute,
// fullscreen, the scaling of
// the picture, the keys and controller buttons of every game input, and the
// level map played last. They live in settings.json in the per-user data
// folder, apart from the progress files.
//
// settings_from_json and settings_to_json are pure, for tests; the game
// calls load_settings once when it is set up and save_settings whenever the
// settings screen changes something, M mutes or unmutes, the window goes
// fullscreen or back, or another map is entered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace game {

class Game;

inline constexpr std::string_view settings_file = "settings.json";
// Far more than the game writes; a larger file counts as damaged.
inline constexpr std::size_t max_settings_bytes = 1024 * 1024;
inline constexpr std::string_view settings_damaged_message =
    "The settings file could not be read; the default settings are used.";

// The inputs a player can rebind, with the game key each stands for.
struct GameInput {
    std::string_view name;
    engine::Key key;
};
inline constexpr GameInput game_inputs[] = {
    {"left", engine::Key::left}, {"right", engine::Key::right}, {"up", engine::Key::up},
    {"down", engine::Key::down}, {"grab", engine::Key::ctrl},   {"dynamite", engine::Key::space},
};
inline constexpr std::size_t game_input_count = std::size(game_inputs);

// Controller buttons that can stand for an input, by their usual names.
// Start is not among them: it always opens and closes the menus.
inline constexpr std::string_view pad_buttons[] = {
    "a", "b", "x", "y", "back", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
};

struct Settings {
    int volume = 80;        // of the effects, 0..100
    int music_volume = 60;  // 0..100
    bool mute = false;
    bool fullscreen = false;
    bool smooth_scaling = false;  // false: whole-number steps only
    // By input, in game_inputs order: the keys (key names) and buttons.
    std::vector<std::vector<std::string>> keys, buttons;
    std::string last_map;  // scene name; empty before any map was entered
    bool opened_a_level = false;  // a level tile has been clicked: the maps stop saying how
    friend bool operator==(const Settings&, const Settings&) = default;
};

Settings default_settings();
std::string settings_to_json(const Settings& s);
// Nothing when the text is no settings file of this game (not JSON, another
// program's file, a value out of range, a key that is not bindable).
std::optional<Settings> settings_from_json(std::string_view text);

// Keys that can stand for a game input: not the menu's own keys.
bool bindable_key(engine::Key k);
// The bindings the world applies: each bound key stands for its input, an
// input's own key that is not bound to it stands for nothing, and every
// other key for itself.
engine::KeyBindings key_bindings_of(const Settings& s);
// The game input a controller button stands for (Key::none: nothing).
engine::Key input_of_button(const Settings& s, std::string_view button);

// Reads settings.json into the game and applies its bindings. A missing
// file gives the defaults; a damaged or foreign one is reported once (the
// report is shown in the first frame) and replaced by the defaults. No
// other file is touched.
void load_settings(Game& g);
// Writes the game's settings (crash-safe, off the frame: saving.h).
void save_settings(Game& g);
// The settings' share of the world's hooks: the report of a damaged file is
// shown in the first frame; entering a level map remembers it as the map
// played last.
void show_settings_report(Game& g);
void remember_map_played(Game& g);
// The window went fullscreen or back (a key, not the settings screen): kept
// for the next run.
void remember_fullscreen(Game& g, bool fullscreen);
// M muted or unmuted the sound: the settings' "Mute" line says so, and the
// next run starts so.
void remember_mute(Game& g, bool muted);

// Where earlier versions kept fullscreen alone ("fullscreen 1"); read once
// into the settings and removed.
inline constexpr std::string_view old_window_file = "window.settings";

}  // namespace game
