// What the editor's files call of one another; nothing outside src/editor/
// includes this.
#pragma once

#include "session/game.h"
#include "editor/state.h"

namespace game {

// install.cpp calls these once per Game.
void install_editor_palette(Game& g);
void install_editor_cursor(Game& g);
void install_editor_buttons(Game& g);

// The tools, made by switch_edit_mode_on.
engine::Object& make_palette(Game& g, float x, float y);
engine::Object& make_cursor(Game& g, float x, float y);

// Ends the stroke under way: its changes become one undo step.
void close_stroke(Game& g);
// Forgets every undo and redo step (a new grid).
void forget_history(Game& g);

// The grid by kinds, and putting one back (every cell replaced as loading
// does, the grid taking the snapshot's dimensions).
GridSnapshot snapshot_grid(const Game& g);
void restore_grid(Game& g, const GridSnapshot& s, engine::Handle owner);
// Replaces the grid with kinds given column by column; the grid takes the
// dimensions. kind_at(i) gives the kind of the i-th cell.
template <class KindAt>
void replace_grid(Game& g, std::int64_t maxdx, std::int64_t maxdy, engine::Handle owner, KindAt kind_at);

// Recording the input of a test-play (test_play.cpp), called by the
// editor's input watcher for every key and button event and every frame.
void record_key(Game& g, engine::Key key, bool down);
void record_button(Game& g, engine::Button button, bool down);
void record_pointer(Game& g);
// At the end of every frame of a test-play: a level the test left (by its
// exit, a restart or another scene) brings the edited grid back instead.
void watch_test_play_end(Game& g);
// The editor's tools are drawn over the scene, in the screen layer: cells
// painted later would otherwise cover them.
inline void draw_nothing(engine::World&, engine::Object&) {}
inline void draw_on_screen(engine::World& w, engine::Object& o) {
    if (w.canvas()) w.draw_self(o, *w.canvas());
}

// Forgetting the tools of a scene that has ended (edit_mode.cpp).
void forget_tools(Game& g);
inline constexpr int palette_width = 112, palette_height = 56;

// Places an element of a kind in a cell as painting and loading do: the old
// element goes, the new one stands in the cell with the owner, visible.
void place_in_cell(Game& g, std::int64_t column, std::int64_t row, const GameKind& kind, engine::Handle owner);

template <class KindAt>
void replace_grid(Game& g, std::int64_t maxdx, std::int64_t maxdy, engine::Handle owner, KindAt kind_at) {
    // The old grid's cells, by their old layout: elements beyond the new
    // dimensions are left where they are, no longer part of the grid.
    const std::vector<GridCell> old = g.level;
    const std::int64_t old_dx = g.maxdx, old_dy = g.maxdy;
    g.maxdx = maxdx;
    g.maxdy = maxdy;
    g.reset_grid();
    std::size_t i = 0;
    for (std::int64_t dx = 0; dx < maxdx; ++dx) {
        for (std::int64_t dy = 0; dy < maxdy; ++dy, ++i) {
            if (dx < old_dx && dy < old_dy)
                if (Thing* t = old[static_cast<std::size_t>(dx * old_dy + dy)].get()) g.remove(*t);
            place_in_cell(g, dx, dy, kind_at(i), owner);
        }
    }
}

}  // namespace game
