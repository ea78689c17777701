// Playing an input script into a running game: the headless runner feeds it
// frame by frame, and the play window can too (a scripted play for
// measuring the window). Tick-relative events are placed when their tick
// of the target scene's visit completes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/input_script.h"

namespace game { class Game; }

namespace app {

class ScriptPlayer {
public:
    // The script must outlive the player.
    explicit ScriptPlayer(const InputScript& script);

    // Takes over the game's tick-completed hook; after_tick (may be empty)
    // runs after each completed tick, once its events are placed. The game
    // must outlive the player's use.
    void attach(game::Game& g, std::function<void()> after_tick = {});
    // Called before each frame: appends the events due in it.
    void events_for_next_frame(std::vector<engine::InputEvent>& out);
    // How often the target scene has been entered so far.
    int target_entries() const { return target_entries_; }
    // The scene whose entries start the tick-relative events: the game's
    // boot target unless set (a run that opens the scene from its map).
    void set_target_scene(int scene) { target_scene_ = scene; }
    // Adds an event of the runner's own (a click on a map tile) to a frame.
    void add_event(std::int64_t frame, const engine::InputEvent& e) { due_.emplace(frame, e); }

private:
    void release_tick(std::int64_t tick, std::int64_t first_frame);

    game::Game* game_ = nullptr;
    std::multimap<std::int64_t, engine::InputEvent> due_;
    std::multimap<std::int64_t, const ScriptEvent*> waiting_for_tick_;
    int target_entries_ = 0;
    int target_scene_ = -1;
};

}  // namespace app
