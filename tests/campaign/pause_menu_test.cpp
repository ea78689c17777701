// The pause menu over a level: play and the clock stand still while it is
// open and go on exactly as they would have; its restart is the player's
// own restart; the level card leaves the level's clock alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "campaign/recording_canvas.h"
#include "core/level_hash.h"
#include "player/caves.h"

namespace {

using engine::Key;

const std::string corridor = caves::scene({"#######", "#P    #", "#######"}, "set level_time 30\n");

void tap(fixture::Scene& s, Key k) {
    s.key_down(k);
    s.key_up(k);
    s.frames(1);
}

TEST(PauseMenu, StopsTicksAndTheClockAndPlayGoesOnExactlyAfterIt) {
    fixture::Scene paused(corridor), straight(corridor);
    for (fixture::Scene* s : {&paused, &straight}) {
        caves::settle(*s);
        s->key_down(Key::right);
        s->frames(1);
    }
    tap(paused, Key::escape);  // the menu opens from the next frame
    straight.frames(1);
    ASSERT_TRUE(paused->pause_requested());
    const auto ticks = paused->ticks_in_visit;
    const auto seconds = paused->level_time;
    const auto play_frames = paused->play_frame_index();
    const std::string rows = paused.rows_text();
    paused.frames(200);
    EXPECT_TRUE(paused->paused());
    EXPECT_EQ(paused->ticks_in_visit, ticks);
    EXPECT_EQ(paused->level_time, seconds);
    EXPECT_EQ(paused->play_frame_index(), play_frames);
    EXPECT_EQ(paused.rows_text(), rows);
    // The key let go while paused reaches play in the first frame after it.
    paused.key_up(Key::right);
    paused.frames(1);
    tap(paused, Key::escape);
    straight.key_up(Key::right);
    paused.frames(90);
    straight.frames(90);
    EXPECT_FALSE(paused->paused());
    EXPECT_EQ(paused->ticks_in_visit, straight->ticks_in_visit);
    EXPECT_EQ(paused->level_time, straight->level_time);
    EXPECT_EQ(paused.rows_text(), straight.rows_text());
    EXPECT_EQ(game::level_state_hash(paused.game()), game::level_state_hash(straight.game()));
}

TEST(PauseMenu, RestartFromTheMenuRunsTheLevelSettingsAgain) {
    fixture::Scene s(corridor);
    s.frames(200);
    ASSERT_LT(s->level_time, 30);
    tap(s, Key::escape);
    tap(s, Key::down);   // "Restart level"
    tap(s, Key::enter);  // taken when let go
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 1);
    EXPECT_EQ(s->level_time, 30);
    EXPECT_FALSE(s->paused());
    EXPECT_FALSE(s->pause_requested());
}

engine::InputEvent event(engine::EventType type, Key k = Key::none, bool as_input = false) {
    engine::InputEvent e;
    e.type = type;
    e.key = k;
    e.as_input = as_input;
    return e;
}

// Each way of choosing "Restart level" and taking it, frame by frame.
TEST(PauseMenu, KeysThePointerATapAndAControllerAllWorkInIt) {
    using T = engine::EventType;
    const auto press = [](Key k, bool pad) {
        return std::vector<engine::InputEvent>{event(T::key_down, k, pad), event(T::key_up, k, pad)};
    };
    struct Way {
        const char* name;
        std::function<std::vector<std::vector<engine::InputEvent>>(game::Game&)> frames;
    };
    const Way ways[] = {
        {"arrows and Enter", [&](game::Game&) { return std::vector{press(Key::down, false), press(Key::enter, false)}; }},
        {"arrows and Space", [&](game::Game&) { return std::vector{press(Key::down, false), press(Key::space, false)}; }},
        {"controller", [&](game::Game&) { return std::vector{press(Key::down, true), press(Key::space, true)}; }},
        {"pointer click", [&](game::Game& g) {
             const auto [x, y] = game::menu_line_centre(g, 1);
             engine::InputEvent to = event(T::pointer), down = event(T::button_down), up = event(T::button_up);
             to.x = down.x = up.x = static_cast<int>(x);
             to.y = down.y = up.y = static_cast<int>(y);
             return std::vector<std::vector<engine::InputEvent>>{{to}, {down}, {up}};
         }},
        {"tap", [&](game::Game& g) {  // a touch arrives as a press and a release at one point
             const auto [x, y] = game::menu_line_centre(g, 1);
             engine::InputEvent down = event(T::button_down), up = event(T::button_up);
             down.x = up.x = static_cast<int>(x);
             down.y = up.y = static_cast<int>(y);
             return std::vector<std::vector<engine::InputEvent>>{{down, up}};
         }},
    };
    const std::string tall = caves::scene({"#######", "#P    #", "#     #", "#     #", "#     #", "#######"}, "set level_time 30\n");
    for (const Way& way : ways) {
        fixture::Scene s(tall);
        s.frames(100);
        tap(s, Key::escape);
        s.frames(1);
        ASSERT_TRUE(s->paused()) << way.name;
        for (const auto& frame : way.frames(s.game())) s->run_unseen_frame(frame);
        s.frames(1);
        EXPECT_EQ(s->scene_restarts(), 1) << way.name;
        EXPECT_FALSE(s->paused()) << way.name;
    }
}

