// The ways through a cave: whether the obstacles a level places stand in
// the way at all, and whether every key, door and stick of dynamite can be
// put to use. Both walk the grid from the player's cell; neither plays the
// cave, so rocks do not fall and creatures stand still.
#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "app/level_check_cave.h"
#include "session/game.h"

namespace app::check {

namespace {

struct Cell {
    std::int64_t c, r;
};

const Placed* player_of(const Cave& cave) {
    const Placed* player = nullptr;
    for (const Placed& p : cave.elements)
        if (p.typus() == "player") {
            if (player) return nullptr;
            player = &p;
        }
    return player;
}

// Walks from the start through every cell that passes.
template <class Passes>
std::vector<bool> flood(const Cave& cave, Cell start, Passes passes) {
    std::vector<bool> seen(static_cast<std::size_t>(cave.cols * cave.rows), false);
    std::deque<Cell> todo{start};
    seen[cave.index(start.c, start.r)] = true;
    while (!todo.empty()) {
        const Cell here = todo.front();
        todo.pop_front();
        for (const Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next{here.c + d.c, here.r + d.r};
            if (!cave.inside(next.c, next.r) || seen[cave.index(next.c, next.r)] || !passes(next.c, next.r)) continue;
            seen[cave.index(next.c, next.r)] = true;
            todo.push_back(next);
        }
    }
    return seen;
}

// Doors, keys and brick walls; a brick wall that a growing container holds
// is what it grows, not an obstacle of its own.
bool places_obstacles(const Cave& cave) {
    for (const Placed& p : cave.elements) {
        const std::string_view t = p.typus();
        if (t == "door" || t == "key") return true;
        if (t != "wall") continue;
        bool grown = false;
        for (const Placed* other : cave.at(p.col, p.row))
            grown = grown || (other->typus() == "container" && other->colour() == "growing item");
        if (!grown) return true;
    }
    return false;
}

// What can set off a blast without the player's dynamite: bombs, creatures
// that burst, walls and blocks holding a bomb or a stick.
bool blasts_on_its_own(const Placed& p) {
    const std::string_view t = p.typus(), name = p.kind->name;
    if (t == "bomb") return true;
    if (t == "enemy") return p.colour() != "yamyam" && p.colour() != "ghost";
    for (std::string_view k : {"o_amoba_bomb", "o_wall_bomb", "o_wall_dynamite", "o_ice_bomb", "o_floater_bomb", "o_ice_bug",
                               "o_ice_mole", "o_amoba_red"})
        if (name == k) return true;
    return false;
}

// Stands where it is until a blast takes it: brick walls, magic walls, rock
// tunnels, amoeba, alien wheels.
bool needs_a_blast(const Cave& cave, std::int64_t c, std::int64_t r) {
    for (const Placed* p : cave.at(c, r)) {
        const std::string_view t = p->typus();
        if (t == "wall" || t == "container" || t == "amoba" || t == "alienwheel") return true;
    }
    return false;
}

bool brick_wall_in(const Cave& cave, std::int64_t c, std::int64_t r) {
    for (const Placed* p : cave.at(c, r))
        if (p->typus() == "wall") return true;
    return false;
}

// The key colours a cell holds: a key lying there, or one an ice block or
// a floater releases.
void keys_in(const Cave& cave, std::int64_t c, std::int64_t r, std::set<std::string, std::less<>>& colours) {
    for (const Placed* p : cave.at(c, r)) {
        if (p->typus() == "key") colours.emplace(p->colour());
        const std::string_view held = p->field("string_content").empty() ? p->kind->prototype.string_content
                                                                         : p->field("string_content");
        if (held.empty() || held == p->kind->name) continue;
        if (const engine::Kind* k = cave.game.find_kind(held); k && game::game_kind(*k).element) {
            const game::GameKind& inner = game::game_kind(*k);
            if (inner.prototype.typus == "key") colours.emplace(inner.prototype.colour);
        }
    }
}

const Placed* door_in(const Cave& cave, std::int64_t c, std::int64_t r) {
    for (const Placed* p : cave.at(c, r))
        if (p->typus() == "door") return p;
    return nullptr;
}

std::string colour_name(std::string_view colour) { return std::string(colour); }

// player_reach with one cell closed to the player (std::nullopt: none).
// Plainly: only the plain ways, nearer a lower bound where player_reach is
// an upper one: walking, digging, brick walls blasted once the player holds
// a stick of dynamite, and doors but the white ones, whose key breaks in
// the door it opens and so may be the one another door needs.
std::vector<bool> reach_with_closed(const Cave& cave, std::optional<Cell> closed, bool plainly = false) {
    const Placed* player = player_of(cave);
    if (!player) return {};
    bool can_blast = false;
    if (!plainly)
        for (const Placed& p : cave.elements) can_blast = can_blast || blasts_on_its_own(p);
    std::set<std::string, std::less<>> keys;
    std::vector<bool> reach;
    // Each key and each stick found opens more of the cave: walk again until
    // nothing new turns up.
    for (;;) {
        reach = flood(cave, {player->col, player->row}, [&](std::int64_t c, std::int64_t r) {
            if (cave.fixed(c, r) || (closed && closed->c == c && closed->r == r)) return false;
            if (const Placed* door = door_in(cave, c, r))
                return keys.contains(door->colour()) && !(plainly && door->colour() == "white");
            if (plainly) return cave.walkable(c, r) || (can_blast && brick_wall_in(cave, c, r));
            return can_blast || !needs_a_blast(cave, c, r);
        });
        const std::size_t keys_before = keys.size();
        const bool blast_before = can_blast;
        for (std::int64_t c = 0; c < cave.cols; ++c)
            for (std::int64_t r = 0; r < cave.rows; ++r) {
                if (!reach[cave.index(c, r)]) continue;
                keys_in(cave, c, r, keys);
                for (const Placed* p : cave.at(c, r)) can_blast = can_blast || p->kind->name == "o_dynamite_collectable";
            }
        if (keys.size() == keys_before && can_blast == blast_before) return reach;
    }
}

}  // namespace

std::vector<bool> player_reach(const Cave& cave) { return reach_with_closed(cave, std::nullopt); }

void check_paths(const Cave& cave, const std::string& file, std::vector<std::string>& problems) {
    const Placed* player = player_of(cave);
    if (!player) return;
    auto problem = [&](const Placed& at, const std::string& what) {
        problems.push_back(file + ":" + std::to_string(at.line()) + ": " + what);
    };

    // Walking and digging alone: no push, no key, no blast.
    const std::vector<bool> walk = flood(cave, {player->col, player->row},
                                         [&](std::int64_t c, std::int64_t r) { return cave.walkable(c, r); });
    auto walked = [&](std::int64_t c, std::int64_t r) { return cave.inside(c, r) && walk[cave.index(c, r)]; };
    if (places_obstacles(cave)) {
        std::int64_t gems = 0;
        for (const Placed& p : cave.elements)
            if (walk[cave.index(p.col, p.row)] && p.typus() == "gem") gems += gem_points(cave.game, p);
        std::int64_t needed = 0;
        cave.setting("emeraldscore", needed);
        for (const Placed& p : cave.elements) {
            if (p.kind->name != "o_exit" && p.kind->name != "o_exit_open") continue;
            bool next_to_walk = walk[cave.index(p.col, p.row)];
            for (const Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
                if (cave.inside(p.col + d.c, p.row + d.r) && walk[cave.index(p.col + d.c, p.row + d.r)]) next_to_walk = true;
            if (next_to_walk && gems >= needed)
                problem(p, "the exit at " + p.where() + " can be reached by walking and digging alone, with " +
                               std::to_string(gems) + " gem points on the way for emeraldscore " + std::to_string(needed) +
                               ": the doors, keys and brick walls of the level bar nothing");
        }
    }

    // A door separates something when, along one of its two axes, walking
    // and digging reach the ground on one side of it and not the other.
    auto separates = [&](const Placed& door) {
        bool open_both_sides = false;
        for (const Cell d : {Cell{1, 0}, Cell{0, 1}}) {
            const Cell a{door.col - d.c, door.row - d.r}, b{door.col + d.c, door.row + d.r};
            if (!cave.inside(a.c, a.r) || !cave.inside(b.c, b.r) || cave.fixed(a.c, a.r) || cave.fixed(b.c, b.r)) continue;
            if (walked(a.c, a.r) != walked(b.c, b.r)) return true;
            open_both_sides = open_both_sides || walked(a.c, a.r);
        }
        return !open_both_sides;
    };

    // Every cell some way through the cave reaches.
    const std::vector<bool> reach = player_reach(cave);

    // A door is gone round when, with it shut for good, the plain ways
    // through the cave still reach the open ground beyond it that the player
    // could step into through it: round through a brick wall blown beside
    // it, say. The first such cell, or none.
    auto way_round = [&](const Placed& door) -> std::optional<Cell> {
        const std::vector<bool> without = reach_with_closed(cave, Cell{door.col, door.row}, true);
        std::optional<Cell> round;
        for (const Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell before{door.col - d.c, door.row - d.r}, beyond{door.col + d.c, door.row + d.r};
            if (!cave.inside(before.c, before.r) || !cave.inside(beyond.c, beyond.r)) continue;
            if (!reach[cave.index(before.c, before.r)] || cave.fixed(beyond.c, beyond.r) || door_in(cave, beyond.c, beyond.r))
                continue;
            if (!without[cave.index(beyond.c, beyond.r)]) return std::nullopt;
            if (!round) round = beyond;
        }
        return round;
    };

    // Keys, doors and dynamite that no way through the cave can use.
    std::set<std::string, std::less<>> door_colours, key_colours, reached_keys;
    for (const Placed& p : cave.elements) {
        if (p.typus() == "door") door_colours.emplace(p.colour());
        std::set<std::string, std::less<>> here;
        keys_in(cave, p.col, p.row, here);
        key_colours.insert(here.begin(), here.end());
        if (reach[cave.index(p.col, p.row)]) reached_keys.insert(here.begin(), here.end());
    }
    for (const Placed& p : cave.elements) {
        const std::string_view t = p.typus();
        const bool reached = reach[cave.index(p.col, p.row)];
        if (t == "key") {
            const std::string colour = colour_name(p.colour());
            if (!reached) problem(p, "no way through the cave reaches the " + colour + " key at " + p.where());
            else if (!door_colours.contains(colour))
                problem(p, "the " + colour + " key at " + p.where() + " opens nothing: the level has no " + colour + " door");
        } else if (t == "door") {
            const std::string colour = colour_name(p.colour());
            if (!key_colours.contains(colour)) {
                problem(p, "the " + colour + " door at " + p.where() + " has no " + colour + " key anywhere in the cave");
                continue;
            }
            if (!reached_keys.contains(colour)) {
                problem(p, "no way through the cave reaches a " + colour + " key for the " + colour + " door at " + p.where());
                continue;
            }
            // Passed from a cell the player reaches into open ground beyond.
            bool passable = false;
            for (const Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell before{p.col - d.c, p.row - d.r}, beyond{p.col + d.c, p.row + d.r};
                if (!cave.inside(before.c, before.r) || !cave.inside(beyond.c, beyond.r)) continue;
                if (reach[cave.index(before.c, before.r)] && !door_in(cave, before.c, before.r) &&
                    !cave.fixed(beyond.c, beyond.r) && !door_in(cave, beyond.c, beyond.r))
                    passable = true;
            }
            if (!passable)
                problem(p, "nothing can pass the " + colour + " door at " + p.where() +
                               ": no cell the player reaches lies before it with open ground beyond");
            else if (!separates(p))
                problem(p, "the " + colour + " door at " + p.where() +
                               " bars nothing: the ground on both sides of it can be reached by walking and digging alone");
            else if (const std::optional<Cell> round = way_round(p))
                problem(p, "the " + colour + " door at " + p.where() + " bars nothing: column " + std::to_string(round->c) +
                               ", row " + std::to_string(round->r) +
                               " beyond it can be reached round it, by walking, digging, the other doors and the level's dynamite");
        } else if (p.kind->name == "o_dynamite_collectable" && !reached) {
            problem(p, "no way through the cave reaches the dynamite at " + p.where());
        }
    }
}

}  // namespace app::check
