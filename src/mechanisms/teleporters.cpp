// Teleporters: overlays that come in pairs and exchange whatever arrives on
// one of them with whatever stands on the other. Each runs once between two
// ticks (the tick arms its timer 0). A run first lowers the teleporter's own
// rest counter; then an unlinked teleporter links itself with the teleporter
// farthest from it, both ways; a linked one that has recorded nothing yet
// records what stands on its cell; and a linked one that finds something new
// on its cell, with both sides rested and the arrival no longer marked
// acted, swaps the arrival with what stands on the partner. Each side then
// remembers what it holds, so nothing is sent straight back, and both rest
// for two runs.
//
// The rest counter is the teleporter's own: the tick's commit pass lowers the
// acted marks of grid elements, not this one.
#include <cstdint>

#include "engine/particles.h"
#include "mechanisms/mechanisms.h"

namespace game {

namespace {

constexpr std::int32_t rest_runs = 2;
constexpr std::int64_t flash_frames = 20;

bool unlinked(const SceneThing& tp) { return tp.TP_linked.is_null() || tp.TP_linked == tp.handle; }
bool nothing_recorded(const SceneThing& tp) { return tp.content.is_null() || tp.content == tp.handle; }

// Squared pixel distance, in whole numbers.
std::int64_t distance2(const engine::Object& a, const engine::Object& b) {
    const auto dx = static_cast<std::int64_t>(a.x) - static_cast<std::int64_t>(b.x);
    const auto dy = static_cast<std::int64_t>(a.y) - static_cast<std::int64_t>(b.y);
    return dx * dx + dy * dy;
}

// The teleporter in action farthest from tp (tp itself when it is alone);
// of several equally far, the one placed first.
SceneThing* farthest_teleporter(Cave& g, SceneThing& tp) {
    SceneThing* best = nullptr;
    std::int64_t best_d = -1;
    for (engine::Object* o : g.objects_of(*g.k_teleporter)) {
        if (!o->alive || !o->active) continue;
        const std::int64_t d = distance2(*o, tp);
        if (d > best_d) {
            best_d = d;
            best = &teleporter_of(static_cast<Thing&>(*o));
        }
    }
    return best;
}

// E leaves the cell it stands in for (c, r), gliding there from the pixel
// point (from_x, from_y), and counts as acted.
void send(Cave& g, Thing& e, std::int64_t c, std::int64_t r, const engine::Object& from) {
    g.set_cell(c, r, e);
    e.old_x = static_cast<std::int32_t>(from.x);
    e.old_y = static_cast<std::int32_t>(from.y);
    e.new_x = static_cast<std::int32_t>(c * cell_size);
    e.new_y = static_cast<std::int32_t>(r * cell_size);
    e.pixel_steps = 10;
    g.wake(e);
    g.set_dirty(e, 1);
}

void flash(Cave& g, SceneThing& tp) {
    tp.TP_exchanged_frame = g.frame();
    g.particles.burst(engine::ParticleKind::spark, tp.x + cell_size / 2, tp.y + cell_size / 2, 1,
                      engine::Colour{190, 120, 255, 255});
}

void exchange(Cave& g, SceneThing& here, SceneThing& there, Thing& arrival) {
    Thing* standing = g.cell(there.posx, there.posy);
    if (!standing || standing == &arrival) return;
    send(g, arrival, there.posx, there.posy, here);
    send(g, *standing, here.posx, here.posy, there);
    there.content = arrival.handle;
    here.content = standing->handle;
    here.TP_dirty = there.TP_dirty = rest_runs;
    flash(g, here);
    flash(g, there);
    g.play_sound(Sound::teleport);
}

}  // namespace

SceneThing* teleporter_partner(const Cave& g, const SceneThing& tp) {
    if (unlinked(tp)) return nullptr;
    Thing* partner = g.thing(tp.TP_linked);
    return partner ? &teleporter_of(*partner) : nullptr;
}

void teleporter_timer(Cave& g, Thing& t, int timer) {
    if (timer != 0) return;
    SceneThing& tp = teleporter_of(t);
    if (tp.TP_dirty > 0) --tp.TP_dirty;
    SceneThing* partner = teleporter_partner(g, tp);
    // A partner that is gone (turned back into its placeholder) leaves the
    // teleporter unlinked: it looks for a partner again.
    if (!partner) {
        SceneThing* far = farthest_teleporter(g, tp);
        tp.TP_linked = engine::Handle{};
        if (far && far != &tp) {
            tp.TP_linked = far->handle;
            far->TP_linked = tp.handle;
        }
        return;
    }
    Thing* e = g.cell(tp.posx, tp.posy);
    if (!e) return;
    if (nothing_recorded(tp)) {
        tp.content = e->handle;
        return;
    }
    if (tp.TP_dirty == 0 && g.dirty(*e) == 0 && partner->TP_dirty == 0 && tp.content != e->handle)
        exchange(g, tp, *partner, *e);
}

// A teleporter shows a ring: dim grey while it has no partner, a bright
// pulsing double ring once linked, and a white flash fading from the
// exchange. Its tile is half transparent, so what stands on it shows through.
void teleporter_draw(engine::World& w, engine::Object& o) {
    engine::Canvas* canvas = w.canvas();
    if (!canvas) return;
    const Cave& g = static_cast<const Cave&>(w);
    const SceneThing& tp = teleporter_of(static_cast<Thing&>(o));
    engine::PictureDraw p;
    p.name = o.picture;
    p.x = o.x;
    p.y = o.y;
    p.alpha = 0.5f * o.alpha;
    const float cx = o.x + cell_size / 2, cy = o.y + cell_size / 2;
    if (!teleporter_partner(g, tp)) {
        p.blend = engine::Colour{120, 120, 120, 255};
        canvas->picture(p);
        canvas->circle(cx, cy, 12, engine::Colour{140, 140, 140, 255});
        return;
    }
    // The rings swell a pixel at a time and the picture turns, every
    // `step` frames, so that a linked pair at rest does not change the
    // picture every frame.
    constexpr std::int64_t step = 5;
    if (const engine::PictureInfo* info = w.pictures.find(o.picture); info && info->frames > 1)
        p.image = static_cast<int>(w.frame() / step % info->frames);
    canvas->picture(p);
    const std::int64_t pulse = w.frame() / step % 6;
    const float swell = static_cast<float>(pulse < 3 ? pulse : 6 - pulse);  // 0 .. 3
    canvas->circle(cx, cy, 13 + swell, engine::Colour{120, 230, 255, 255});
    canvas->circle(cx, cy, 8 + swell / 2, engine::Colour{220, 120, 255, 255});
    if (tp.TP_exchanged_frame >= 0) {
        const std::int64_t since = w.frame() - tp.TP_exchanged_frame;
        if (since >= 0 && since < flash_frames) {
            const auto a = static_cast<std::uint8_t>(230 * (flash_frames - since) / flash_frames);
            canvas->rect(o.x, o.y, cell_size, cell_size, engine::Colour{255, 255, 255, a}, true);
            canvas->circle(cx, cy, 16 + static_cast<float>(since), engine::Colour{255, 255, 255, a});
        }
    }
}

}  // namespace game
