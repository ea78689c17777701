// Square levels built in code for the benchmarks: a start scene holding the
// level controller, then one level of size x size cells whose placed elements
// a function chooses cell by cell.
#pragma once

#include <functional>
#include <memory>

#include "session/game.h"

namespace bench_levels {

// kind_at(c, r) names the kind placed in cell (c, r), or nullptr for none.
// The game is built but not started.
inline std::unique_ptr<game::Game> square_level(int size, const char* name,
                                                const std::function<const char*(int c, int r)>& kind_at) {
    auto g = std::make_unique<game::Game>();
    engine::SceneDef start;
    start.name = "start";
    engine::PlacedObject ctl;
    ctl.kind = g->k_controller;
    start.placed.push_back(ctl);
    engine::SceneDef level;
    level.name = name;
    level.width = (size - 2) * game::cell_size;
    level.height = (size - 2) * game::cell_size;
    for (int c = 0; c < size; ++c) {
        for (int r = 0; r < size; ++r) {
            const char* k = kind_at(c, r);
            if (!k) continue;
            engine::PlacedObject p;
            p.kind = g->kind(k);
            p.x = static_cast<float>(c * game::cell_size);
            p.y = static_cast<float>(r * game::cell_size);
            level.placed.push_back(p);
        }
    }
    g->scenes.push_back(start);
    g->scenes.push_back(level);
    g->boot_target = 1;
    return g;
}

// Starts the game and enters the level: the fill has run after this.
inline void enter(game::Game& g) {
    g.start(0);
    g.goto_scene(1);
    engine::NullCanvas canvas;
    g.run_frame({}, canvas);
}

// The frames a level in play runs between two ticks, without their drawing:
// kill timers fire and what they retire leaves. The tick the controller
// arms falls after them, so none runs here.
inline void frames_between_ticks(game::Game& g) {
    for (int i = 0; i < 9; ++i) g.run_unseen_frame({});
}

}  // namespace bench_levels
