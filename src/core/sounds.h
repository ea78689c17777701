// The game's sound effects, each named once in the list below. The rules
// and the parts around play name an effect by its constant
// (`g.play_sound(Sound::dig)`), so a misspelt one does not build; the
// artwork synthesises an effect for every name of the list and for nothing
// else (art/sounds.cpp), which a test holds it to. What the world records
// and the platform plays is the effect's name from the same list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

#define GLEAMHOLLOW_SOUNDS(SOUND)                                                                   \
    SOUND(dig) SOUND(gem_emerald) SOUND(gem_diamond) SOUND(gem_rubin) SOUND(gem_saphire) SOUND(push) \
    SOUND(rock_land) SOUND(gem_land) SOUND(break_nut) SOUND(door_open) SOUND(key) SOUND(coin)         \
    SOUND(pickup) SOUND(exit_open) SOUND(exit_reached) SOUND(die) SOUND(explosion)                    \
    SOUND(dynamite_lit) SOUND(amoba_grow) SOUND(machine) SOUND(teleport) SOUND(wheel) SOUND(lava)     \
    SOUND(unlock) SOUND(click) SOUND(menu_move) SOUND(menu_take) SOUND(menu_back) SOUND(no)           \
    SOUND(time_tick) SOUND(time_tick_last)

enum class Sound : std::uint8_t {
#define GLEAMHOLLOW_SOUND_CONSTANT(name) name,
    GLEAMHOLLOW_SOUNDS(GLEAMHOLLOW_SOUND_CONSTANT)
#undef GLEAMHOLLOW_SOUND_CONSTANT
};

inline constexpr std::array sound_names = {
#define GLEAMHOLLOW_SOUND_NAME(name) std::string_view(#name),
    GLEAMHOLLOW_SOUNDS(GLEAMHOLLOW_SOUND_NAME)
#undef GLEAMHOLLOW_SOUND_NAME
};

inline constexpr std::size_t sound_count = sound_names.size();

constexpr std::string_view sound_name(Sound s) { return sound_names[static_cast<std::size_t>(s)]; }

}  // namespace game