TEST(PauseMenu, ArrowsWorkInTheMenuWhateverTheArrowsAreBoundTo) {
    fixture::Scene s(corridor);
    game::Settings rebound = game::default_settings();
    rebound.keys[2] = {"i"};  // up
    rebound.keys[3] = {"k"};  // down
    s->set_key_bindings(game::key_bindings_of(rebound));
    s.frames(200);
    tap(s, Key::escape);
    tap(s, Key::down);
    tap(s, Key::enter);
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 1);
}

// On a level map Escape asks whether to quit, on "Stay": a reflexive Enter
// keeps the game; quitting takes a deliberate choice.
TEST(QuitQuestion, StartsOnStaySoThatEnterKeepsTheGame) {
    fixture::Scene map("scene m\nsize 6 3\nset enter_level_map 1\nmap\n######\n#    #\n######\nend\n");
    map.frames(2);
    tap(map, Key::escape);
    ASSERT_EQ(map->menu.page, game::PauseMenu::Page::quit);
    EXPECT_EQ(game::menu_lines(map.game())[static_cast<std::size_t>(map->menu.choice)], "Stay");
    tap(map, Key::enter);
    EXPECT_FALSE(map->quit_requested());
    EXPECT_EQ(map->menu.page, game::PauseMenu::Page::closed);
    tap(map, Key::escape);
    tap(map, Key::up);
    tap(map, Key::enter);
    EXPECT_TRUE(map->quit_requested());
}

TEST(LevelCard, ShowsOverTheFirstFramesWithoutHoldingTheClock) {
    fixture::Scene carded(corridor), dismissed(corridor);
    tap(dismissed, Key::f2);  // any key takes the card away
    carded.frames(1);
    EXPECT_GE(carded->card.until, 0);
    EXPECT_EQ(dismissed->card.until, -1);
    ASSERT_FALSE(carded->card.lines.empty());
    EXPECT_NE(carded->card.lines[0].find(carded->scene().name), std::string::npos);
    carded.frames(150);
    dismissed.frames(150);
    EXPECT_EQ(carded->card.until, -1);  // gone after two seconds
    EXPECT_EQ(carded->ticks_in_visit, dismissed->ticks_in_visit);
    EXPECT_EQ(carded->level_time, dismissed->level_time);
}

// The card's words: the title (the name where there is none) and each
// target as a player reads it; a target of 0 is met by leaving.
TEST(LevelCard, NamesTheTitleAndEachTargetInWords) {
    struct Case {
        std::string extra;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"title \"Long Corridor\"\nset emeraldscore 5\nset emeraldscore_hard 0\nset level_time 30\n",
         {"Long Corridor", "Exit: 5 gem points    Blue star: with the exit", "Green star: none in this level    Time: 30 seconds"}},
        {"set emeraldscore 0\nset emeraldscore_hard 9\nset level_time -1\nset level_time_hard 12\n",
         {": t", "Exit: open from the start    Blue star: 9 gem points", "Green star: within 12 seconds    No time limit"}},
    };
    for (const Case& c : cases) {
        std::string text = caves::scene({"#######", "#P    #", "#######"}, c.extra);
        fixture::Scene s(text);
        const auto& lines = s->card.lines;
        ASSERT_EQ(lines.size(), 3u) << c.extra;
        EXPECT_TRUE(lines[0].ends_with(c.lines[0])) << lines[0];
        EXPECT_EQ(lines[1], c.lines[1]);
        EXPECT_EQ(lines[2], c.lines[2]);
    }
}

