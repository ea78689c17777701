// A small particle system of the engine's own: bursts of explosion, spark and
// snow particles that move, fade and are drawn on the world layer. It has its
// own random generator so effects never change the game's random sequence.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/canvas.h"

namespace engine {

enum class ParticleKind : std::uint8_t { explosion, spark, snow };

class Particles {
public:
    // size: 0 small, 1 medium, 2 large.
    void burst(ParticleKind kind, float x, float y, int size, Colour colour);
    void update(float scene_height);
    void draw(Canvas& canvas) const;
    std::size_t count() const { return particles_.size(); }
    void clear() { particles_.clear(); }

private:
    struct Particle {
        float x, y, vx, vy, gravity, radius;
        int life, max_life;
        Colour colour;
        ParticleKind kind;
    };
    std::vector<Particle> particles_;
    std::minstd_rand rng_{12345};
};

}  // namespace engine
