// What the creature files share. The tick's creature section (rule_creatures,
// movement.cpp) runs one pattern step for a rested creature and then the
// completion every step ends with; the steps of the five ways of moving live
// in patterns.cpp and chaser.cpp. The kill handlers (deaths.cpp) are hooked
// onto the kinds by install.cpp when the game is built.
#pragma once

#include <cstdint>

#include "core/cave.h"
#include "core/tick.h"

namespace game {

// The four directions a creature looks and moves in.
enum class Way : std::uint8_t { up, down, left, right };

struct WayInfo {
    int dx, dy;
    float facing;  // drawing rotation, degrees counterclockwise
};
inline constexpr WayInfo way_info(Way w) {
    switch (w) {
    case Way::up: return {0, -1, 0.0f};
    case Way::down: return {0, 1, 180.0f};
    case Way::left: return {-1, 0, 90.0f};
    case Way::right: return {1, 0, -90.0f};
    }
    return {0, 0, 0.0f};
}

// The neighbour in a direction, as the snapshot read it when the step began.
inline Thing* neighbour(const Visit& v, Way w) {
    switch (w) {
    case Way::up: return v.o_o;
    case Way::down: return v.o_u;
    case Way::left: return v.o_l;
    case Way::right: return v.o_r;
    }
    return nullptr;
}

inline bool has_typus(const Thing* t, Typus typus) { return t && t->typus == typus; }

// Every random choice of a creature: 0 to 3 from the game's one generator.
inline int draw_0_to_3(Cave& g) { return static_cast<int>(g.random.between(0, 3)); }

// A pattern step: it reads the snapshot, sets the creature's pattern, rest
// and facing, and says where it goes (0, 0: it stays). The move itself is
// the completion's.
struct Move {
    int dx = 0, dy = 0;
};
void wall_follower_step(Visit& v, Thing& creature, Move& move);  // patterns 1 to 8
void chaser_step(Visit& v, Thing& creature, Move& move);         // 10, 11
void runner_step(Visit& v, Thing& creature, Move& move);         // 20 to 23
void ghost_step(Visit& v, Thing& creature, Move& move);          // 30
void mole_step(Visit& v, Thing& creature, Move& move);           // 40 to 43

// The element a chaser heads for: the nearest spinning alien wheel, else the
// nearest player; nullptr when there is neither.
const Thing* chaser_target(Cave& g, const Thing& chaser);

// Puts the creature section and the kill handlers into the cave.
void install_creatures(Cave& g);  // install.cpp
void rule_creatures(Visit& v);    // movement.cpp

// Kill handlers.
void bug_kill(Cave& g, Thing& creature);        // bugs and moles: emeralds around a diamond
void fiery_kill(Cave& g, Thing& creature);      // butterflies and aliens: burnt out
void yamyam_kill(Cave& g, Thing& yamyam);       // the block from a content template
void ghost_kill(Cave& g, Thing& ghost);         // gives back what it carries

}  // namespace game
