// The scene-file check: reads a scene as its placed objects and their kinds'
// prototype records, without playing it. Cells are found as the level
// controller finds them (the cell whose corner the object's position rounds
// up to), over a grid two cells wider and taller than the visible size.
// This file holds the cave model and the checks of the cave's frame (its
// border, its player and exit, its gems); the ways through the cave are
// checked in level_check_paths.cpp and the hints in level_check_hints.cpp.
#include "app/level_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "app/level_check_cave.h"
#include "session/game.h"
#include "core/kinds.h"
#include "core/scene_file.h"
#include "engine/files.h"

namespace app {

namespace check {

using game::GameKind;

// Gem points a bug or a mole leaves at most: emeralds around a diamond.
constexpr int creature_gem_points = 8 * 1 + 3;

std::string_view Placed::field(std::string_view name) const {
    std::string_view value;
    for (const auto& [n, v] : object->fields)
        if (n == name) value = v;
    return value;
}

std::string_view Placed::typus() const {
    const std::string_view set = field("typus");
    return set.empty() ? kind->prototype.typus.known_name() : set;
}

std::string_view Placed::colour() const {
    const std::string_view set = field("colour");
    return set.empty() ? kind->prototype.colour : set;
}

bool Placed::collectable() const {
    const std::string_view set = field("collectable");
    return set.empty() ? kind->prototype.collectable != 0 : set == "1";
}

std::string Placed::where() const { return "column " + std::to_string(col) + ", row " + std::to_string(row); }

Cave::Cave(const game::Game& g, const engine::SceneDef& s)
    : game(g), scene(s), cols(s.width / game::cell_size + 2), rows(s.height / game::cell_size + 2) {
    for (const engine::PlacedObject& p : s.placed) {
        const GameKind& k = game::game_kind(*p.kind);
        const Placed at{&p, &k, static_cast<std::int64_t>(std::ceil(p.x / game::cell_size)),
                        static_cast<std::int64_t>(std::ceil(p.y / game::cell_size))};
        if (k.name == "o_hint") {
            hints.push_back(at);
            continue;
        }
        if (!k.element) continue;
        if (at.row < 0) templates.push_back(at);
        else if (inside(at.col, at.row)) elements.push_back(at);
    }
    cells_.resize(static_cast<std::size_t>(cols * rows));
    for (const Placed& p : elements) cells_[index(p.col, p.row)].push_back(&p);
}

bool Cave::solid(std::int64_t c, std::int64_t r) const {
    const auto& here = at(c, r);
    if (here.empty()) return false;
    for (const Placed* p : here)
        if (p->typus() != "steel" || p->collectable()) return false;
    return true;
}

bool Cave::fixed(std::int64_t c, std::int64_t r) const {
    for (const Placed* p : at(c, r)) {
        const std::string_view t = p->typus();
        if ((t == "steel" && !p->collectable()) || t == "machine" || p->kind->name == "o_solidLava") return true;
        if (t == "container" && p->colour() == "growing item") return true;
    }
    return false;
}

bool Cave::walkable(std::int64_t c, std::int64_t r) const {
    for (const Placed* p : at(c, r))
        if (!p->collectable()) return false;
    return true;
}

bool Cave::setting(std::string_view name, std::int64_t& value) const {
    bool found = false;
    for (const auto& [n, v] : scene.settings) {
        if (n != name) continue;
        try {
            value = std::stoll(v);
            found = true;
        } catch (...) {
        }
    }
    return found;
}

namespace {

int whole_or(std::string_view text, int otherwise) {
    if (text.empty()) return otherwise;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return otherwise;
        v = v * 10 + (c - '0');
    }
    return v;
}

// What a placed kind holds and gives up: the element a brick wall leaves,
// or the kind an ice block, a nut or a floater is set to release.
const GameKind* held_by(const game::Game& g, const GameKind& k) {
    if (k.leaves) return k.leaves;
    const std::string_view inner = k.prototype.string_content;
    if (inner.empty() || inner == k.name) return nullptr;
    const engine::Kind* content = g.find_kind(inner);
    return content ? &game::game_kind(*content) : nullptr;
}

// Gem points of one placed kind as collected: a gem its value, a nut, a
// brick wall, an ice block or a floater what it holds.
int gem_points_of_kind(const game::Game& g, const GameKind& k, int depth = 0) {
    if (k.prototype.typus == "gem") return k.prototype.emeraldvalue;
    if (k.prototype.typus == "nut") return 1;
    if (depth > 2) return 0;
    const GameKind* inner = held_by(g, k);
    return inner ? gem_points_of_kind(g, *inner, depth + 1) : 0;
}

// Kinds that can make gems without a bound the check could count: rocks
// through magic walls, copies from replicators, amoeba turning into gems,
// and the ice blocks and brick walls that hold amoeba or a magic wall.
bool makes_gems_freely(const game::Game& g, const GameKind& k, int depth = 0) {
    if (k.name == "o_magic_wall" || k.name == "o_replicator" || k.prototype.typus == "amoba") return true;
    if (depth > 2) return false;
    const GameKind* inner = held_by(g, k);
    return inner && makes_gems_freely(g, *inner, depth + 1);
}

int scene_line(std::string_view text) {
    int n = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++n;
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line.substr(first).starts_with("scene ")) return n;
    }
    return 1;
}

}  // namespace

