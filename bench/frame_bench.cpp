// One engine frame with 20,000 live objects: timers, updates and drawing into
// a null canvas.
#include <benchmark/benchmark.h>

#include "engine/world.h"

namespace {

struct Mover : engine::Object {
    float vx = 1;
};

class BenchWorld : public engine::World {
protected:
    engine::Object* allocate_object(const engine::Kind&, float, float) override { return new Mover(); }
};

// The cast relies on BenchWorld allocating nothing but Movers.
void mover_step(engine::World&, engine::Object& o) {
    Mover& m = static_cast<Mover&>(o);
    m.x += m.vx;
    // x overshoots by one step before turning: 1001 flips vx to -1, and the next step gives 1000,
    // back in range.
    if (m.x > 1000 || m.x < 0) m.vx = -m.vx;
}

// Re-arms the timer that fired, so the timer load never runs out.
void mover_timer(engine::World& w, engine::Object& o, int timer) { w.set_timer(o, timer, 7); }

void BM_Frame20000Objects(benchmark::State& state) {
    BenchWorld world;
    engine::Kind kind;
    kind.name = "mover";
    kind.picture = "mover";
    kind.step = mover_step;
    kind.timer = mover_timer;
    world.register_kind(kind);
    engine::SceneDef scene;
    scene.name = "bench";
    world.scenes.push_back(scene);
    world.start(0);
    for (int i = 0; i < 20000; ++i) {
        engine::Object* o = world.make(kind, static_cast<float>(i % 1000), static_cast<float>(i / 1000));
        // First delays of 1 to 7 match the re-arm of 7, spreading the expiries over frames; object
        // 13 gets timer 1 with delay 7.
        world.set_timer(*o, i % 12, 1 + i % 7);
    }
    engine::NullCanvas canvas;
    for (auto _ : state) world.run_frame({}, canvas);
    state.counters["objects"] = static_cast<double>(world.live_count());
}
// The goals report finds this benchmark by its exact name; renaming it drops that goal's line.
BENCHMARK(BM_Frame20000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
