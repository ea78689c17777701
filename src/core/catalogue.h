// The element catalogue's rows: one row per kind with the values its
// creation step sets. Unset values follow the kind named in `like` (or the
// base record), so no default is written twice. Cave::add_catalogue turns
// rows into the cave's kinds; the game's own table is rules/catalogue.cpp.
// The rules never ask for a kind, only for these values.
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/kinds.h"
#include "engine/kind.h"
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

// What a kind's creation step does beyond copying its values.
struct Creation {
    bool own_record = false;         // a record of its own, not on the base's: cell 0, no owner (o_coin)
    std::string_view content = {};    // a new element of this kind becomes its content
    std::string_view copies_as = {};  // the kind its copies are made of (my_type)
    std::uint32_t timer1 = 0;        // timer 1 armed for this many frames
    std::uint32_t kill_after = 0;    // the kill timer armed for this many frames
    bool kill_after_seconds = false; // kill_after counts seconds of the frame rate
};

// Rows are written with designated initializers that leave out what a kind
// does not set, so every member has a default of its own.
//
// One kind in one place: its values, its placeholder look, what it does at
// each event of its life and what its creation step makes. Values and
// handlers a row leaves unset follow its model (`like`), which comes earlier
// in the table; the creation data and the kinds it names are its own.
struct CatalogueRow {
    std::string_view name = {};
    std::string_view like = {};
    Values values = {};
    engine::Colour tile{128, 128, 128, 255};  // placeholder look until there is art
    std::string_view label = {};
    std::string_view picture = {};   // empty: the picture of the kind's name
    ElementHandlers does = {};
    Creation made = {};
    std::string_view leaves = {}, grows = {};  // kinds, by name (GameKind::leaves, GameKind::grows)
    // Events of the world itself, set as they are: an animation came to its
    // end; the pointer was let go anywhere.
    engine::Handler animation_ended = nullptr;
    engine::PointerHandler released_anywhere = nullptr;
};

// The element-name table (Cave::objectname2object): the 72 kinds of the
// editor's palette in its order, then 8 more.
inline constexpr std::string_view element_names[] = {
    "o_empty", "o_player", "o_dirt", "o_dirt_round", "o_solid", "o_steel_round", "gem_emerald", "gem_diamond",
    "gem_rubin", "gem_saphire", "o_dynamite_collectable", "o_dynamite_lit", "o_wall", "o_wall_wall",
    "o_wall_wall_wall", "o_wall_wall_wall_wall", "o_bug_L", "o_bug_R", "o_butterfly_L", "o_butterfly_R", "o_alien",
    "o_alien_wheel", "o_mole_L", "o_ghost", "o_magic_wall", "o_rock", "o_bomb", "o_wall_nut", "o_amoba",
    "o_amoba_drop", "o_amoba_blue", "o_amoba_drop_blue", "o_amoba_green", "o_amoba_drop_green", "o_amoba_bomb",
    "o_amoba_drop_red", "o_gras", "o_exit", "o_exit_open", "o_door_red", "o_door_green", "o_door_blue",
    "o_door_white", "o_key_red", "o_key_green", "o_key_blue", "o_key_white", "o_conveyer", "o_replicator",
    "o_machine_frame", "o_lever", "o_lever_on_state1", "o_lever_on_state3", "o_balloon", "o_floater",
    "o_floater_rock", "o_floater_bomb", "o_floater_emerald", "o_floater_diamond", "o_floater_lever",
    "o_floater_replicator", "o_tunnel4rocks", "o_solidLava", "o_solidTP", "o_ice", "o_ice_bomb", "o_ice_bug",
    "o_ice_nut", "o_ice_amoba", "o_ice_tunnel4rocks", "o_ice_balloon", "o_ice_ghost",
    // Beyond the palette.
    "o_wall_emerald", "o_wall_diamond", "o_wall_dynamite", "o_wall_rock", "o_wall_rubin", "o_wall_saphire",
    "o_wall_tunnel4rocks", "o_nut_emerald"};

inline std::span<const std::string_view> element_name_table() { return element_names; }

}  // namespace game
