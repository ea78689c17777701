// Editor test runs: a tiny level scene booted through the runner's own set-up
// (roster, scene file, data folder) and driven by an input script in frame
// numbers, as the headless runner feeds it. Questions the game asks are
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/runner.h"
#include "session/game.h"
#include "editor/editor.h"
#include "editor/state.h"
#include "support/fixture.h"

namespace editor_run {

// A folder of each test's own: CTest runs tests in parallel processes.
inline std::filesystem::path work_dir() { return fixture::scratch_dir("editor"); }

// The clicks and drags the tests use, as script lines starting at frame f.
inline std::string click(int f, int x, int y) {
    return std::to_string(f) + " pointer " + std::to_string(x) + " " + std::to_string(y) + "\n" + std::to_string(f + 1) +
           " button_down left\n" + std::to_string(f + 2) + " button_up left\n";
}

class AnsweringServices : public engine::Services {
public:
    bool answer = true;
    int asked = 0;
    std::string os = "linux";
    bool ask(std::string_view) override {
        ++asked;
        return answer;
    }
    std::string os_name() override { return os; }
};

class Level {
public:
    // The scene text of a level (its name becomes a level scene of the roster).
    explicit Level(const std::string& scene_text) : dir_(work_dir()) {
        const auto file = dir_ / "edited.scene";
        std::ofstream(file) << scene_text;
        app::Options options;
        options.scene = file.string();
        options.data_dir = dir_.string();
        app::Setup setup = app::set_up_game(options);
        EXPECT_TRUE(setup.error.empty()) << setup.error;
        game_ = std::move(setup.game);
        game_->set_services(&services);
        game_->start(0);
        frames(1);  // the start scene hands over to the level
    }
    ~Level() { if (game_) game_->set_services(nullptr); }

    game::Game& game() { return *game_; }
    game::Game* operator->() { return game_.get(); }
    const std::filesystem::path& dir() const { return dir_; }

    // Script lines "N EVENT ..." count frames from now (0: the next frame).
    void play(const std::string& script, std::int64_t until = -1) {
        app::InputScript parsed;
        const std::string error = app::parse_input_script(script, "script", parsed);
        ASSERT_TRUE(error.empty()) << error;
        std::multimap<std::int64_t, engine::InputEvent> due;
        std::int64_t last = 0;
        for (const app::ScriptEvent& e : parsed.events) {
            due.emplace(e.frame, e.event);
            last = std::max(last, e.frame);
        }
        if (until < 0) until = last + 1;
        engine::NullCanvas canvas;
        for (std::int64_t f = 0; f < until; ++f) {
            std::vector<engine::InputEvent> events;
            auto range = due.equal_range(f);
            for (auto it = range.first; it != range.second; ++it) events.push_back(it->second);
            game_->run_frame(events, canvas);
        }
    }
    void frames(std::int64_t n) { play("", n); }

    // Every cell's kind, column by column, border included.
    std::vector<std::string> grid_kinds() const {
        std::vector<std::string> kinds;
        for (int c = 0; c < game_->maxdx; ++c)
            for (int row = 0; row < game_->maxdy; ++row) kinds.push_back(kind_at(c, row));
        return kinds;
    }
    std::string kind_at(int c, int r) const {
        const game::Thing* t = game_->cell(c, r);
        return t ? std::string(t->kind->name) : "(none)";
    }
    std::size_t count(std::string_view kind) const { return game_->count_of(game_->kind_ref(kind)); }

    // A click (pointer, press, release in three frames) at the middle of the
    // first object of a kind, shifted by dx pixels.
    void click_on(std::string_view kind, int dx = 0) {
        for (engine::Object* o : game_->objects_of(game_->kind_ref(kind))) {
            if (!o->alive) continue;
            const auto area = game_->drawn_area(*o);
            play(click(0, static_cast<int>(area.x + area.w / 2) + dx, static_cast<int>(area.y + area.h / 2)));
            return;
        }
        ADD_FAILURE() << "no " << kind << " to click";
    }

    AnsweringServices services;

private:
    std::filesystem::path dir_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace editor_run
