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

struct Record {
    // What a visit of the tick reads of an element and of its neighbours
    // comes first, in the 32 bytes that share a cache line with the end of
    // the object header, so a visit touches one line per element. Small
    // counts and cell numbers are 16-bit: scenes hold at most 1024 cells a
    // side.
    Typus typus;                             // family (see typus.h)
    std::uint8_t hateamoba = 0, collectable = 0, roundish = 1, living = 0, explosive = 0;
    std::int16_t die_when_surrounded = 0;    // amoeba: enclosure counter
    std::int16_t posx = -1, posy = -1;       // the element's cell, -1 when not placed
    std::int32_t grow = 0;                   // amoeba: ticks to the next growth attempt
    // The acted mark and wait counter (`dirty`), kept as the count of commit
    // passes at which it is down to 0: read and set it through Game::dirty
    // and Game::set_dirty.
    std::uint32_t dirty_until = 0;
    std::int16_t falling = 0;                // 0 resting, 1 about to fall, n cells fallen + 1
    std::int16_t pushable = 0, pushabley = 0;  // travel given by a sideways / vertical push
    std::int16_t drift = 0, drifty = 0;        // travel still to go (cells, signed)
    std::int16_t pixel_steps = 10;           // frames of glide left
    // Read only when the player is visited, when a blast reaches an element
    // and when a drifting element runs into another.
    std::uint8_t hateplayer = 0, burnable = 0, knockothers = 0;
    // Read only when an alien steps or a gem is taken.
    std::int16_t dirtydelay = 1;             // dirty set after an alien's step
    std::int16_t emeraldvalue = 0;           // gem points when collected
    // Creatures (the player uses oldposx/oldposy too).
    std::int16_t movementpattern = 0, oldposx = 0, oldposy = 0;
    // Machines and alien wheels (the machines' larger count below).
    std::int16_t machine_state = 0, alien_wheel_time = 0;
    // The player.
    std::int16_t try_move_x = 0, try_move_y = 0, move_x = 0, move_y = 0, move_diagonal_laststep = 0;
    std::int32_t distance2lever = 0;         // machines: steps to the driving lever

    std::string_view colour = "nil";         // sub-kind; compared as exact text
    std::int32_t new_x = 0, new_y = 0;       // glide end point, pixels
    std::int32_t old_x = 0, old_y = 0;       // glide start point, pixels
    engine::Handle owner;                    // on whose behalf it stands in the grid
    const engine::Kind* my_type = nullptr;   // kind copies are made from; nullptr: own kind
    // Containers, ice, floaters, ghosts. A null handle in content or
    // next_item_to_suck_in of a kind that carries them means the element itself.
    engine::Handle content, next_item_to_suck_in;
    std::string_view string_content;
    std::int32_t amoba_grow_speed = 0;       // amoeba growth speed (ticks)
};

// Which kind-specific groups of the record a kind carries (for the dump and
// for field settings).
enum Carries : std::uint32_t {
    carries_none = 0,
    carries_content = 1u << 0,     // content, next_item_to_suck_in, string_content
    carries_creature = 1u << 1,    // movementpattern, oldposx, oldposy
    carries_amoeba = 1u << 2,      // die_when_surrounded, grow, amoba_grow_speed
    carries_machine = 1u << 3,     // machine_state, distance2lever
    carries_wheel = 1u << 4,       // alien_wheel_time
    carries_player = 1u << 5,      // intent and grab fields, oldposx, oldposy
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
