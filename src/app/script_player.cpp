// ScriptPlayer: frame-numbered and tick-relative script events by frame.
#include "app/script_player.h"

#include <utility>

#include "session/game.h"

namespace app {

// Tick-relative events wait as pointers into the script's own list until release_tick gives them a
// frame; the others are copied into due_ at once.
ScriptPlayer::ScriptPlayer(const InputScript& script) {
    for (const ScriptEvent& e : script.events) {
        if (e.tick_relative) waiting_for_tick_.emplace(e.tick, &e);
        else due_.emplace(e.frame, e.event);
    }
}

void ScriptPlayer::attach(game::Game& g, std::function<void()> after_tick) {
    game_ = &g;
    g.on_tick_completed = [this, after = std::move(after_tick)] {
        release_tick(game_->ticks_in_visit, game_->frame_index() + 1);
        if (after) after();
    };
}

// Each waiting event's frame is an offset from first_frame: with first_frame 100, an event of
// frame 3 falls due in 103. Erasing the range means a later visit reaching the same tick places
// nothing again.
void ScriptPlayer::release_tick(std::int64_t tick, std::int64_t first_frame) {
    auto range = waiting_for_tick_.equal_range(tick);
    for (auto it = range.first; it != range.second; ++it) due_.emplace(first_frame + it->second->frame, it->second->event);
    waiting_for_tick_.erase(range.first, range.second);
}

// Needs attach first, since game_ is null until then.
void ScriptPlayer::events_for_next_frame(std::vector<engine::InputEvent>& out) {
    game::Game& g = *game_;
    const int target = target_scene_ >= 0 ? target_scene_ : g.boot_target;
    if (g.scene_frame() == 0 && g.scene_number() == target) {
        ++target_entries_;
        // Placed before the lookup below, so a tick 0 event with offset 0 still goes out in this
        // frame.
        release_tick(0, g.frame());
    }
    // Only an exact frame match is sent; an event added for a frame already passed stays in due_.
    auto range = due_.equal_range(g.frame());
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    due_.erase(range.first, range.second);
}

}  // namespace app
