// The game's global values, under the names the rules use. They are fields
// of the one game-state object (Cave derives from Globals), never C++ globals.
//
// The numeric globals are written once, in the list below, and everything
// that needs them by name (the dump, the state hash, a recorded run's start,
// scene settings) goes over the name table made from the same list, so a
// global cannot be missing from one of them. The list's order is the order
// in which the state hash takes them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/types.h"

namespace game {

// GLOBAL(name, value at game start)
#define GLEAMHOLLOW_GLOBALS(GLOBAL)                                                                        \
    GLOBAL(maxdx, 0)                          /* grid size in cells */                                     \
    GLOBAL(maxdy, 0)                                                                                       \
    GLOBAL(emeraldscore, 0)                   /* gem points still needed before exits open */              \
    GLOBAL(emeraldscore_hard, 0)              /* gem points still needed for the blue star */              \
    GLOBAL(level_time, -1)                    /* seconds left; -1: no limit */                             \
    GLOBAL(level_time_hard, 0)                /* seconds left for the green star */                        \
    GLOBAL(loop_direction_x, 1)               /* column direction of the last tick */                      \
    GLOBAL(level_stars_total, 0)                                                                           \
    GLOBAL(level_current, 0)                                                                               \
    GLOBAL(level_stars_earned, 0)                                                                          \
    GLOBAL(level_star1, 0)                                                                                 \
    GLOBAL(level_star2, 0)                                                                                 \
    GLOBAL(level_star3, 0)                                                                                 \
    GLOBAL(level_active_overworld_no, 0)                                                                   \
    GLOBAL(game_running, 1)                                                                                \
    GLOBAL(const_amoba_grow_speed, 5)                                                                      \
    GLOBAL(const_default_room_speed, 60)                                                                   \
    GLOBAL(const_room_speed, 60)                                                                           \
    GLOBAL(player_key_red, 0)                                                                              \
    GLOBAL(player_key_blue, 0)                                                                             \
    GLOBAL(player_key_green, 0)                                                                            \
    GLOBAL(player_keys, 0)                                                                                 \
    GLOBAL(player_dynamite, 0)                                                                             \
    GLOBAL(const_magic_wall_time, 60)                                                                      \
    GLOBAL(magic_wall_started, 0)                                                                          \
    GLOBAL(const_yamyam_content_cycle_max, 0)                                                              \
    GLOBAL(const_yamyam_content_cycle, 0)

struct Globals {
#define GLEAMHOLLOW_GLOBAL_MEMBER(name, start) std::int64_t name = start;
    GLEAMHOLLOW_GLOBALS(GLEAMHOLLOW_GLOBAL_MEMBER)
#undef GLEAMHOLLOW_GLOBAL_MEMBER
    engine::Handle CPUowner;  // the level controller
};

// The numeric globals by name.
struct GlobalField {
    std::string_view name;
    std::int64_t Globals::*member;
};
inline constexpr GlobalField global_fields[] = {
#define GLEAMHOLLOW_GLOBAL_FIELD(name, start) {#name, &Globals::name},
    GLEAMHOLLOW_GLOBALS(GLEAMHOLLOW_GLOBAL_FIELD)
#undef GLEAMHOLLOW_GLOBAL_FIELD
};

}  // namespace game
