// Scene fixtures for rule tests: a tiny scene written in the scene-file
// format, booted as the game boots (start scene, then the scene), and run
// frame by frame or tick by tick. The grid reads back as map rows in the
// default legend, so a test states what it expects as a picture.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/game.h"
#include "engine/types.h"

namespace fixture {

// A folder for the files of the running test, named after `what` and the
// test, apart from every other test and from other runs going on at the same
// time (the process id is part of its name). Emptied first unless a test
// asks again for the folder it is filling.
std::filesystem::path scratch_dir(std::string_view what, bool emptied = true);

// Parameterised tests whose cases carry no name of their own tell them apart
// by describe(case), which their PrintTo prints too: `described` names each
// case by it, as a test name (letters and digits, the rest underscores).
std::string as_test_name(std::string_view description);
inline constexpr auto described = [](const auto& info) { return as_test_name(describe(info.param)); };

// The text of a scene file shipped in levels/ (empty when it cannot be read,
// which the Scene built from it reports).
std::string level_text(std::string_view file_name);

class Scene {
public:
    // The text is a scene file; fails the test (and leaves no game) when it
    // does not parse.
    explicit Scene(std::string_view scene_text, std::uint64_t seed = 1);

    game::Game& game() { return *game_; }
    game::Game* operator->() { return game_.get(); }

    // Runs frames; events queued with the input helpers act in the next one.
    void frames(int n = 1);
    // Runs frames until n more ticks of the current scene visit have completed
    // (the frame of the last one included).
    void ticks(int n = 1);

    void key_down(engine::Key k) { queue(engine::EventType::key_down, k); }
    void key_up(engine::Key k) { queue(engine::EventType::key_up, k); }
    void pointer(int x, int y);
    void button_down(engine::Button b);
    void button_up(engine::Button b);

    // The element of a cell. A test may change it as a rule would, so it is
    // woken as a rule would wake it (waking a resting element changes nothing).
    game::Thing* at(int col, int row) const {
        game::Thing* t = game_->cell(col, row);
        if (t) game_->wake(*t);
        return t;
    }
    std::string kind_at(int col, int row) const;
    // The visible rows 0..maxdy-3 in the default legend: ' ' for o_empty,
    // '?' for kinds without a legend character.
    std::vector<std::string> rows() const;
    std::string rows_text() const;  // rows joined with newlines, for messages

private:
    void queue(engine::EventType type, engine::Key k);
    std::unique_ptr<game::Game> game_;
    std::vector<engine::InputEvent> pending_;
};

}  // namespace fixture