// The card is a band over the edge of the field that hides the least play:
// the steel rows over a cave, not the cave below them; with steel at both
// edges, the edge away from the player.
TEST(LevelCard, StandsOverTheEdgeThatHidesTheLeastPlay) {
    const std::string steel(10, '#'), cave = "#........#";
    struct Case {
        std::vector<std::string> rows;
        bool top;
    };
    const Case cases[] = {
        {{steel, steel, steel, cave, cave, "#P......E#", cave, cave, cave, steel}, true},
        {{steel, "#P......E#", cave, cave, cave, cave, steel, steel, steel, steel}, false},
        {{steel, steel, steel, "#P.......#", cave, cave, "#.......E#", steel, steel, steel}, false},
        {{steel, steel, steel, cave, cave, "#.......E#", "#P.......#", steel, steel, steel}, true},
    };
    for (const Case& c : cases) {
        fixture::Scene s(caves::scene(c.rows));
        EXPECT_EQ(s->card.top, c.top) << caves::scene(c.rows);
    }
}

}  // namespace

namespace {

// A replay in play: the run's keys steer the player, the player's own keys
// steer the replay (speed up to 16 times, pause, one frame at a time).
TEST(Replay, PlaysTheRunAndTakesThePlayersKeysAsItsControls) {
    fixture::Scene s(corridor);
    s.frames(1);
    game::RunFile run;
    run.scene = s->scene().name;
    run.hash = 1;
    run.play_frames = 1000;
    run.start.random = s->random.state();
    engine::InputEvent right;
    right.type = engine::EventType::key_down;
    right.key = Key::right;
    run.events.push_back({1, 0, right});
    ASSERT_EQ(game::start_replay(s.game(), game::run_to_text(run), true), "");
    s.frames(1);  // the level is entered again for the replay
    ASSERT_EQ(s->frames_per_shown_frame(), 1);
    for (int expected : {2, 4, 8, 16, 16}) {
        tap(s, Key::right);
        EXPECT_EQ(s->frames_per_shown_frame(), expected);
    }
    tap(s, Key::left);
    EXPECT_EQ(s->frames_per_shown_frame(), 8);
    s.frames(60);
    EXPECT_NE(s.kind_at(1, 1), "o_player") << s.rows_text();  // the run's key moved it
    tap(s, Key::space);
    s.frames(1);
    ASSERT_TRUE(s->paused());
    const auto at = s->play_frame_index();
    s.frames(10);
    EXPECT_EQ(s->play_frame_index(), at);
    tap(s, Key::n);  // let go while paused: the next frame plays, then it pauses again
    s.frames(10);
    EXPECT_EQ(s->play_frame_index(), at + 1);
    EXPECT_TRUE(s->paused());
}


// What the settings page hands the sound.
struct HeardSettings final : engine::Services {
    int volume = -1, music_volume = -1;
    void apply_settings(int v, bool, bool, bool) override { volume = v; }
    void set_music_volume(int percent) override { music_volume = percent; }
};

// From the pause menu, down to a line of the settings page.
void open_settings_at(fixture::Scene& s, int line) {
    tap(s, Key::escape);
    for (int i = 0; i < 3; ++i) tap(s, Key::down);  // "Settings"
    tap(s, Key::enter);
    for (int i = 0; i < line; ++i) tap(s, Key::down);
}

std::vector<std::string> drawn_texts(fixture::Scene& s) {
    campaign_test::RecordingCanvas canvas;
    s->render(canvas);
    std::vector<std::string> out;
    for (const auto& t : canvas.texts) out.push_back(t.text);
    return out;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The music has a volume of its own; each line says what it does; every
// move and every choice is heard.
TEST(SettingsPage, TheMusicsVolumeIsItsOwnAndEachLineSaysWhatItDoes) {
    fixture::Scene s(corridor);
    HeardSettings heard;
    s->set_services(&heard);
    s.frames(100);
    open_settings_at(s, 1);
    EXPECT_TRUE(has(drawn_texts(s), "Music volume: 60"));
    EXPECT_TRUE(has(drawn_texts(s), "The music's loudness: Left and Right"));
    s->sounds.clear();
    tap(s, Key::right);
    tap(s, Key::right);
    EXPECT_EQ(s->settings.music_volume, 80);
    EXPECT_EQ(s->settings.volume, 80);
    EXPECT_EQ(heard.music_volume, 80);
    EXPECT_EQ(heard.volume, 80);
    tap(s, Key::up);
    tap(s, Key::left);
    EXPECT_EQ(s->settings.volume, 70);
    EXPECT_EQ(heard.volume, 70);
    EXPECT_EQ(heard.music_volume, 80);
    EXPECT_TRUE(has(drawn_texts(s), "The sound effects' loudness: Left and Right"));
    EXPECT_EQ(std::count(s->sounds.begin(), s->sounds.end(), "menu_move"), 4);  // two steps, a line up, one step
    s->set_services(nullptr);
}

// A key chosen for an input joins its keys (the arrows and WASD stay); the
// same key chosen again leaves it; "Reset to defaults" brings every setting
// back.
TEST(SettingsPage, AChosenKeyIsAddedOrRemovedAndTheDefaultsComeBack) {
    fixture::Scene s(corridor);
    s.frames(100);
    open_settings_at(s, 5);  // "Key left"
    const auto choose_key = [&](Key k) {
        tap(s, Key::enter);
        ASSERT_TRUE(has(drawn_texts(s), "Key left: press a key"));
        tap(s, k);
    };
    choose_key(Key::j);
    EXPECT_EQ(s->settings.keys[0], (std::vector<std::string>{"left", "a", "j"}));
    for (Key k : {Key::left, Key::a, Key::j}) EXPECT_EQ(s->key_bindings()[static_cast<std::size_t>(k)], Key::left);
    choose_key(Key::a);
    EXPECT_EQ(s->settings.keys[0], (std::vector<std::string>{"left", "j"}));
    EXPECT_NE(s->key_bindings()[static_cast<std::size_t>(Key::a)], Key::left);
    // A key of another input moves over to this one.
    choose_key(Key::d);
    EXPECT_EQ(s->settings.keys[0], (std::vector<std::string>{"left", "j", "d"}));
    EXPECT_EQ(s->settings.keys[1], (std::vector<std::string>{"right"}));
    tap(s, Key::down);  // "Key right", and on down to "Reset to defaults"
    for (int i = 6; i < 17; ++i) tap(s, Key::down);
    ASSERT_TRUE(has(drawn_texts(s), "Every setting back as it was at first"));
    tap(s, Key::enter);
    game::Settings expected = game::default_settings();
    expected.last_map = s->settings.last_map;
    EXPECT_EQ(s->settings, expected);
    EXPECT_EQ(s->key_bindings()[static_cast<std::size_t>(Key::a)], Key::left);
    EXPECT_EQ(s->key_bindings()[static_cast<std::size_t>(Key::j)], Key::j);
}

// In a scene too short for the whole settings page the lines keep their
// spacing and the page scrolls: every line can be chosen, and the chosen
// one is always drawn, inside the scene.
TEST(SettingsPage, AShortSceneScrollsThePageToTheChosenLine) {
    fixture::Scene s(caves::scene({"##########", "#P       #", "#        #", "#        #", "#        #", "#        #",
                                   "#        #", "##########"},
                                  "set level_time 30\n"));  // 256 pixels high
    s.frames(100);
    open_settings_at(s, 0);
    const std::size_t lines = 19;
    for (std::size_t line = 0; line < lines; ++line) {
        campaign_test::RecordingCanvas canvas;
        s->render(canvas);
        ASSERT_EQ(s->menu.choice, static_cast<int>(line));
        // The page's lines, centred on the scene; the help line is blue.
        std::vector<float> ys;
        const float middle = static_cast<float>(s->scene_width()) / 2;
        for (const auto& t : canvas.texts)
            if (t.x == middle && (t.colour == engine::white || t.colour == (engine::Colour{250, 210, 40, 255})))
                ys.push_back(t.y);
        ASSERT_GE(ys.size(), 3u) << line;
        for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i] - ys[i - 1], 24.0f) << line;
        for (float y : ys) EXPECT_TRUE(y > 0 && y < static_cast<float>(s->scene_height())) << line;
        int chosen_drawn = 0;
        for (const auto& t : canvas.texts) chosen_drawn += t.x == middle && t.colour == engine::Colour{250, 210, 40, 255};
        EXPECT_EQ(chosen_drawn, 1) << line;
        tap(s, Key::down);
    }
    EXPECT_EQ(s->menu.choice, 0);  // round to the top again
}

}  // namespace
