// Scene fixtures.
#include "support/fixture.h"

#include <cctype>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "core/catalogue.h"
#include "core/scene_file.h"

namespace fixture {

std::filesystem::path scratch_dir(std::string_view what, bool emptied) {
    std::string name = "gleamhollow_" + std::string(what);
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("_") + test->test_suite_name() + "_" + test->name();
    // Names of parameterised tests contain slashes, as in Touch/SwipeTest, and each would open a
    // nested folder.
    for (char& c : name)
        if (c == '/') c = '_';
    name += '_';
    name += std::to_string(getpid());
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    if (emptied) std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string as_test_name(std::string_view description) {
    std::string name;
    // isalnum is undefined for most negative values, hence the cast. The text "swipe to 0 -2"
    // becomes swipe_to_0__2.
    for (char ch : description) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

std::string level_text(std::string_view file_name) {
    std::ifstream in(std::filesystem::path(GLEAMHOLLOW_SOURCE_DIR) / "levels" / file_name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game gets two scenes: 0 is the start scene with the controller, 1 the scene under test, to
// which boot_target points. The seed is set before start(), so random numbers drawn from then on
// repeat from run to run.
Scene::Scene(std::string_view scene_text, std::uint64_t seed) : game_(std::make_unique<game::Game>()) {
    game::Game& g = *game_;
    engine::SceneDef start;
    start.name = "INIT_buttons_cpu";
    engine::PlacedObject ctl;
    ctl.kind = g.k_controller;
    start.placed.push_back(ctl);
    start.settings.emplace_back("start_game", "1");
    g.scenes.push_back(start);
    game::SceneParse parsed = game::parse_scene_text(g, scene_text, "fixture");
    if (!parsed.scene) {
        ADD_FAILURE() << parsed.error;
        // An empty scene takes place 1 all the same, so boot_target still has a scene to lead to
        // after the failure is reported.
        engine::SceneDef empty;
        empty.name = "broken";
        g.scenes.push_back(empty);
    } else {
        g.scenes.push_back(*parsed.scene);
    }
    g.boot_target = 1;
    g.random.seed(seed);
    g.start(0);
    frames(1);  // the start scene hands over to the fixture scene
}

void Scene::frames(int n) {
    engine::NullCanvas canvas;
    for (int i = 0; i < n; ++i) {
        std::vector<engine::InputEvent> events;
        // The swap empties the queue, so the first frame gets all queued events in order and the
        // later ones get none. A press and a release queued together act in one frame.
        events.swap(pending_);
        game_->run_frame(events, canvas);
    }
}

void Scene::ticks(int n) {
    const std::int64_t goal = game_->ticks_in_visit + n;
    // The guard turns a game that no longer ticks into a failed test instead of an endless loop.
    // ASSERT_GE returns from ticks() alone, so the calling test runs on.
    for (int guard = 0; guard < 100000 && game_->ticks_in_visit < goal; ++guard) frames(1);
    ASSERT_GE(game_->ticks_in_visit, goal) << "ticks did not run";
}

void Scene::queue(engine::EventType type, engine::Key k) {
    engine::InputEvent e;
    e.type = type;
    e.key = k;
    pending_.push_back(e);
}

void Scene::pointer(int x, int y) {
    engine::InputEvent e;
    e.type = engine::EventType::pointer;
    e.x = x;
    e.y = y;
    pending_.push_back(e);
}

void Scene::button_down(engine::Button b) {
    engine::InputEvent e;
    e.type = engine::EventType::button_down;
    e.button = b;
    pending_.push_back(e);
}

void Scene::button_up(engine::Button b) {
    engine::InputEvent e;
    e.type = engine::EventType::button_up;
    e.button = b;
    pending_.push_back(e);
}

std::string Scene::kind_at(int col, int row) const {
    // Goes through at(), so asking for the kind also wakes the element.
    const game::Thing* t = at(col, row);
    return t ? std::string(t->kind->name) : std::string("(none)");
}

std::vector<std::string> Scene::rows() const {
    std::vector<std::string> out;
    for (std::int64_t r = 0; r < game_->maxdy - 2; ++r) {
        std::string row;
        for (std::int64_t c = 0; c < game_->maxdx - 2; ++c) {
            // Reads the cell without at(), so taking the picture does not wake the elements. The
            // bounds leave out the last two rows and columns: with maxdx 16, columns 0 to 13 are
            // drawn. A cell without an element shows as '!'.
            const game::Thing* t = game_->cell(c, r);
            char ch = '?';
            if (!t) ch = '!';
            else if (t->kind == game_->k_empty) ch = ' ';
            else if (const char legend = game::default_legend_char(t->kind->name)) ch = legend;
            row += ch;
        }
        out.push_back(row);
    }
    return out;
}

std::string Scene::rows_text() const {
    std::string s;
    for (const std::string& r : rows()) s += r + "\n";
    return s;
}

}  // namespace fixture
