// The pictures the rules switch an element to, beside its kind's own: a
// magic wall running and used up, a lever thrown either way, dynamite
// burning and at its last moment. Each is named once, in the list below;
// the rules set an element's picture to these constants, and the game
// checks when it is built that every one of them is among its pictures, so
// that a misspelt name stops the game's building instead of drawing nothing.
#pragma once

#include <array>
#include <string_view>

namespace game {

// PICTURE(constant, picture name)
#define GLEAMHOLLOW_RULE_PICTURES(PICTURE)                                                          \
    PICTURE(magic_wall_running_picture, "wall_magic") PICTURE(magic_wall_used_picture, "magic_wall_off") \
    PICTURE(lever_off_picture, "lever_up") PICTURE(lever_on_picture, "lever_down")                      \
    PICTURE(lit_dynamite_picture, "dynamite_lit")                                                       \
    PICTURE(dynamite_last_moment_picture, "dynamit_before_explosion")

#define GLEAMHOLLOW_RULE_PICTURE_CONSTANT(constant, name) inline constexpr std::string_view constant = name;
GLEAMHOLLOW_RULE_PICTURES(GLEAMHOLLOW_RULE_PICTURE_CONSTANT)
#undef GLEAMHOLLOW_RULE_PICTURE_CONSTANT

inline constexpr std::array rule_pictures = {
#define GLEAMHOLLOW_RULE_PICTURE_NAME(constant, name) constant,
    GLEAMHOLLOW_RULE_PICTURES(GLEAMHOLLOW_RULE_PICTURE_NAME)
#undef GLEAMHOLLOW_RULE_PICTURE_NAME
};

}  // namespace game
