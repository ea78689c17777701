// Object kinds as data. A kind is a descriptor with a name, a parent (for
// families that are enumerated or switched off together) and plain handler
// functions; no kind is a C++ class. Handlers left empty are taken from the
// parent when the kind is registered with the world.
#pragma once

#include <array>
#include <string_view>

#include "engine/types.h"

namespace engine {

class World;
struct Object;

using Handler = void (*)(World&, Object&);
using TimerHandler = void (*)(World&, Object&, int timer);
using PointerHandler = void (*)(World&, Object&, Button);
using KeyHandler = void (*)(World&, Object&, Key, bool pressed);
using OverlapHandler = void (*)(World&, Object& self, Object& other);

struct Kind {
    std::string_view name = {};
    const Kind* parent = nullptr;
    std::string_view picture = {};  // default picture; empty: nothing drawn by default
    bool persistent = false;    // objects of this kind survive scene changes
    // Objects of this kind go on while the world is paused (menus): they
    // take input and update; everything else only draws.
    bool while_paused = false;
    // The key handler hears keys as typed, before the key bindings (menus
    // steered by the arrows and Enter whatever the bindings are).
    bool keys_as_typed = false;

    Handler create = nullptr;        // creation step, when made by the world
    Handler destroy = nullptr;       // removal step
    Handler step = nullptr;          // per-frame update
    Handler end_step = nullptr;      // end-of-frame update
    Handler draw = nullptr;          // world layer; empty: the picture is drawn
    Handler draw_screen = nullptr;   // screen layer (head-up display, buttons)
    Handler scene_start = nullptr;   // for persistent objects, at every scene entry
    Handler animation_end = nullptr;
    TimerHandler timer = nullptr;    // any of timers 0..11 expired
    PointerHandler pointer_pressed = nullptr;   // over the object
    PointerHandler pointer_held = nullptr;      // over the object, every frame held
    PointerHandler pointer_released = nullptr;  // over the object
    Handler pointer_entered = nullptr;
    Handler pointer_left = nullptr;
    PointerHandler global_pressed = nullptr;    // anywhere
    PointerHandler global_released = nullptr;  // anywhere
    KeyHandler key = nullptr;                   // any key pressed or released
    OverlapHandler overlap = nullptr;           // drawn areas touch
    // Whether the per-frame update of an object (step and animation) would
    // change nothing now and in every later frame until something else
    // changes the object. Such an object is left out of the update phase
    // until World::wake. Empty: the kind's objects are updated every frame.
    bool (*rests)(const Object&) = nullptr;
    // The families (kinds with their descendants) overlap is tested against;
    // none: the kind meets nothing.
    std::array<const Kind*, 2> overlap_families{};

    // Filled in by World::register_kind.
    int id = -1;
    int depth = 0;  // number of ancestors

    bool is_a(const Kind& other) const {
        for (const Kind* k = this; k; k = k->parent)
            if (k == &other) return true;
        return false;
    }
};

}  // namespace engine
