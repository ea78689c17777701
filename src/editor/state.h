// The editor's state inside the one game-state object (Game::editor). Only
// the editor's own files read it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/types.h"

namespace game {

struct GameKind;

// A cell changed by painting: what stood there before and what was painted.
struct CellChange {
    std::int64_t column = 0, row = 0;
    const GameKind* before = nullptr;
    engine::Handle before_owner;
    const GameKind* after = nullptr;
};
using Stroke = std::vector<CellChange>;

// A grid remembered by kind, column by column.
struct GridSnapshot {
    std::int64_t maxdx = 0, maxdy = 0;
    std::vector<const GameKind*> kinds;
};

struct EditorState {
    // The tools exist exactly while edit mode is on.
    engine::Handle cursor, palette, preview, load_button, save_button, test_button;

    // The cursor.
    std::int32_t edit_radius = 128;
    std::int32_t cursor_x = 0, cursor_y = 0;  // pixels; mirrored into the object
    std::int32_t posx = 0, posy = 0;
    std::int64_t item_no = 0;
    std::int32_t remembermousex = 0, remembermousey = 0;

    // The palette: its items' kinds, found once when the editor is installed
    // (the head of the element-name table, in item order), and the item shown.
    std::vector<const GameKind*> palette_kinds;
    std::int64_t palette_item_no = 0;

    // Painting history.
    bool stroke_open = false;
    Stroke stroke;
    std::deque<Stroke> undo, redo;
    bool unsaved = false;

    // Test-play.
    bool testing = false;
    bool test_entered = false;       // the test scene has been entered
    bool returning = false;          // on the way back to the edited scene
    int edited_scene = -1;           // the scene the grid was edited in
    int test_scene = -1;             // the roster's test scene
    GridSnapshot edited;
    bool unsaved_before_test = false;
    std::string test_scene_body;     // the scene text without its name line
    std::string recording;           // input script lines
    std::int32_t last_pointer_x = -1, last_pointer_y = -1;
    std::int64_t test_seed = 1;
};

}  // namespace game
