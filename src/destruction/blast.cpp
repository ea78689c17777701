// The blast and the three kinds that belong to it: the explosion element a
// bomb leaves behind (it burns its block empty ten frames after it is made),
// the fire shown in every cell a fiery blast reaches and the flash of a
// detonating bomb. Fire and flash are pictures only; the particles that go
// with them come from the engine's own generator, so no effect touches the
// game's random sequence or its state.
#include "destruction/blast.h"

#include <algorithm>

namespace game {

namespace {

constexpr int fire_images = 8;           // images of the fire's animation
constexpr float fire_image_speed = 0.5f;  // so it plays for 16 frames
constexpr int flash_frames = 10;
constexpr int flash_timer = 0;

constexpr engine::Colour fire_colour{255, 150, 30, 255};
constexpr engine::Colour flash_colour{255, 250, 220, 255};
constexpr engine::Colour gem_spark_colour{140, 255, 200, 255};

// The block in the order a blast visits it: for each column offset the cell
// above, then the cell below; then the right and the left neighbour. The
// centre comes last, on its own terms.
constexpr int ring_offsets[8][2] = {{-1, -1}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0}, {-1, 0}};

void show_fire(Cave& g, std::int64_t c, std::int64_t r) {
    g.make(*g.k_fire_fx, static_cast<float>(c * cell_size), static_cast<float>(r * cell_size));
}

// Fire (if any), the occupant's kill timer, the remains in the cell.
void reach(Cave& g, std::int64_t c, std::int64_t r, Thing* occupant, const Thing& dying, const BlastRemains& remains,
           const GameKind& kind) {
    if (remains.fire) show_fire(g, c, r);
    if (occupant && occupant != &dying) g.set_kill_timer(*occupant, 1);
    g.level_at_x_y_replace_with(c, r, kind, dying.owner);
}

// Fire brightens and fades from yellow to red as its animation plays.
void fire_create(engine::World&, engine::Object& o) { o.image_speed = fire_image_speed; }
void fire_step(engine::World&, engine::Object& o) {
    const float played = std::clamp(o.image_index / static_cast<float>(fire_images), 0.0f, 1.0f);
    o.alpha = 1.0f - 0.8f * played;
    o.blend = engine::Colour{255, static_cast<std::uint8_t>(230 - 150 * played), static_cast<std::uint8_t>(90 - 80 * played), 255};
}
void fire_end(engine::World& w, engine::Object& o) { w.remove(o); }

void flash_create(engine::World& w, engine::Object& o) { w.set_timer(o, flash_timer, flash_frames); }
void flash_step(engine::World& w, engine::Object& o) {
    o.alpha = static_cast<float>(w.timer_left(o, flash_timer)) / static_cast<float>(flash_frames);
}
void flash_timer_expired(engine::World& w, engine::Object& o, int) { w.remove(o); }

constexpr SceneKindRow blast_kinds[] = {
    {.kind = {.name = "o_fire_fx", .picture = "o_fire_fx", .create = fire_create, .step = fire_step,
              .animation_end = fire_end}},
    {.kind = {.name = "o_bomb_fx", .picture = "o_bomb_fx", .create = flash_create, .step = flash_step,
              .timer = flash_timer_expired},
     .tile = flash_colour},
};

}  // namespace

void explosion_kill(Cave& g, Thing& explosion) {
    blast(g, explosion, BlastRemains{g.k_empty, g.k_empty, true});
}

void blast(Cave& g, Thing& dying, const BlastRemains& remains) {
    if (g.get(dying.owner)) {
        g.play_sound(Sound::explosion);
        const std::int64_t x = dying.posx, y = dying.posy;
        for (const auto& [dx, dy] : ring_offsets) {
            Thing* e = g.cell(x + dx, y + dy);
            if (e && e != &dying && e->burnable == 1) reach(g, x + dx, y + dy, e, dying, remains, *remains.ring);
        }
        if (dying.burnable == 1 && g.in_grid(x, y)) reach(g, x, y, g.cell(x, y), dying, remains, *remains.centre);
        const float cx = static_cast<float>(x * cell_size + cell_size / 2);
        const float cy = static_cast<float>(y * cell_size + cell_size / 2);
        if (remains.fire) g.particles.burst(engine::ParticleKind::explosion, cx, cy, 2, fire_colour);
        else g.particles.burst(engine::ParticleKind::spark, cx, cy, 1, gem_spark_colour);
    }
    g.remove(dying);
}

void show_bomb_flash(Cave& g, float x, float y) {
    g.make(*g.k_bomb_fx, x, y);
    g.particles.burst(engine::ParticleKind::spark, x + cell_size / 2, y + cell_size / 2, 2, flash_colour);
}

void install_explosions(Cave& g) {
    engine::PictureInfo fire_picture;
    fire_picture.name = "o_fire_fx";
    fire_picture.frames = fire_images;
    fire_picture.placeholder = fire_colour;
    g.pictures.add(fire_picture);
    g.add_scene_kinds(blast_kinds);
}

}  // namespace game
