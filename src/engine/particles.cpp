// Particle bursts: explosions fling hot debris outwards, sparks are short and
// fast, snow drifts down slowly and lives until it leaves the scene.
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Appends the new particles to those still alive; update moves and expires them. Sizes 0, 1 and 2
// give 8, 16 and 24 particles, snow a single flake whatever the size.
void Particles::burst(ParticleKind kind, float x, float y, int size, Colour colour) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int scale = std::clamp(size, 0, 2) + 1;
    const int count = kind == ParticleKind::snow ? 1 : 8 * scale;
    for (int i = 0; i < count; ++i) {
        // Drawn for snow too, which ignores it; skipping it there would shift the random numbers
        // of later bursts.
        const float angle = unit(rng_) * 6.2831853f;
        // Zeroed, so snow, which sets no gravity, falls at a constant speed.
        Particle p{};
        p.x = x;
        p.y = y;
        p.colour = colour;
        p.kind = kind;
        switch (kind) {
        case ParticleKind::explosion: {
            // From 0.5 to 3 pixels an update times the scale, so up to 9 for a large burst.
            const float speed = (0.5f + unit(rng_) * 2.5f) * static_cast<float>(scale);
            p.vx = std::cos(angle) * speed;
            p.vy = std::sin(angle) * speed;
            p.gravity = 0.05f;
            p.radius = 2.0f + unit(rng_) * 2.0f * static_cast<float>(scale);
            p.max_life = p.life = 20 + static_cast<int>(unit(rng_) * 20.0f);
            break;
        }
        case ParticleKind::spark: {
            const float speed = 2.0f + unit(rng_) * 3.0f;
            p.vx = std::cos(angle) * speed;
            p.vy = std::sin(angle) * speed;
            p.gravity = 0.15f;
            p.radius = 1.0f + static_cast<float>(scale) * 0.5f;
            p.max_life = p.life = 10 + static_cast<int>(unit(rng_) * 10.0f);
            break;
        }
        case ParticleKind::snow:
            p.vx = (unit(rng_) - 0.5f) * 0.6f;
            p.vy = 0.4f + unit(rng_) * 0.6f;
            p.radius = 1.0f + static_cast<float>(scale);
            // Long enough that a flake normally ends by leaving the scene in update, not by age.
            p.max_life = p.life = 100000;
            break;
        }
        particles_.push_back(p);
    }
}

void Particles::update(float scene_height) {
    for (Particle& p : particles_) {
        p.x += p.vx;
        p.y += p.vy;
        p.vy += p.gravity;
        --p.life;
        // The largest flake has a radius of 4, so 8 pixels below the edge it is wholly out of
        // sight; zero life lets the erase below take it.
        if (p.kind == ParticleKind::snow && p.y > scene_height + 8) p.life = 0;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life <= 0; }),
                     particles_.end());
}

void Particles::draw(Canvas& canvas) const {
    for (const Particle& p : particles_) {
        Colour c = p.colour;
        // Fades with the life left, replacing the colour's own alpha: 10 of 20 updates left gives
        // 127. Snow keeps the alpha it was given.
        if (p.kind != ParticleKind::snow)
            c.a = static_cast<std::uint8_t>(255 * p.life / std::max(1, p.max_life));
        canvas.rect(p.x - p.radius, p.y - p.radius, p.radius * 2, p.radius * 2, c, true);
    }
}

}  // namespace engine
