// The record every object of the game carries. Grid elements use the element
// record (the base kind o_levelobject's properties plus the few that only some
// kinds carry); the other scene objects (the level controller, buttons, hints,
// pads) carry it too and use the fields at the end.
//
// Creating an element copies its kind's prototype Record over the defaults,
// so "the kind's values" are one struct assignment; turning an element into
// another kind keeps the Record untouched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/typus.h"
#include "engine/object.h"

namespace game {

// Which kind-specific groups of the record a kind carries (for the dump and
// for field settings); carries_common: every kind carries the field.
enum Carries : std::uint32_t {
    carries_none = 0,
    carries_common = 0,
    carries_content = 1u << 0,     // content, next_item_to_suck_in, string_content
    carries_creature = 1u << 1,    // movementpattern, oldposx, oldposy
    carries_amoeba = 1u << 2,      // die_when_surrounded, grow, amoba_grow_speed
    carries_machine = 1u << 3,     // machine_state, distance2lever
    carries_wheel = 1u << 4,       // alien_wheel_time
    carries_player = 1u << 5,      // intent and grab fields, oldposx, oldposy
};

// The record's fields, written once: the struct below and the table of the
// fields by name (fields.cpp), which scene settings, the dump and with it the
// state hash go over, are both made from this list. The fields lie in memory
// in the list's order.
//
// What a visit of the tick reads of an element and of its neighbours comes
// first, in the 32 bytes that share a cache line with the end of the object
// header, so a visit touches one line per element. Small counts and cell
// numbers are 16-bit: scenes hold at most 1024 cells a side. Then what is
// read only when the player is visited, when a blast reaches an element and
// when a drifting element runs into another; what is read only when an
// alien steps or a gem is taken; and the kind-specific fields.
//
// RECORD_FIELD(type, name, value before the kind's own, kinds that carry it)
#define GLEAMHOLLOW_RECORD_FIELDS(RECORD_FIELD)                                                               \
    RECORD_FIELD(Typus, typus, {}, carries_common)                 /* family (see typus.h) */                 \
    RECORD_FIELD(std::uint8_t, hateamoba, 0, carries_common)                                                  \
    RECORD_FIELD(std::uint8_t, collectable, 0, carries_common)                                                \
    RECORD_FIELD(std::uint8_t, roundish, 1, carries_common)                                                   \
    RECORD_FIELD(std::uint8_t, living, 0, carries_common)                                                     \
    RECORD_FIELD(std::uint8_t, explosive, 0, carries_common)                                                  \
    RECORD_FIELD(std::int16_t, die_when_surrounded, 0, carries_amoeba) /* amoeba: enclosure counter */        \
    RECORD_FIELD(std::int16_t, posx, -1, carries_common)           /* the element's cell, -1: not placed */   \
    RECORD_FIELD(std::int16_t, posy, -1, carries_common)                                                      \
    RECORD_FIELD(std::int32_t, grow, 0, carries_amoeba)            /* amoeba: ticks to the next growth */     \
    /* The acted mark and wait counter, shown as `dirty`: kept as the count  */                               \
    /* of commit passes at which it is down to 0; read and set it through    */                               \
    /* Cave::dirty and Cave::set_dirty.                                       */                              \
    RECORD_FIELD(std::uint32_t, dirty_until, 0, carries_common)                                               \
    RECORD_FIELD(std::int16_t, falling, 0, carries_common)         /* 0 resting, 1 about to fall, n fallen + 1 */ \
    RECORD_FIELD(std::int16_t, pushable, 0, carries_common)        /* travel given by a sideways push */      \
    RECORD_FIELD(std::int16_t, pushabley, 0, carries_common)       /* and by a vertical one */                \
    RECORD_FIELD(std::int16_t, drift, 0, carries_common)           /* travel still to go (cells, signed) */   \
    RECORD_FIELD(std::int16_t, drifty, 0, carries_common)                                                     \
    RECORD_FIELD(std::int16_t, pixel_steps, 10, carries_common)    /* frames of glide left */                 \
    RECORD_FIELD(std::uint8_t, hateplayer, 0, carries_common)                                                 \
    RECORD_FIELD(std::uint8_t, burnable, 0, carries_common)                                                   \
    RECORD_FIELD(std::uint8_t, knockothers, 0, carries_common)                                                \
    RECORD_FIELD(std::int16_t, dirtydelay, 1, carries_common)      /* dirty set after an alien's step */      \
    RECORD_FIELD(std::int16_t, emeraldvalue, 0, carries_common)    /* gem points when collected */            \
    /* Creatures (the player uses oldposx and oldposy too). */                                                \
    RECORD_FIELD(std::int16_t, movementpattern, 0, carries_creature)                                          \
    RECORD_FIELD(std::int16_t, oldposx, 0, carries_creature | carries_player)                                 \
    RECORD_FIELD(std::int16_t, oldposy, 0, carries_creature | carries_player)                                 \
    /* Machines and alien wheels (the machines' larger count below). */                                       \
    RECORD_FIELD(std::int16_t, machine_state, 0, carries_machine)                                             \
    RECORD_FIELD(std::int16_t, alien_wheel_time, 0, carries_wheel)                                            \
    /* The player. */                                                                                         \
    RECORD_FIELD(std::int16_t, try_move_x, 0, carries_player)                                                 \
    RECORD_FIELD(std::int16_t, try_move_y, 0, carries_player)                                                 \
    RECORD_FIELD(std::int16_t, move_x, 0, carries_player)                                                     \
    RECORD_FIELD(std::int16_t, move_y, 0, carries_player)                                                     \
    RECORD_FIELD(std::int16_t, move_diagonal_laststep, 0, carries_player)                                     \
    RECORD_FIELD(std::int32_t, distance2lever, 0, carries_machine) /* machines: steps to the driving lever */ \
    RECORD_FIELD(std::string_view, colour, "nil", carries_common)  /* sub-kind; compared as exact text */     \
    RECORD_FIELD(std::int32_t, new_x, 0, carries_common)           /* glide end point, pixels */              \
    RECORD_FIELD(std::int32_t, new_y, 0, carries_common)                                                      \
    RECORD_FIELD(std::int32_t, old_x, 0, carries_common)           /* glide start point, pixels */            \
    RECORD_FIELD(std::int32_t, old_y, 0, carries_common)                                                      \
    RECORD_FIELD(engine::Handle, owner, {}, carries_common)        /* on whose behalf it stands in the grid */ \
    RECORD_FIELD(const engine::Kind*, my_type, nullptr, carries_common) /* copies' kind; nullptr: its own */  \
    /* Containers, ice, floaters, ghosts. A null handle in content or        */                               \
    /* next_item_to_suck_in of a kind that carries them means the element   */                               \
    /* itself.                                                                */                              \
    RECORD_FIELD(engine::Handle, content, {}, carries_content)                                                \
    RECORD_FIELD(engine::Handle, next_item_to_suck_in, {}, carries_content)                                   \
    RECORD_FIELD(std::string_view, string_content, {}, carries_content)                                       \
    RECORD_FIELD(std::int32_t, amoba_grow_speed, 0, carries_amoeba) /* amoeba growth speed (ticks) */

struct Record {
#define GLEAMHOLLOW_RECORD_MEMBER(type, name, start, carried_by) type name = start;
    GLEAMHOLLOW_RECORD_FIELDS(GLEAMHOLLOW_RECORD_MEMBER)
#undef GLEAMHOLLOW_RECORD_MEMBER
};

// Every object of the game: the engine's part and the record. Aligned to a
// cache line, so that the hot part of every element's record lies in the
// same line as the end of its object header.
struct alignas(64) Thing : engine::Object, Record {};

// The families that a check or a rule section of the tick's visit looks at.
inline constexpr FamilySet families_the_tick_visits = {"amoba", "bomb",   "container", "enemy",  "exit_closed", "floater",
                                                       "gem",   "machine", "nut",      "player", "rock",        "unpackme"};

// Whether the tick's visit can do anything with an element. Most cells hold
// earth, steel, walls or nothing: no check and no section concerns them.
inline bool concerns_the_tick(const Record& e) {
    return e.hateamoba == 1 || e.pushable > 0 || e.pushabley > 0 || families_the_tick_visits.contains(e.typus);
}

// What the grid keeps beside each cell about the element it took, so that the
// tick can pass over cells and judge resting matter's surroundings without
// reading the elements themselves. A cell that holds no living element has
// none of these.
enum CellTrait : std::uint8_t {
    cell_holds = 1u << 0,          // a living element
    cell_concerns_tick = 1u << 1,  // concerns_the_tick
    cell_empty = 1u << 2,          // family "empty"
    cell_container = 1u << 3,      // family "container"
    cell_roundish = 1u << 4,       // roundish 1
    cell_heavy = 1u << 5,          // family "gem", "rock", "bomb" or "nut"
    cell_amoeba = 1u << 6,         // family "amoba" (the tick fetches its colour early)
};

inline constexpr FamilySet heavy_families = {"gem", "rock", "bomb", "nut"};

inline std::uint8_t cell_traits_of(const Record& e) {
    std::uint8_t t = cell_holds;
    if (concerns_the_tick(e)) t |= cell_concerns_tick;
    if (e.typus == "empty") t |= cell_empty;
    if (e.typus == "container") t |= cell_container;
    if (e.roundish == 1) t |= cell_roundish;
    if (heavy_families.contains(e.typus)) t |= cell_heavy;
    if (e.typus == "amoba") t |= cell_amoeba;
    return t;
}

// What a grid cell holds: the address of its element beside the element's
// handle. Element storage is never handed back to the system while a game
// lives, so the address can always be read, and the handle tells a removed
// element (or a later one in the same place) from the one the cell took.
struct GridCell {
    Thing* thing = nullptr;
    engine::Handle handle;
    Thing* get() const { return thing && thing->alive && thing->handle == handle ? thing : nullptr; }
};

// The scene objects that stand in no grid cell (the level controller,
// buttons, hints, pads, the touch controller) are made as SceneThings, with
// the fields below; grid elements are plain Things and carry none of them.
struct SceneThing : Thing {
    std::string hint_text;   // hints and labels placed in a scene
    std::int32_t level_no = 0;
    // The campaign's objects (level tiles, buttons, hints, text effects);
    // scene_fields.h names them for the scene files and the dump.
    std::string hint_text2, hint_text3, var_display_text, fxtext;
    std::int32_t stars = 0, level_unlocked = 0, level_stars_needed4unlock = 999;
    std::int32_t star1 = 0, star2 = 0, star3 = 0, show_name = 0, save_asap = 0;
    std::int32_t var_room_ID = 1, my_goto_room = 1, really_delete = 0;
    std::int32_t dx = 0, dy = 0, startwobble = 0;
    float init_pcx = 0, init_pcy = 0, init_rw = 0, init_rh = 0, init_xscale = 1, init_yscale = 1;
    float init_scale = 1, xx = 0, yy = 0;
    // The touch controller's swipe: the anchor and the latest snapped
    // pointer position, -1 while no swipe is under way.
    std::int32_t my_swipe_pos_x = -1, my_swipe_pos_y = -1;
    std::int32_t my_swipe_pos_new_x = -1, my_swipe_pos_new_y = -1;
    std::int32_t showme = 0;  // the touch marker is shown
    // Teleporters (overlays, made as scene objects): the partner, a null
    // handle meaning the teleporter itself while unlinked; the rest counter
    // (their own `dirty`), lowered only by the teleporter's own runs and not
    // by the tick's commit pass; and the frame of the last exchange, for
    // the flash it shows.
    engine::Handle TP_linked;
    std::int32_t TP_dirty = 0;
    std::int64_t TP_exchanged_frame = -1;
};

}  // namespace game