int gem_points(const game::Game& g, const Placed& p) {
    if (p.kind->prototype.typus == "gem") return whole_or(p.field("emeraldvalue"), p.kind->prototype.emeraldvalue);
    for (std::string_view leaves_gems : {"o_bug_L", "o_bug_R", "o_mole_L", "o_ice_bug", "o_ice_mole"})
        if (p.kind->name == leaves_gems) return creature_gem_points;
    // An ice block or a floater placed with a content of its own holds that.
    const std::string_view held = p.field("string_content");
    if (!held.empty() && (p.kind->prototype.typus == "ice" || p.kind->prototype.typus == "floater")) {
        const engine::Kind* content = g.find_kind(held);
        return content ? gem_points_of_kind(g, game::game_kind(*content), 1) : 0;
    }
    return gem_points_of_kind(g, *p.kind);
}

}  // namespace check

std::vector<std::string> check_level_file(const game::Game& g, const std::filesystem::path& file) {
    using check::Placed;
    // Read once, within the scene files' limit, and checked as read.
    std::string why;
    const std::optional<std::string> text = engine::read_at_most(file, static_cast<std::size_t>(game::max_scene_file_bytes), why);
    if (!text) return {file.string() + ":0: " + why};
    game::SceneParse parsed = game::parse_scene_text(g, *text, file.string());
    if (!parsed.scene) return {parsed.error};
    const engine::SceneDef& scene = *parsed.scene;
    for (const auto& [n, v] : scene.settings)
        if (n == "enter_level_map" || n == "start_game") return {};

    std::vector<std::string> problems;
    const std::string name = file.string();
    const int whole_file_line = check::scene_line(*text);
    auto problem = [&](int line, const std::string& what) { problems.push_back(name + ":" + std::to_string(line) + ": " + what); };
    const check::Cave cave(g, scene);

    // The border: a walk from the grid's edge through every cell that is not
    // all steel must meet nothing but empty cells.
    std::vector<bool> seen(static_cast<std::size_t>(cave.cols * cave.rows), false);
    std::deque<std::pair<std::int64_t, std::int64_t>> todo;
    auto visit = [&](std::int64_t c, std::int64_t r) {
        if (!cave.inside(c, r)) return;
        const std::size_t i = cave.index(c, r);
        if (seen[i] || cave.solid(c, r)) return;
        seen[i] = true;
        todo.emplace_back(c, r);
    };
    for (std::int64_t c = 0; c < cave.cols; ++c) {
        visit(c, 0);
        visit(c, cave.rows - 1);
    }
    for (std::int64_t r = 0; r < cave.rows; ++r) {
        visit(0, r);
        visit(cave.cols - 1, r);
    }
    const Placed* leak = nullptr;
    while (!todo.empty() && !leak) {
        const auto [c, r] = todo.front();
        todo.pop_front();
        for (const Placed* p : cave.at(c, r))
            if (p->typus() != "empty" && (!leak || p->line() < leak->line())) leak = p;
        visit(c - 1, r);
        visit(c + 1, r);
        visit(c, r - 1);
        visit(c, r + 1);
    }
    if (leak)
        problem(leak->line(), "the border is open: " + std::string(leak->kind->name) + " at " + leak->where() +
                                  " can reach the edge of the grid; close the cave with steel");

    // One player, an exit.
    std::vector<const Placed*> players;
    bool exit = false;
    for (const Placed& p : cave.elements) {
        if (p.kind->prototype.typus == "player") players.push_back(&p);
        if (p.kind->name == "o_exit" || p.kind->name == "o_exit_open") exit = true;
    }
    if (players.empty()) problem(whole_file_line, "no player");
    for (std::size_t i = 1; i < players.size(); ++i)
        problem(players[i]->line(), "a second player at " + players[i]->where() + " (exactly one is needed)");
    if (!exit) problem(whole_file_line, "no exit");

    // The gems on offer against the targets.
    bool unbounded = false;
    std::int64_t offer = 0;
    int yamyams = 0;
    for (const Placed& p : cave.elements) {
        if (check::makes_gems_freely(g, *p.kind)) unbounded = true;
        if (p.kind->name == "o_yum_yum") ++yamyams;
        offer += check::gem_points(g, p);
    }
    std::map<std::int64_t, std::int64_t> template_points;  // by template: 4 columns each
    for (const Placed& p : cave.templates) template_points[(p.col - 1) / 4] += check::gem_points(g, p);
    std::int64_t best_template = 0;
    for (const auto& [which, points] : template_points) best_template = std::max(best_template, points);
    offer += yamyams * best_template;
    if (!unbounded) {
        for (const char* target : {"emeraldscore", "emeraldscore_hard"}) {
            std::int64_t needed = 0;
            if (cave.setting(target, needed) && needed > offer)
                problem(whole_file_line, "the gems on offer are worth " + std::to_string(offer) + ", less than " + target +
                                             " " + std::to_string(needed));
        }
    }

    if (players.size() == 1 && !leak) check::check_paths(cave, name, problems);
    check::check_hints(cave, name, problems);
    return problems;
}

}  // namespace app
