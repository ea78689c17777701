// The engine's part of every object: identity, kind, position and look,
// countdown timers. Games extend it with their own record by deriving one
// struct for all their objects (see World::allocate_object).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/kind.h"
#include "engine/types.h"

namespace engine {

inline constexpr int timer_count = 12;
inline constexpr std::int32_t timer_off = -1;

constexpr std::array<std::int32_t, timer_count> timers_off() {
    std::array<std::int32_t, timer_count> a{};
    for (auto& t : a) t = timer_off;
    return a;
}

struct Object {
    const Kind* kind = nullptr;
    std::uint64_t seq = 0;  // placement order: lower was made earlier

    float x = 0, y = 0;          // top-left of the drawn area, scene pixels
    float rotation = 0;          // degrees, counterclockwise, about the centre
    float xscale = 1, yscale = 1;
    float alpha = 1;
    float image_index = 0;
    float image_speed = 0;       // frames of animation advanced per frame
    std::string_view picture;    // empty: nothing drawn by default

    // Identity and liveness last: a look-up checks them, and a game that
    // puts its own hot fields right after the header finds them in the same
    // cache line. The header packs to 96 bytes without holes.
    Handle handle;
    // Where the world keeps this object's timers (0: none armed yet). Most
    // objects never arm one, so timers live beside the objects.
    std::uint32_t timer_block = 0;
    Colour blend = white;
    bool alive = true;
    bool active = true;   // false while its family is out of action
    bool dying = false;   // removal step running
    bool visible = true;
    bool persistent = false;
    bool updating = false;  // in the world's set of objects the update phase visits

    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

}  // namespace engine
