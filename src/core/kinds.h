// Game kinds: the engine's kind descriptor plus what the game keeps per kind,
// above all the prototype record that an element's creation step copies.
// A grid element kind is made from its row of the element catalogue
// (catalogue.h), which gives its values, its handlers and its creation data
// in one place; the other kinds come from small tables of their subsystems.
#pragma once

#include <array>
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

// What an element does at the events of its life, beyond what every element
// does: one slot per event. The base kind's engine handlers run them (the
// engine's own slots of an element kind are those dispatchers, and are not
// set by the kinds themselves).
struct ElementHandlers {
    ThingHandler kill = nullptr;          // its kill timer (timer 11) ran out; none: it is removed
    ThingTimerHandler timer = nullptr;    // one of its other timers ran out
    ThingHandler made = nullptr;          // its creation step, after the values and creation data
    ThingHandler removed = nullptr;       // its removal step
    ThingHandler each_frame = nullptr;    // every frame, before the glide every element has
    ThingHandler end_of_frame = nullptr;  // at the end of every frame
};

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

    ElementHandlers does;
    // What the element leaves in its cell when it goes (a wall what it held,
    // an amoeba its remains), and the drop an amoeba grows with.
    const GameKind* leaves = nullptr;
    const GameKind* grows = nullptr;

    // Placeholder look until there is art: tile colour, a short label and the
    // picture's size. add_kind registers it for the kind's picture.
    engine::Colour tile{128, 128, 128, 255};
    std::string_view label;
    int picture_width = 32, picture_height = 32;
    // The catalogue entry of the kind's own picture, found once when the
    // artwork is in place, so drawing an element looks nothing up.
    const engine::PictureInfo* picture_info = nullptr;
};

// A kind that stands in no grid cell (a button, a level tile, a hint, a pad,
// a blast's picture, an overlay), in one row of a small table of its
// subsystem (Cave::add_scene_kinds). Its handlers are the world's own, set as
// they are; a kind built on the element record (its parent o_levelobject)
// takes the element's steps and names its own in `does`.
struct SceneKindRow {
    engine::Kind kind = {};                    // name, picture, flags and handlers
    std::string_view parent = {};              // by name; empty: none
    engine::Colour tile{128, 128, 128, 255};   // placeholder look until there is art
    std::string_view label = {};
    int picture_width = 32, picture_height = 32;
    std::uint32_t scene_fields = 0;            // groups the dump shows (scene_fields.h)
    ElementHandlers does = {};
    // The families its overlap handler meets, by name (itself among them,
    // if it names its own).
    std::array<std::string_view, 2> meets{};
};

inline const GameKind& game_kind(const engine::Kind& k) { return static_cast<const GameKind&>(k); }
inline GameKind& game_kind_mut(const engine::Kind& k) { return const_cast<GameKind&>(static_cast<const GameKind&>(k)); }

}  // namespace game
