// The fields of the scene objects that stand in no grid cell (SceneThing),
// by name: the scene files set them and the dump writes them. Each field
// belongs to a group, and a kind names the groups its objects show in the
// dump (GameKind::scene_fields).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/element.h"

namespace game {

enum SceneFieldGroup : std::uint32_t {
    shows_none = 0,
    shows_text = 1u << 0,      // hint_text (captions)
    shows_tile = 1u << 1,      // a level tile's progress and target
    shows_delete = 1u << 2,    // the delete button's confirmation
    shows_button = 1u << 3,    // an on-screen button's place in its first scene
    shows_reboot = 1u << 4,    // my_goto_room
    shows_tutorial = 1u << 5,  // var_room_ID, var_display_text
    shows_hint = 1u << 6,      // the three lines and their offset
    shows_glyph = 1u << 7,     // a text effect glyph
};

struct SceneField {
    std::string_view name;
    std::uint32_t groups;
    std::int32_t SceneThing::*number = nullptr;
    float SceneThing::*real = nullptr;
    std::string SceneThing::*text = nullptr;
};

inline constexpr SceneField scene_fields[] = {
    {"hint_text", shows_text | shows_hint, nullptr, nullptr, &SceneThing::hint_text},
    {"hint_text2", shows_hint, nullptr, nullptr, &SceneThing::hint_text2},
    {"hint_text3", shows_hint, nullptr, nullptr, &SceneThing::hint_text3},
    {"dx", shows_hint, &SceneThing::dx},
    {"dy", shows_hint, &SceneThing::dy},
    {"level_no", shows_tile, &SceneThing::level_no},
    {"stars", shows_tile, &SceneThing::stars},
    {"level_unlocked", shows_tile, &SceneThing::level_unlocked},
    {"level_stars_needed4unlock", shows_tile, &SceneThing::level_stars_needed4unlock},
    {"star1", shows_tile, &SceneThing::star1},
    {"star2", shows_tile, &SceneThing::star2},
    {"star3", shows_tile, &SceneThing::star3},
    {"show_name", shows_tile, &SceneThing::show_name},
    {"save_asap", shows_tile, &SceneThing::save_asap},
    {"var_room_ID", shows_tile | shows_tutorial, &SceneThing::var_room_ID},
    {"var_display_text", shows_tutorial, nullptr, nullptr, &SceneThing::var_display_text},
    {"really_delete", shows_delete, &SceneThing::really_delete},
    {"my_goto_room", shows_reboot, &SceneThing::my_goto_room},
    {"init_pcx", shows_button, nullptr, &SceneThing::init_pcx},
    {"init_pcy", shows_button, nullptr, &SceneThing::init_pcy},
    {"init_rw", shows_button, nullptr, &SceneThing::init_rw},
    {"init_rh", shows_button, nullptr, &SceneThing::init_rh},
    {"init_xscale", shows_button, nullptr, &SceneThing::init_xscale},
    {"init_yscale", shows_button, nullptr, &SceneThing::init_yscale},
    {"fxtext", shows_glyph, nullptr, nullptr, &SceneThing::fxtext},
    {"init_scale", shows_glyph, nullptr, &SceneThing::init_scale},
    {"startwobble", shows_glyph, &SceneThing::startwobble},
    {"xx", shows_glyph, nullptr, &SceneThing::xx},
    {"yy", shows_glyph, nullptr, &SceneThing::yy},
};

inline const SceneField* find_scene_field(std::string_view name) {
    for (const SceneField& f : scene_fields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace game
