// The level file LevelDat001: the whole grid, border cells included, stored
// column by column as kind names in a value list inside the save container:
//   "LevelDat001", maxdx, maxdy, then the kind name of cell (dx, dy) at
//   index 3 + dx * maxdy + dy.
// Names are read back through the element-name table, so a kind outside it
// (a yam-yam, a coin) comes back as an empty cell.
#include <cmath>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "core/game.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

namespace {

// The dimensions a scene can have: its visible cells (1 to 4096 a side, at
// most 1024 x 1024 of them) and the border of two. Anything else is not a
// level file this game wrote.
constexpr std::int64_t largest_side = 4096 + 2;
constexpr std::int64_t most_visible_cells = 1024 * 1024;

std::optional<std::int64_t> dimension_at(const ValueList& values, std::size_t i) {
    const std::optional<double> v = number_at(values, i);
    if (!v || *v != std::floor(*v) || *v < 3 || *v > static_cast<double>(largest_side)) return std::nullopt;
    return static_cast<std::int64_t>(*v);
}

}  // namespace

GridSnapshot snapshot_grid(const Game& g) {
    GridSnapshot s;
    s.maxdx = g.maxdx;
    s.maxdy = g.maxdy;
    s.kinds.reserve(static_cast<std::size_t>(g.maxdx * g.maxdy));
    for (std::int64_t dx = 0; dx < g.maxdx; ++dx)
        for (std::int64_t dy = 0; dy < g.maxdy; ++dy) {
            const Thing* t = g.cell(dx, dy);
            s.kinds.push_back(t ? &game_kind(*t->kind) : g.k_empty);
        }
    return s;
}

void restore_grid(Game& g, const GridSnapshot& s, engine::Handle owner) {
    replace_grid(g, s.maxdx, s.maxdy, owner, [&](std::size_t i) -> const GameKind& { return *s.kinds[i]; });
}

bool editlevel_save(Game& g) {
    ValueList values;
    values.reserve(static_cast<std::size_t>(3 + g.maxdx * g.maxdy));
    values.emplace_back(std::string(level_file_name));
    values.emplace_back(static_cast<double>(g.maxdx));
    values.emplace_back(static_cast<double>(g.maxdy));
    for (std::int64_t dx = 0; dx < g.maxdx; ++dx)
        for (std::int64_t dy = 0; dy < g.maxdy; ++dy) {
            const Thing* t = g.cell(dx, dy);
            values.emplace_back(std::string(t ? t->kind->name : g.k_empty->name));
        }
    // The new file replaces the old one in one step: a failed write leaves
    // the old level file as it was, rather than deleting it first.
    if (!string_save_encrypted(g, value_list_to_text(values), level_file_name)) return false;
    if (g.editor) g.editor->unsaved = false;
    return true;
}

bool editlevel_load(Game& g, engine::Handle owner) {
    if (!g.files.exists(level_file_name)) return false;
    const std::optional<std::string> text = string_load_encrypted(g, level_file_name);
    if (!text) return false;
    const std::optional<ValueList> values = value_list_from_text(*text);
    if (!values || text_at(*values, 0) != std::optional<std::string>(level_file_name)) return false;
    const std::optional<std::int64_t> dx = dimension_at(*values, 1), dy = dimension_at(*values, 2);
    if (!dx || !dy || (*dx - 2) * (*dy - 2) > most_visible_cells) return false;
    if (g.editor) {
        close_stroke(g);
        forget_history(g);
    }
    replace_grid(g, *dx, *dy, owner, [&](std::size_t i) -> const GameKind& {
        // A missing name at the end of a short list, or a value that is no
        // name, gives an empty cell as an unknown name does.
        const std::optional<std::string> name = text_at(*values, 3 + i);
        return name ? g.objectname2object(*name) : *g.k_empty;
    });
    if (g.editor) g.editor->unsaved = false;
    return true;
}

}  // namespace game
