// The game's global values, under the names the rules use. They are fields
// of the one game-state object (Game derives from Globals), never C++ globals.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/types.h"

namespace game {

struct Globals {
    std::int64_t maxdx = 0, maxdy = 0;           // grid size in cells
    std::int64_t emeraldscore = 0;               // gem points still needed before exits open
    std::int64_t emeraldscore_hard = 0;          // gem points still needed for the blue star
    std::int64_t level_time = -1;                // seconds left; -1: no limit
    std::int64_t level_time_hard = 0;            // seconds left for the green star
    std::int64_t loop_direction_x = 1;           // column direction of the last tick
    engine::Handle CPUowner;                     // the level controller
    std::int64_t level_stars_total = 0;
    std::int64_t level_current = 0;
    std::int64_t level_stars_earned = 0;
    std::int64_t level_star1 = 0, level_star2 = 0, level_star3 = 0;
    std::int64_t level_active_overworld_no = 0;
    std::int64_t game_running = 1;
    std::int64_t const_amoba_grow_speed = 5;
    std::int64_t const_default_room_speed = 60;
    std::int64_t const_room_speed = 60;
    std::int64_t player_key_red = 0, player_key_blue = 0, player_key_green = 0;
    std::int64_t player_keys = 0;
    std::int64_t player_dynamite = 0;
    std::int64_t const_magic_wall_time = 60;
    std::int64_t magic_wall_started = 0;
    std::int64_t const_yamyam_content_cycle_max = 0;
    std::int64_t const_yamyam_content_cycle = 0;
};

// The numeric globals by name, for scene settings and the dump.
struct GlobalField {
    std::string_view name;
    std::int64_t Globals::*member;
};
inline constexpr GlobalField global_fields[] = {
    {"maxdx", &Globals::maxdx},
    {"maxdy", &Globals::maxdy},
    {"emeraldscore", &Globals::emeraldscore},
    {"emeraldscore_hard", &Globals::emeraldscore_hard},
    {"level_time", &Globals::level_time},
    {"level_time_hard", &Globals::level_time_hard},
    {"loop_direction_x", &Globals::loop_direction_x},
    {"level_stars_total", &Globals::level_stars_total},
    {"level_current", &Globals::level_current},
    {"level_stars_earned", &Globals::level_stars_earned},
    {"level_star1", &Globals::level_star1},
    {"level_star2", &Globals::level_star2},
    {"level_star3", &Globals::level_star3},
    {"level_active_overworld_no", &Globals::level_active_overworld_no},
    {"game_running", &Globals::game_running},
    {"const_amoba_grow_speed", &Globals::const_amoba_grow_speed},
    {"const_default_room_speed", &Globals::const_default_room_speed},
    {"const_room_speed", &Globals::const_room_speed},
    {"player_key_red", &Globals::player_key_red},
    {"player_key_blue", &Globals::player_key_blue},
    {"player_key_green", &Globals::player_key_green},
    {"player_keys", &Globals::player_keys},
    {"player_dynamite", &Globals::player_dynamite},
    {"const_magic_wall_time", &Globals::const_magic_wall_time},
    {"magic_wall_started", &Globals::magic_wall_started},
    {"const_yamyam_content_cycle_max", &Globals::const_yamyam_content_cycle_max},
    {"const_yamyam_content_cycle", &Globals::const_yamyam_content_cycle},
};

}  // namespace game
