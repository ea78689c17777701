// The level editor: inside a running level scene the edit button switches
// edit mode on (play stops; a cursor, an item palette and the load, save and
// test-play buttons appear) and off again. The cursor paints element kinds
// into the grid; the grid goes to the one level file and comes back from it;
// painting can be undone and redone; a test-play plays the edited grid and
// records its input, which --export-level turns into a scene file with its
// solution script.
//
// Who calls what: install_editor (install.cpp) hooks the kinds and the scene
// steps onto a Game; the buttons and the cursor call the operations below;
// tests call them directly as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace game {

class Game;
struct GameKind;

inline constexpr std::string_view level_file_name = "LevelDat001";
// The last test-play that reached the exit: the scene it played and its input.
inline constexpr std::string_view test_play_file_name = "LevelTest001";
inline constexpr int palette_items = 72;

// Hooks the editor's kinds onto the game and makes its state (install.cpp).
void install_editor(Game& g);
// The editor's share of a scene change and of closing the window, which the
// game hands on to it (test_play.cpp): before a scene's placed objects are
// made, after its scene-start steps, and whether the window may close now
// (it asks first while edits are unsaved).
void editor_scene_entering(Game& g);
void editor_scene_entered(Game& g);
bool editor_may_quit(Game& g);
// Stepping to another scene, or back to the map, asks the same first
// (edit_mode.cpp).
bool editor_may_leave(Game& g);

// ---- the palette (palette.cpp) ---------------------------------------------
// The element kind of a palette item; o_empty for any number outside 0..71.
const GameKind& item_no2object(const Game& g, std::int64_t item_no);

// ---- edit mode (edit_mode.cpp) ---------------------------------------------
bool in_edit_mode(const Game& g);
// The edit button's click: level_current := 0, then edit mode on or off
// (off asks first while edits are unsaved, and stays on when told no).
void click_edit_button(Game& g);
void switch_edit_mode_on(Game& g);
void switch_edit_mode_off(Game& g);
// Edits not yet in the level file.
bool has_unsaved_edits(const Game& g);

// ---- painting and its history (cursor.cpp, history.cpp) --------------------
// Puts a new element of the kind into an editable cell, as the cursor does.
// Outside the editable rectangle (columns 1..maxdx-3, rows 1..maxdy-3) it
// does nothing and returns false.
bool paint_cell(Game& g, std::int64_t column, std::int64_t row, const GameKind& kind);
// One stroke (a right-button drag, or a touch near the cursor) is one step.
bool undo_stroke(Game& g);
bool redo_stroke(Game& g);
inline constexpr std::size_t undo_depth = 128;

// ---- the level file (level_file.cpp) ---------------------------------------
// Writes the whole grid, border included; false when it could not be written.
bool editlevel_save(Game& g);
// Replaces the grid from the level file; every new element gets the owner.
// false (and the grid untouched) when the file is missing, damaged, of
// another header or refused by read_level_file; why (when given) then says
// what was wrong.
bool editlevel_load(Game& g, engine::Handle owner, std::string* why = nullptr);

// What a level file may hold, checked before anything is kept: dimensions
// of a grid a scene can have (each side 3 to 4098 cells, at most 1024 x 1024
// cells inside the border), no more values than that grid's, and kind names
// no longer than this (the longest kind name is 27 bytes).
inline constexpr std::size_t max_level_kind_name_bytes = 64;
struct LevelFileGrid {
    std::int64_t maxdx = 0, maxdy = 0;
    std::vector<const GameKind*> kinds;  // column by column, maxdx * maxdy
};
struct LevelFileRead {
    std::optional<LevelFileGrid> grid;  // set exactly when error is empty
    std::string error;                  // "LevelDat001: value N: ..." or "...: offset N: ..."
};
// Reads a level file's payload (the value list) into kinds, through the
// element-name table: a name outside it, a value that is no name, or a
// missing name at the end of a short list gives o_empty.
LevelFileRead read_level_file(const Game& g, std::string_view payload);
// The load button: asks first while edits are unsaved.
void click_load_button(Game& g);

// ---- test-play and export (test_play.cpp) ----------------------------------
bool in_test_play(const Game& g);
// Remembers the edited grid and plays it as a scene of its own, recording the
// input; leaving the test (the exit, a restart, the edit or test button)
// brings the edited grid back in edit mode.
void start_test_play(Game& g);
void end_test_play(Game& g);
// Writes the last test-play that reached the exit from the data folder's
// test-play file as SCENE_FILE and its solution script as solutions/STEM.input
// beside it. Empty on success, else a one-line message.
std::string export_level(const std::filesystem::path& data_dir, const std::filesystem::path& scene_file);

}  // namespace game
