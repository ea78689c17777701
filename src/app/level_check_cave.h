// The cave as the level check reads it: the placed objects of a scene file
// with their kinds, on the grid the level controller would fill, and what
// each cell is to the player and to the rules, judged from the kinds'
// prototype records and the fields the file sets. Shared by the parts of
// the check (level_check.cpp, level_check_paths.cpp, level_check_hints.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds.h"
#include "engine/scene.h"

namespace game { class Game; }

namespace app::check {

struct Placed {
    const engine::PlacedObject* object;
    const game::GameKind* kind;
    std::int64_t col, row;

    // A field as the file sets it; empty when it does not.
    std::string_view field(std::string_view name) const;
    // The family and sub-kind, as set by the file or else by the kind.
    std::string_view typus() const;
    std::string_view colour() const;
    bool collectable() const;
    int line() const { return object->source_line; }
    std::string where() const;  // "column C, row R"
};

class Cave {
public:
    Cave(const game::Game& g, const engine::SceneDef& scene);

    const game::Game& game;
    const engine::SceneDef& scene;
    std::int64_t cols, rows;              // the grid, with its two extra columns and rows
    std::vector<Placed> elements;         // the grid elements inside the grid
    std::vector<Placed> templates;        // above the visible area (yam-yam templates)
    std::vector<Placed> hints;            // o_hint objects, in file order

    bool inside(std::int64_t c, std::int64_t r) const { return c >= 0 && r >= 0 && c < cols && r < rows; }
    const std::vector<const Placed*>& at(std::int64_t c, std::int64_t r) const {
        return cells_[static_cast<std::size_t>(c * rows + r)];
    }
    std::size_t index(std::int64_t c, std::int64_t r) const { return static_cast<std::size_t>(c * rows + r); }

    // Steel that neither moves nor burns, and that nobody can walk into.
    bool solid(std::int64_t c, std::int64_t r) const;
    // Nothing ever changes it and nobody passes it: steel, machines, a
    // growing container, lava. A cell that is empty at the start is not.
    bool fixed(std::int64_t c, std::int64_t r) const;
    // The player can walk into it as the cave stands: empty, earth, gems,
    // pickups, soft steel (each element in the cell collectable).
    bool walkable(std::int64_t c, std::int64_t r) const;

    // A scene setting as a whole number, when the file sets it.
    bool setting(std::string_view name, std::int64_t& value) const;

private:
    std::vector<std::vector<const Placed*>> cells_;
};

// Gem points one placed element is worth as collected or released: a gem
// its value, a nut, brick wall, ice block or floater what it holds, a bug
// or a mole what its burst leaves.
int gem_points(const game::Game& g, const Placed& p);

// Every cell the player could ever stand in, as far as the check can tell:
// walking, digging, pushing, keys for the doors, blasts where the cave has
// something to blast with. Generous, so that what it leaves out no way of
// playing can reach. Empty when the cave has no player.
std::vector<bool> player_reach(const Cave& cave);

// The parts of the check; each adds "FILE:LINE: what is wrong" lines.
void check_paths(const Cave& cave, const std::string& file, std::vector<std::string>& problems);
void check_hints(const Cave& cave, const std::string& file, std::vector<std::string>& problems);

}  // namespace app::check
