// Alien wheels: the player sets a resting wheel spinning by walking against
// it (the player's rule sets the wheel's timer 1). A spinning wheel turns
// 5 degrees every frame and rests again after its alien_wheel_time frames,
// keeping the angle it reached; pressing against it meanwhile neither
// restarts nor lengthens the spin. While any wheel spins, aliens head for a
// spinning wheel instead of the player (the creatures' chaser pattern looks
// for elements of the spinning kind). Each state is a kind of its own; the
// wheel turns between them in place, without a creation step.
#include <cmath>

#include "mechanisms/mechanisms.h"

namespace game {

namespace {

constexpr int start_timer = 1;
constexpr int stop_timer = 2;
constexpr float degrees_per_frame = 5;

}  // namespace

void resting_wheel_timer(Cave& g, Thing& wheel, int timer) {
    if (timer != start_timer) return;
    g.turn_into(wheel, *g.k_spinning_wheel);
    g.play_sound(Sound::wheel);
    g.set_timer(wheel, stop_timer, wheel.alien_wheel_time);
}

void spinning_wheel_timer(Cave& g, Thing& wheel, int timer) {
    if (timer != stop_timer) return;
    g.turn_into(wheel, *g.k_wheel);
}

// The turning (the glide every element has follows it: a wheel only glides
// while it flies into its cell at the scene's start).
void spinning_wheel_turn(Cave&, Thing& wheel) { wheel.rotation = std::fmod(wheel.rotation + degrees_per_frame, 360.0f); }

}  // namespace game
