// Navigation: the carried on-screen buttons and the two keys at the first,
// a middle and the last scene, the finishing button, the tutorial tiles and
// their hover labels, and the buttons keeping their place relative to each
// scene and their proportions.
#include <gtest/gtest.h>

#include "campaign/campaign.h"
#include "campaign/campaign_run.h"
#include "campaign/recording_canvas.h"
#include "session/game.h"

namespace {

using campaign_test::Campaign;
using campaign_test::fresh_data_dir;

struct Step {
    const char* what;
    int from;
    const char* click;  // a kind to click, or nullptr for the key
    engine::Key key;
    int to;
    std::int64_t level_current;  // after the step; 40 before it
};

TEST(Navigation, ButtonsAndKeysStepThroughTheSceneOrder) {
    using engine::Key;
    const Step steps[] = {
        {"previous at the first scene", 0, "o_prev_room", Key::none, 0, 40},
        {"PageDown at the first scene", 0, nullptr, Key::pagedown, 0, 40},
        {"next at the last scene", 48, "o_next_room", Key::none, 48, 40},
        {"PageUp at the last scene", 48, nullptr, Key::pageup, 48, 40},
        {"next from a level", 3, "o_next_room", Key::none, 4, 0},
        {"previous from a level", 3, "o_prev_room", Key::none, 2, 0},
        {"PageUp from a level", 3, nullptr, Key::pageup, 4, 40},
        {"PageDown from a level", 4, nullptr, Key::pagedown, 3, 40},
        {"the map button", 12, "o_reboot", Key::none, 1, 40},
        {"PageUp on a map, where the buttons are out of action", 1, nullptr, Key::pageup, 1, 40},
    };
    for (const Step& s : steps) {
        Campaign run(fresh_data_dir(), s.from != 0);
        game::Game& g = run.g();
        if (s.from != 0) {
            game::buttons_into_action(g);  // as every way out of a map does
            g.goto_scene(s.from);
            run.frames(1);
        }
        ASSERT_EQ(g.scene_number(), s.from) << s.what;
        // A level no tile on a map has, so that no tile takes it over.
        g.level_current = 40;
        if (s.click) run.click(s.click);
        else run.press_and_release(s.key);
        EXPECT_EQ(g.scene_number(), s.to) << s.what;
        EXPECT_EQ(g.level_current, s.level_current) << s.what;
    }
}

TEST(Navigation, TheWinButtonFinishesALevelWithTheExitStarButNotInEditMode) {
    for (const bool editing : {false, true}) {
        Campaign run(fresh_data_dir());
        game::Game& g = run.g();
        run.click("o_jump_to_level", 17);  // level 0
        ASSERT_EQ(g.scene().name, "dirt_and_emeralds");
        g.game_running = editing ? 0 : 1;
        run.click("o_win_level");
        if (editing) {
            EXPECT_EQ(g.scene().name, "dirt_and_emeralds");
            EXPECT_EQ(g.level_star1, 0);
            continue;
        }
        ASSERT_EQ(g.scene().name, "Overworld1");
        run.frames(1);
        EXPECT_EQ(run.tile(0)->stars, 1);
        EXPECT_EQ(run.tile(0)->star1, 1);
        EXPECT_EQ(g.level_stars_total, 1);
        // Won by the button, not through the exit: no run is kept, so none
        // can stand in the way of a real solve or be replayed.
        for (int star = 1; star <= 3; ++star) EXPECT_FALSE(g.files.exists(game::best_run_file("dirt_and_emeralds", star)));
    }
}

TEST(Navigation, TutorialTilesOpenTheirScenesWithTheButtonsInAction) {
    const std::pair<int, const char*> tutorials[] = {{0, "tutorial_digging_and_rocks"}, {1, "Welcome_to_Gleamhollow"}};
    for (auto [nth, scene] : tutorials) {
        Campaign run(fresh_data_dir());
        game::Game& g = run.g();
        EXPECT_EQ(run.object("o_jump_to_tutorial", nth)->var_display_text, "Tutorial");
        g.level_current = 40;  // no tile's level
        g.level_star2 = 1;
        run.click("o_jump_to_tutorial", nth);
        EXPECT_EQ(g.scene().name, scene);
        EXPECT_EQ(g.level_current, 40);
        EXPECT_EQ(g.level_star2, 1);
        for (const char* button : {"o_reboot", "o_prev_room", "o_next_room", "o_win_level"})
            EXPECT_TRUE(run.object(button)->active) << button;
    }
}

TEST(Navigation, ButtonsKeepTheirPlaceAndSizeRelativeToEachScene) {
    game::Game g;
    const auto scene = [&](int w, int h) {
        engine::SceneDef s;
        s.name = "scene" + std::to_string(g.scenes.size());
        s.width = w;
        s.height = h;
        return s;
    };
    engine::SceneDef first = scene(640, 480);
    engine::PlacedObject button;
    button.kind = g.kind("o_reboot");
    button.x = 320;
    button.y = 240;
    button.fields = {{"xscale", "0.5"}};
    first.placed.push_back(button);
    g.scenes = {first, scene(960, 720), scene(1280, 480), scene(1024, 288), scene(640, 480)};
    g.start(0);
    struct Expect { float x, y, xscale, yscale; };
    // In place by each axis, in size by the lesser ratio: a button keeps its
    // proportions in a wide or a short scene.
    const Expect expected[] = {
        {320, 240, 0.5f, 1}, {480, 360, 0.75f, 1.5f}, {640, 240, 0.5f, 1}, {512, 144, 0.3f, 0.6f}, {320, 240, 0.5f, 1}};
    engine::NullCanvas canvas;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        if (i > 0) {
            g.goto_scene(static_cast<int>(i));
            g.run_frame({}, canvas);
        }
        const auto buttons = g.objects_of(g.kind_ref("o_reboot"));
        ASSERT_EQ(buttons.size(), 1u) << "scene " << i;
        EXPECT_FLOAT_EQ(buttons[0]->x, expected[i].x) << "scene " << i;
        EXPECT_FLOAT_EQ(buttons[0]->y, expected[i].y) << "scene " << i;
        EXPECT_FLOAT_EQ(buttons[0]->xscale, expected[i].xscale) << "scene " << i;
        EXPECT_FLOAT_EQ(buttons[0]->yscale, expected[i].yscale) << "scene " << i;
    }
}

// Over a tutorial tile its hover label names the tutorial it opens, and
// goes when the pointer leaves.
TEST(Navigation, TutorialTilesNameTheirTutorialWhileThePointerIsOverThem) {
    campaign_test::Campaign run(campaign_test::fresh_data_dir());
    game::Game& g = run.g();
    const auto labels = [&] {
        campaign_test::RecordingCanvas canvas;
        g.render(canvas);
        std::vector<std::string> out;
        for (const auto& t : canvas.texts)
            if (t.text.rfind("Tutorial ", 0) == 0 || t.text.rfind("Welcome", 0) == 0) out.push_back(t.text);
        return out;
    };
    EXPECT_TRUE(labels().empty());
    const char* expected[] = {"Tutorial digging and rocks", "Welcome to Gleamhollow"};
    for (int i = 0; i < 2; ++i) {
        const engine::World::Area a = g.drawn_area(*run.object("o_jump_to_tutorial", i));
        run.pointer(static_cast<int>(a.x + a.w / 2), static_cast<int>(a.y + a.h / 2));
        EXPECT_EQ(labels(), std::vector<std::string>{expected[i]}) << i;
    }
    run.pointer(5, 5);
    EXPECT_TRUE(labels().empty());
}

}  // namespace
