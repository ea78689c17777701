// The scene-file check: reads a scene as its placed objects and their kinds'
// prototype records, without playing it. Cells are found as the level
// controller finds them (the cell whose corner the object's position rounds
// up to), over a grid two cells wider and taller than the visible size.
#include "app/level_check.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "session/game.h"
#include "core/kinds.h"
#include "core/scene_file.h"

namespace app {

namespace {

using game::GameKind;

// Gem points a bug or a mole leaves at most: emeralds around a diamond.
constexpr int creature_gem_points = 8 * 1 + 3;

struct Placed {
    const engine::PlacedObject* object;
    const GameKind* kind;
    std::int64_t col, row;
};

std::string_view field(const engine::PlacedObject& p, std::string_view name) {
    std::string_view value;
    for (const auto& [n, v] : p.fields)
        if (n == name) value = v;
    return value;
}

bool is_steel(const Placed& p) {
    const std::string_view typus = field(*p.object, "typus");
    const bool steel = typus.empty() ? p.kind->prototype.typus == "steel" : typus == "steel";
    return steel && p.kind->prototype.collectable == 0;
}

bool is_empty(const Placed& p) { return field(*p.object, "typus").empty() && p.kind->prototype.typus == "empty"; }

int whole_or(std::string_view text, int otherwise) {
    if (text.empty()) return otherwise;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return otherwise;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Gem points of one placed kind as collected: a gem its value, a nut, a
// brick wall, an ice block or a floater what it holds.
int gem_points_of_kind(const game::Game& g, const GameKind& k, int depth = 0) {
    if (k.prototype.typus == "gem") return k.prototype.emeraldvalue;
    if (k.prototype.typus == "nut") return 1;
    if (depth > 2) return 0;
    std::string_view inner = k.prototype.string_content;
    if (k.prototype.typus == "wall" && k.name.starts_with("o_wall_")) {
        static constexpr std::pair<std::string_view, std::string_view> bricks[] = {
            {"o_wall_emerald", "gem_emerald"}, {"o_wall_diamond", "gem_diamond"}, {"o_wall_rubin", "gem_rubin"},
            {"o_wall_saphire", "gem_saphire"}, {"o_wall_nut", "o_nut_emerald"}};
        for (auto [wall, content] : bricks)
            if (k.name == wall) inner = content;
    }
    if (inner.empty() || inner == k.name) return 0;
    const engine::Kind* content = g.find_kind(inner);
    return content ? gem_points_of_kind(g, game::game_kind(*content), depth + 1) : 0;
}

int gem_points(const game::Game& g, const Placed& p) {
    if (p.kind->prototype.typus == "gem") return whole_or(field(*p.object, "emeraldvalue"), p.kind->prototype.emeraldvalue);
    for (std::string_view leaves_gems : {"o_bug_L", "o_bug_R", "o_mole_L", "o_ice_bug", "o_ice_mole"})
        if (p.kind->name == leaves_gems) return creature_gem_points;
    // An ice block or a floater placed with a content of its own holds that.
    const std::string_view held = field(*p.object, "string_content");
    if (!held.empty() && (p.kind->prototype.typus == "ice" || p.kind->prototype.typus == "floater")) {
        const engine::Kind* content = g.find_kind(held);
        return content ? gem_points_of_kind(g, game::game_kind(*content), 1) : 0;
    }
    return gem_points_of_kind(g, *p.kind);
}

// Kinds that can make gems without a bound the check could count: rocks
// through magic walls, copies from replicators, amoeba turning into gems.
bool makes_gems_freely(const GameKind& k) {
    return k.name == "o_magic_wall" || k.name == "o_replicator" || k.prototype.typus == "amoba";
}

std::optional<std::int64_t> setting(const engine::SceneDef& s, std::string_view name) {
    std::optional<std::int64_t> value;
    for (const auto& [n, v] : s.settings) {
        if (n != name) continue;
        try {
            value = std::stoll(v);
        } catch (...) {
        }
    }
    return value;
}

bool has_setting(const engine::SceneDef& s, std::string_view name) {
    for (const auto& [n, v] : s.settings)
        if (n == name) return true;
    return false;
}

int scene_line(const std::filesystem::path& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 6, "scene ") == 0) return n;
    }
    return 1;
}

}  // namespace

