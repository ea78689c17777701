// The level file LevelDat001: the whole grid, border cells included, stored
// column by column as kind names in a value list inside the save container:
//   "LevelDat001", maxdx, maxdy, then the kind name of cell (dx, dy) at
//   index 3 + dx * maxdy + dy.
// Names are read back through the element-name table, so a kind outside it
// (a yam-yam, a coin) comes back as an empty cell.
#include <cmath>
#include <cstdio>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "session/game.h"
#include "core/grid_limits.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

namespace {

constexpr std::int64_t smallest_side = 1 + grid_border;
constexpr std::int64_t largest_side = max_scene_side + grid_border;

std::string number_text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// The reader's state while the list streams past: the header, then the two
// dimensions, then one name per cell.
class GridReader {
public:
    explicit GridReader(const Game& g) : g_(g) {}

    std::string take(std::size_t i, Value&& v) {
        if (i == 0) {
            const auto* text = std::get_if<std::string>(&v);
            if (!text || *text != level_file_name)
                return "not a level file (the first value must be the text \"" + std::string(level_file_name) + "\")";
            return {};
        }
        if (i <= 2) {
            const char* what = i == 1 ? "grid width" : "grid height";
            const auto* n = std::get_if<double>(&v);
            if (!n || *n != std::floor(*n) || *n < smallest_side || *n > static_cast<double>(largest_side))
                return std::string("the ") + what + " must be a whole number from " + std::to_string(smallest_side) +
                       " to " + std::to_string(largest_side) + ", found: " + (n ? number_text(*n) : "a text");
            (i == 1 ? grid_.maxdx : grid_.maxdy) = static_cast<std::int64_t>(*n);
            if (i == 2) {
                if ((grid_.maxdx - grid_border) * (grid_.maxdy - grid_border) > max_scene_cells)
                    return "a grid of " + std::to_string(grid_.maxdx) + " x " + std::to_string(grid_.maxdy) +
                           " cells holds more than " + std::to_string(max_scene_cells) + " cells inside its border";
                grid_.kinds.reserve(static_cast<std::size_t>(grid_.maxdx * grid_.maxdy));
            }
            return {};
        }
        if (grid_.kinds.size() == static_cast<std::size_t>(grid_.maxdx * grid_.maxdy))
            return "more than the " + std::to_string(i) + " values of a grid of " + std::to_string(grid_.maxdx) + " x " +
                   std::to_string(grid_.maxdy) + " cells";
        const auto* name = std::get_if<std::string>(&v);
        if (name && name->size() > max_level_kind_name_bytes)
            return "a kind name may hold at most " + std::to_string(max_level_kind_name_bytes) + " bytes";
        grid_.kinds.push_back(name ? &g_.objectname2object(*name) : g_.k_empty);
        return {};
    }

    // After the last value: the grid, its missing names empty.
    LevelFileRead finish(std::size_t values_read) {
        LevelFileRead r;
        if (values_read < 3) {
            r.error = std::string(level_file_name) + ": value " + std::to_string(values_read) + ": " +
                      (values_read == 0 ? "not a level file (the list is empty)" : "the list ends before the grid's dimensions");
            return r;
        }
        grid_.kinds.resize(static_cast<std::size_t>(grid_.maxdx * grid_.maxdy), g_.k_empty);
        r.grid = std::move(grid_);
        return r;
    }

private:
    const Game& g_;
    LevelFileGrid grid_;
};

}  // namespace

LevelFileRead read_level_file(const Game& g, std::string_view payload) {
    GridReader reader(g);
    std::size_t values_read = 0;
    std::string why;
    const ValueTaker take = [&](std::size_t i, Value&& v) {
        std::string what = reader.take(i, std::move(v));
        if (what.empty()) values_read = i + 1;
        return what;
    };
    if (!read_value_list(payload, take, &why)) {
        LevelFileRead r;
        r.error = std::string(level_file_name) + ": " + why;
        return r;
    }
    return reader.finish(values_read);
}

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

bool editlevel_load(Game& g, engine::Handle owner, std::string* why) {
    auto refuse = [&](std::string what) {
        if (why) *why = std::move(what);
        return false;
    };
    if (!g.files.exists(level_file_name)) return refuse(std::string(level_file_name) + ": there is no such file");
    const std::optional<std::string> text = string_load_encrypted(g, level_file_name);
    if (!text) return refuse(std::string(level_file_name) + ": the file is damaged (reported and deleted)");
    LevelFileRead read = read_level_file(g, *text);
    if (!read.grid) return refuse(std::move(read.error));
    if (g.editor) {
        close_stroke(g);
        forget_history(g);
    }
    const LevelFileGrid& grid = *read.grid;
    replace_grid(g, grid.maxdx, grid.maxdy, owner, [&](std::size_t i) -> const GameKind& { return *grid.kinds[i]; });
    if (g.editor) g.editor->unsaved = false;
    return true;
}

}  // namespace game
