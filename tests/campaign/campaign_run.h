// The whole game as shipped (the roster read from the levels folder), run in
// the test's own process with its own data folder, and the handful of moves
// the campaign tests make: clicking an object, a key stroke, handing a
// finished level's stars over as the level completion does.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "session/game.h"

namespace campaign_test {

// A data folder of the running test's own, emptied.
std::filesystem::path fresh_data_dir();

class Campaign {
public:
    // Boots at scene 0; go_on false keeps the game in the start scene.
    explicit Campaign(const std::filesystem::path& data_dir, bool go_on = true);
    game::Game& g() { return *game_; }

    void frames(int n = 1);
    // Pointer onto the centre of the nth object of the kind, press in one
    // frame and release in the next.
    void click(std::string_view kind, int nth = 0);
    void press_and_release(engine::Key key);
    // Moves the pointer, in a frame of its own.
    void pointer(int x, int y);
    // What the level completion does on reaching an exit: the star results,
    // then back to the active map, whose first frame is then run.
    void finish_level(bool blue_star, bool green_star);

    game::SceneThing* object(std::string_view kind, int nth = 0);
    game::SceneThing* tile(int level_no);
    std::vector<game::SceneThing*> tiles();

private:
    std::unique_ptr<game::Game> game_;
    std::vector<engine::InputEvent> pending_;
};

}  // namespace campaign_test