std::vector<std::string> check_level_file(const game::Game& g, const std::filesystem::path& file) {
    game::SceneParse parsed = game::parse_scene_file(g, file);
    if (!parsed.scene) return {parsed.error};
    const engine::SceneDef& scene = *parsed.scene;
    if (has_setting(scene, "enter_level_map") || has_setting(scene, "start_game")) return {};

    std::vector<std::string> problems;
    const std::string name = file.string();
    const int whole_file_line = scene_line(file);
    auto problem = [&](int line, const std::string& what) { problems.push_back(name + ":" + std::to_string(line) + ": " + what); };

    const std::int64_t cols = scene.width / game::cell_size + 2, rows = scene.height / game::cell_size + 2;
    std::vector<Placed> elements;
    std::vector<Placed> templates;
    for (const engine::PlacedObject& p : scene.placed) {
        const GameKind& k = game::game_kind(*p.kind);
        if (!k.element) continue;
        const Placed at{&p, &k, static_cast<std::int64_t>(std::ceil(p.x / game::cell_size)),
                        static_cast<std::int64_t>(std::ceil(p.y / game::cell_size))};
        if (at.row < 0) templates.push_back(at);
        else if (at.col < cols && at.row < rows && at.col >= 0) elements.push_back(at);
    }

    // The border: a walk from the grid's edge through every cell that is not
    // all steel must meet nothing but empty cells.
    std::vector<std::vector<const Placed*>> cell(static_cast<std::size_t>(cols * rows));
    auto at = [&](std::int64_t c, std::int64_t r) -> auto& { return cell[static_cast<std::size_t>(c * rows + r)]; };
    for (const Placed& p : elements) at(p.col, p.row).push_back(&p);
    auto solid = [&](std::int64_t c, std::int64_t r) {
        const auto& here = at(c, r);
        if (here.empty()) return false;
        for (const Placed* p : here)
            if (!is_steel(*p)) return false;
        return true;
    };
    std::vector<bool> seen(cell.size(), false);
    std::deque<std::pair<std::int64_t, std::int64_t>> todo;
    auto visit = [&](std::int64_t c, std::int64_t r) {
        if (c < 0 || r < 0 || c >= cols || r >= rows) return;
        const auto i = static_cast<std::size_t>(c * rows + r);
        if (seen[i] || solid(c, r)) return;
        seen[i] = true;
        todo.emplace_back(c, r);
    };
    for (std::int64_t c = 0; c < cols; ++c) {
        visit(c, 0);
        visit(c, rows - 1);
    }
    for (std::int64_t r = 0; r < rows; ++r) {
        visit(0, r);
        visit(cols - 1, r);
    }
    const Placed* leak = nullptr;
    while (!todo.empty() && !leak) {
        const auto [c, r] = todo.front();
        todo.pop_front();
        for (const Placed* p : at(c, r))
            if (!is_empty(*p) && (!leak || p->object->source_line < leak->object->source_line)) leak = p;
        visit(c - 1, r);
        visit(c + 1, r);
        visit(c, r - 1);
        visit(c, r + 1);
    }
    if (leak)
        problem(leak->object->source_line, "the border is open: " + std::string(leak->kind->name) + " at column " +
                                               std::to_string(leak->col) + ", row " + std::to_string(leak->row) +
                                               " can reach the edge of the grid; close the cave with steel");

    // One player, an exit.
    std::vector<const Placed*> players;
    bool exit = false;
    for (const Placed& p : elements) {
        if (p.kind->prototype.typus == "player") players.push_back(&p);
        if (p.kind->name == "o_exit" || p.kind->name == "o_exit_open") exit = true;
    }
    if (players.empty()) problem(whole_file_line, "no player");
    for (std::size_t i = 1; i < players.size(); ++i)
        problem(players[i]->object->source_line, "a second player at column " + std::to_string(players[i]->col) + ", row " +
                                                     std::to_string(players[i]->row) + " (exactly one is needed)");
    if (!exit) problem(whole_file_line, "no exit");

    // The gems on offer against the targets.
    bool unbounded = false;
    std::int64_t offer = 0;
    int yamyams = 0;
    for (const Placed& p : elements) {
        if (makes_gems_freely(*p.kind)) unbounded = true;
        if (p.kind->name == "o_yum_yum") ++yamyams;
        offer += gem_points(g, p);
    }
    std::map<std::int64_t, std::int64_t> template_points;  // by template: 4 columns each
    for (const Placed& p : templates) template_points[(p.col - 1) / 4] += gem_points(g, p);
    std::int64_t best_template = 0;
    for (const auto& [which, points] : template_points) best_template = std::max(best_template, points);
    offer += yamyams * best_template;
    if (!unbounded) {
        for (const char* target : {"emeraldscore", "emeraldscore_hard"}) {
            const std::optional<std::int64_t> needed = setting(scene, target);
            if (needed && *needed > offer)
                problem(whole_file_line, "the gems on offer are worth " + std::to_string(offer) + ", less than " + target +
                                             " " + std::to_string(*needed));
        }
    }
    return problems;
}

}  // namespace app
