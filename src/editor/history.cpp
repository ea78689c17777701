// The undo history of painting: each closed stroke is one step; undoing puts
// back what stood in its cells, redoing paints them again. A new stroke
// forgets the steps that were undone; the oldest steps go beyond undo_depth.
#include "session/game.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

void close_stroke(Game& g) {
    EditorState& e = *g.editor;
    if (!e.stroke_open) return;
    e.stroke_open = false;
    Stroke done;
    for (const CellChange& c : e.stroke)
        if (c.before != c.after) done.push_back(c);
    e.stroke.clear();
    if (done.empty()) return;
    e.undo.push_back(std::move(done));
    while (e.undo.size() > undo_depth) e.undo.pop_front();
    e.redo.clear();
}

void forget_history(Game& g) {
    EditorState& e = *g.editor;
    e.stroke_open = false;
    e.stroke.clear();
    e.undo.clear();
    e.redo.clear();
}

bool undo_stroke(Game& g) {
    close_stroke(g);
    EditorState& e = *g.editor;
    if (e.undo.empty()) return false;
    Stroke s = std::move(e.undo.back());
    e.undo.pop_back();
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        place_in_cell(g, it->column, it->row, it->before ? *it->before : *g.k_empty, it->before_owner);
    e.redo.push_back(std::move(s));
    e.unsaved = true;
    return true;
}

bool redo_stroke(Game& g) {
    close_stroke(g);
    EditorState& e = *g.editor;
    if (e.redo.empty()) return false;
    Stroke s = std::move(e.redo.back());
    e.redo.pop_back();
    for (const CellChange& c : s) {
        const Thing* old = g.cell(c.column, c.row);
        place_in_cell(g, c.column, c.row, *c.after, old ? old->owner : g.CPUowner);
    }
    e.undo.push_back(std::move(s));
    e.unsaved = true;
    return true;
}

}  // namespace game
