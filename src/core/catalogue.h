// The element catalogue: one table row per kind with the values its creation
// step sets. Unset values follow the kind named in `like` (or the base
// record), so no default is written twice. The Game's constructor turns the
// table into the game's kinds; the rules never ask for a kind, only for
// these values.
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/types.h"

namespace game {

inline constexpr int unset = INT_MIN;

struct Values {
    std::string_view typus = {}, colour = {}, string_content = {};
    int collectable = unset, roundish = unset, living = unset, burnable = unset, explosive = unset;
    int hateamoba = unset, hateplayer = unset, pushable = unset, pushabley = unset, knockothers = unset;
    int emeraldvalue = unset, dirtydelay = unset, falling = unset, movementpattern = unset;
    int die_when_surrounded = unset, machine_state = unset, distance2lever = unset, alien_wheel_time = unset;
};

struct CatalogueRow {
    std::string_view name;
    std::string_view like;            // kind whose values the unset ones follow
    Values values;
    engine::Colour tile{128, 128, 128, 255};  // placeholder look
    std::string_view label;
};

std::span<const CatalogueRow> catalogue_rows();

// The 80 names of the element-name table.
std::span<const std::string_view> element_name_table();

}  // namespace game
