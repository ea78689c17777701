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

// The numeric fields of the record a row may set, in the order rows name
// them; a row's values are applied field by field from this same list.
#define GLEAMHOLLOW_CATALOGUE_NUMBERS(NUMBER)                                                    \
    NUMBER(collectable) NUMBER(roundish) NUMBER(living) NUMBER(burnable) NUMBER(explosive)        \
    NUMBER(hateamoba) NUMBER(hateplayer) NUMBER(pushable) NUMBER(pushabley) NUMBER(knockothers)  \
    NUMBER(emeraldvalue) NUMBER(dirtydelay) NUMBER(falling) NUMBER(movementpattern)              \
    NUMBER(die_when_surrounded) NUMBER(machine_state) NUMBER(distance2lever) NUMBER(alien_wheel_time)

struct Values {
    std::string_view typus = {}, colour = {}, string_content = {};
#define GLEAMHOLLOW_CATALOGUE_NUMBER(name) int name = unset;
    GLEAMHOLLOW_CATALOGUE_NUMBERS(GLEAMHOLLOW_CATALOGUE_NUMBER)
#undef GLEAMHOLLOW_CATALOGUE_NUMBER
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
