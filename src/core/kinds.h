// Game kinds: the engine's kind descriptor plus what the game keeps per kind,
// above all the prototype record that an element's creation step copies.
// The values come from the catalogue table (catalogue.cpp); subsystems hook
// their handlers onto kinds by name when the game is built (install_*).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/element.h"
#include "engine/kind.h"
#include "engine/pictures.h"
#include "engine/types.h"

namespace game {

class Cave;

using ThingHandler = void (*)(Cave&, Thing&);
using ThingTimerHandler = void (*)(Cave&, Thing&, int timer);

struct GameKind : engine::Kind {
    bool element = false;           // a grid element, built on o_levelobject
    bool own_record = false;        // sets a full record of its own (o_coin)
    std::uint32_t carries = carries_none;
    Record prototype;               // the record after the kind's creation step
    const GameKind* content_kind = nullptr;  // a new element of this kind becomes content at creation
    std::uint32_t creation_timer1 = 0;       // timer 1 at creation, frames (0: none)
    std::uint32_t creation_kill_frames = 0;  // kill timer at creation, frames
    bool creation_kill_seconds = false;      // creation_kill_frames counts seconds of frame rate
    bool takes_amoeba_speed = false;         // grow speed and countdown from const_amoba_grow_speed
    std::uint32_t scene_fields = 0;          // groups of scene-object fields the dump shows (scene_fields.h)

    // Behaviour, hooked on by the subsystems.
    ThingHandler kill = nullptr;              // kill handler (timer 11); nullptr: removed
    ThingTimerHandler on_timer = nullptr;     // timers other than the kill timer
    ThingHandler on_create = nullptr;         // creation step beyond the values
    ThingHandler on_remove = nullptr;         // removal step
    ThingHandler on_step = nullptr;           // per-frame step replacing the glide

    // Placeholder look until there is art: tile colour, a short label and the
    // picture's size. add_kind registers it for the kind's picture.
    engine::Colour tile{128, 128, 128, 255};
    std::string_view label;
    int picture_width = 32, picture_height = 32;
    // The catalogue entry of the kind's own picture, found once when the
    // artwork is in place, so drawing an element looks nothing up.
    const engine::PictureInfo* picture_info = nullptr;
};

inline const GameKind& game_kind(const engine::Kind& k) { return static_cast<const GameKind&>(k); }
inline GameKind& game_kind_mut(const engine::Kind& k) { return const_cast<GameKind&>(static_cast<const GameKind&>(k)); }

}  // namespace game
