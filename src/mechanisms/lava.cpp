// Lava: an overlay over one cell that swallows whatever has entered the cell.
// It runs once between two ticks (the tick arms its timer 0) and only while
// play runs. An element still marked acted is left for a later run, so a
// falling rock is taken at the run right after the tick it fell in. What is
// swallowed is removed at once, without its kill handler: nothing is left
// behind, though its removal step still runs (a removed player restarts the
// level). The cell gets a fresh empty element on behalf of the lava's owner,
// the level controller.
#include <cstdint>

#include "mechanisms/mechanisms.h"

namespace game {

void lava_timer(Cave& g, Thing& lava, int timer) {
    if (timer != 0 || g.game_running != 1) return;
    Thing* e = g.cell(lava.posx, lava.posy);
    if (!e || e->typus == "empty" || g.dirty(*e) != 0) return;
    // A ghost takes what it carries down with it.
    if (e->typus == "enemy" && e->colour == "ghost")
        if (Thing* carried = g.content_of(*e); carried && carried != e) g.remove(*carried);
    g.remove(*e);
    g.level_at_x_y_replace_with(lava.posx, lava.posy, *g.k_empty, lava.owner);
    g.play_sound(Sound::lava);
}

// Lava glows: its tile's colour swings between deep orange and yellow, with a
// warm halo that breathes with it, and its picture flows. Glow and flow move
// on together every `step` frames, so a scene at rest with lava in it
// changes its picture a few times a second rather than every frame.
void lava_draw(engine::World& w, engine::Object& o) {
    engine::Canvas* canvas = w.canvas();
    if (!canvas) return;
    constexpr std::int64_t period = 48, step = 8;
    const std::int64_t phase = w.frame() / step * step % period;
    const std::int64_t up = phase < period / 2 ? phase : period - phase;  // 0 .. period/2
    const auto glow = static_cast<std::uint8_t>(up * 255 / (period / 2));
    canvas->rect(o.x - 3, o.y - 3, cell_size + 6, cell_size + 6,
                 engine::Colour{255, 140, 0, static_cast<std::uint8_t>(40 + glow / 3)}, true);
    engine::PictureDraw p;
    p.name = o.picture;
    if (const engine::PictureInfo* info = w.pictures.find(o.picture); info && info->frames > 1)
        p.image = static_cast<int>(w.frame() / step % info->frames);
    p.x = o.x;
    p.y = o.y;
    p.alpha = o.alpha;
    p.blend = engine::Colour{255, static_cast<std::uint8_t>(110 + glow / 2), static_cast<std::uint8_t>(glow / 5), 255};
    canvas->picture(p);
}

}  // namespace game
