// A game controller through the real window loop. SDL's virtual controller
// exists only inside the process that makes it, so the game runs here, in
// the test's own process, through the same play_in_window the command line
// uses, in a real window on a virtual display; each frame the test works the
// controller's buttons and reads the game, and the loop turns the
// controller's events into the game's input as it does for a controller
// plugged in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/play_state.h"
#include "app/window_play.h"
#include "session/game.h"
#include "support/fixture.h"
#include "window/window_harness.h"

namespace {

// The virtual controller: every button and axis of SDL's standard layout,
// which SDL maps as a game controller of its own accord.
class VirtualPad {
public:
    bool attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Gleamhollow test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return false;
        joystick_ = SDL_JoystickOpen(index);
        return joystick_ != nullptr;
    }
    // Not closed here: the run's end shuts SDL down, which closes it and
    // takes it away.
    // Whether the game has opened it as a controller (the test opens it
    // only as a joystick).
    bool taken_up() const { return joystick_ && SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick_)); }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, int value) { SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value)); }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// What the test asks for, one step after another, each within a number of
// frames: the step's action runs in the frame it begins, and the step is
// done in the first frame whose state satisfies `done`.
struct Step {
    std::string what;
    std::function<void()> act;
    std::function<bool(const nlohmann::json& game)> done;
    int most_frames = 240;
    bool ends_the_game = false;  // the game is to end while this step waits
};

std::pair<int, int> player_cell(const nlohmann::json& game) {
    const auto& grid = game["grid"];
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] == "o_player") return {static_cast<int>(c), static_cast<int>(r)};
    return {-1, -1};
}

int lit_sticks(const nlohmann::json& game) {
    int n = 0;
    for (const auto& o : game["objects"]) n += o["kind"] == "o_dynamite_lit";
    for (const auto& row : game["grid"])
        for (const auto& kind : row) n += kind == "o_dynamite_lit";
    return n;
}

std::string page(const nlohmann::json& game) { return game["menu"]["page"]; }

// Runs the steps in the game started with these arguments; what went wrong,
// or nothing.
// `on_box` is told of each message box while it waits.
std::string play_with_pad(const std::vector<std::string>& args, const std::vector<Step>& steps,
                          std::function<void(std::string_view)> on_box = {}) {
    window_test::Display display(1000, 760);
    if (!display.ok() || !display.error().empty()) return "no display: " + display.error();
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::Options options;
    if (std::string e = app::parse_options(args, options); !e.empty()) return e;

    std::size_t at = 0;
    int frames_in_step = 0;
    bool began = false;
    std::string failure;
    app::WindowHooks hooks;
    // A box waits for input: one the test does not settle within about ten
    // seconds (a pass each tenth of a second) is closed with the window.
    int box_passes = 0;
    hooks.while_box_shown = [&](std::string_view text) {
        if (on_box) on_box(text);
        if (++box_passes == 100) {
            failure = "a box was never settled: " + std::string(text);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    hooks.each_frame = [&](game::Game& g) {
        if (at == steps.size()) return false;  // all done
        const Step& step = steps[at];
        if (!began) {
            began = true;
            frames_in_step = 0;
            if (step.act) step.act();
        }
        const nlohmann::json state = nlohmann::json::parse(app::play_state_json(g));
        if (step.done(state)) {
            ++at;
            began = false;
            return true;
        }
        if (++frames_in_step > step.most_frames) {
            failure = "step '" + step.what + "' not done within " + std::to_string(step.most_frames) +
                      " frames; scene " + state["scene"].get<std::string>() + ", menu " + page(state);
            return false;
        }
        return true;
    };
    const int status = app::play_in_window(options, hooks);
    if (!failure.empty()) return failure;
    if (at < steps.size() && !steps[at].ends_the_game) return "the game ended at step '" + steps[at].what + "'";
    if (at < steps.size() && at + 1 < steps.size()) return "the game ended before step '" + steps[at + 1].what + "'";
    if (status != 0) return "the game ended with status " + std::to_string(status);
    return {};
}

// A button tapped: held for three frames, then let go; done when `done` holds.
std::vector<Step> tap(VirtualPad& pad, SDL_GameControllerButton b, const std::string& what,
                      std::function<bool(const nlohmann::json&)> done) {
    auto frames = std::make_shared<int>(0);
    return {
        {what + ": pressed", [&pad, b] { pad.button(b, true); },
         [frames](const nlohmann::json&) { return ++*frames >= 3; }},
        {what, [&pad, b] { pad.button(b, false); }, std::move(done)},
    };
}

using B = SDL_GameControllerButton;
using State = nlohmann::json;

int dynamite(const State& g) { return g["globals"]["player_dynamite"].get<int>(); }

Step plugged_in(VirtualPad& pad) {
    return {"the controller is plugged in", [&pad] { ASSERT_TRUE(pad.attach()) << SDL_GetError(); },
            [&pad](const State&) { return pad.taken_up(); }};
}

// Done once `frames` frames have passed, when `check` (which may expect
// things) has looked at the state then.
Step after_frames(const std::string& what, int frames, std::function<void(const State&)> check) {
    auto seen = std::make_shared<int>(0);
    return {what, {}, [=](const State& g) {
                if (++*seen < frames) return false;
                check(g);
                return true;
            }};
}

// Held until the player has stepped onto the next stick, then let go; the
// player takes the step it still meant, and stands.
std::vector<Step> walk_right_onto_a_stick(const std::string& what, std::function<void()> push,
                                          std::function<void()> let_go) {
    auto ticks = std::make_shared<std::vector<int>>();
    return {{what, std::move(push), [](const State& g) { return player_cell(g).first >= 2 && dynamite(g) >= 1; }},
            {what + ": let go", std::move(let_go), [ticks](const State& g) {
                 ticks->push_back(g["tick"].get<int>());
                 return ticks->back() >= ticks->front() + 2;
             }}};
}

// From a level map: Start asks whether to quit (on Stay), up chooses Quit
// the game, and A, once let go, quits: the run ends by itself.
std::vector<Step> quit_from_the_map(VirtualPad& pad) {
    std::vector<Step> steps = tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start on the map asks whether to quit",
                                  [](const State& g) { return page(g) == "quit" && g["menu"]["choice"] == 1; });
    for (Step& s : tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_UP, "d-pad up chooses Quit the game",
                       [](const State& g) { return g["menu"]["choice"] == 0; }))
        steps.push_back(std::move(s));
    steps.push_back({"A pressed on Quit the game", [&pad] { pad.button(SDL_CONTROLLER_BUTTON_A, true); },
                     [](const State&) { return true; }});
    steps.push_back({"A let go quits", [&pad] { pad.button(SDL_CONTROLLER_BUTTON_A, false); },
                     [](const State&) { return false; }, 240, true});
    return steps;
}

struct Steps : std::vector<Step> {
    Steps& operator+=(std::vector<Step> more) {
        for (Step& s : more) push_back(std::move(s));
        return *this;
    }
    Steps& operator+=(Step s) {
        push_back(std::move(s));
        return *this;
    }
};

// The d-pad steers, A drops dynamite, the left stick steers too, and Start,
// the d-pad and A work the pause menu and the quit question: all through
// the window's own loop. dynamite_usage starts the player in (1, 3) with a
// row of sticks to its right and wall below.
TEST(Controller, SteersDropsDynamiteAndWorksTheMenus) {
    VirtualPad pad;
    const std::string data = fixture::scratch_dir("pad").string();
    Steps steps;
    steps += plugged_in(pad);
    steps += walk_right_onto_a_stick("d-pad right steps right", [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); },
                                     [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); });
    // Start opens the pause menu; A on its first line resumes, and the A
    // that chose it drops nothing.
    int held = -1;
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start opens the pause menu", [&](const State& g) {
        held = dynamite(g);
        return page(g) == "pause" && g["menu"]["choice"] == 0;
    });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A on Resume resumes",
                 [](const State& g) { return page(g) == "closed" && !g["paused"].get<bool>(); });
    steps += after_frames("resumed without a drop", 15, [&](const State& g) {
        EXPECT_EQ(dynamite(g), held) << "choosing Resume with A dropped dynamite";
        EXPECT_EQ(lit_sticks(g), 0);
    });
    // A in play drops a stick where the player stands; before it blows, the
    // pause menu, down to "Restart level", and A.
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A drops dynamite",
                 [&](const State& g) { return lit_sticks(g) == 1 && dynamite(g) == held - 1; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start pauses over the lit stick",
                 [](const State& g) { return page(g) == "pause"; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_DOWN, "d-pad down chooses Restart level",
                 [](const State& g) { return g["menu"]["choice"] == 1; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A restarts the level", [](const State& g) {
        return page(g) == "closed" && g["restarts"] == 1 && player_cell(g) == std::pair{1, 3};
    });
    // The left stick pushed right steps right as the d-pad does.
    steps += walk_right_onto_a_stick("the stick pushed right steps right",
                                     [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000); },
                                     [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0); });
    // Back to the map through the menu, and out of the game from there.
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start pauses again", [](const State& g) { return page(g) == "pause"; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down once", [](const State& g) { return g["menu"]["choice"] == 1; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down twice", [](const State& g) { return g["menu"]["choice"] == 2; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A goes back to the level map",
                 [](const State& g) { return g["scene"] == "Overworld1" && page(g) == "closed"; });
    steps += quit_from_the_map(pad);

    const std::string failure = play_with_pad({"--data-dir", data, "--scene", "dynamite_usage"}, steps);
    EXPECT_TRUE(failure.empty()) << failure;
}

// A player who has bound the keyboard's Right arrow to dynamite and moved
// the controller's dynamite to X and its grab to A: the d-pad still steers
// (the keyboard's keys are not the controller's), X drops the stick and A
// grabs instead; in the pause menu A still takes the chosen line.
TEST(Controller, KeepsItsOwnButtonsWhateverTheKeysAndWorksTheMenusHoweverBound) {
    VirtualPad pad;
    const std::filesystem::path data = fixture::scratch_dir("pad_bound");
    std::ofstream(data / "settings.json") << R"({"format": "gleamhollow settings 1", "volume": 80, "music_volume": 60,
        "mute": false, "fullscreen": false, "scaling": "integer", "last_map": "", "opened_a_level": true,
        "keys": {"left": ["left", "a"], "right": ["d"], "up": ["up", "w"], "down": ["down", "s"],
                 "grab": ["ctrl"], "dynamite": ["space", "right"]},
        "buttons": {"left": ["dpleft"], "right": ["dpright"], "up": ["dpup"], "down": ["dpdown"],
                    "grab": ["a", "b"], "dynamite": ["x"]}})";
    Steps steps;
    steps += plugged_in(pad);
    steps += walk_right_onto_a_stick("d-pad right steps right", [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); },
                                     [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); });
    int held = -1;
    steps += after_frames("the sticks held", 1, [&](const State& g) {
        held = dynamite(g);
        EXPECT_EQ(lit_sticks(g), 0) << "the d-pad dropped dynamite";
    });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A grabs", [](const State&) { return true; });
    steps += after_frames("A dropped nothing", 15, [&](const State& g) {
        EXPECT_EQ(dynamite(g), held);
        EXPECT_EQ(lit_sticks(g), 0);
    });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_X, "X drops dynamite",
                 [&](const State& g) { return lit_sticks(g) == 1 && dynamite(g) == held - 1; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start pauses", [](const State& g) { return page(g) == "pause"; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_DOWN, "d-pad down chooses Restart level",
                 [](const State& g) { return g["menu"]["choice"] == 1; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A restarts the level",
                 [](const State& g) { return page(g) == "closed" && g["restarts"] == 1; });
    // B goes back out of a menu page as Escape does.
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start pauses again", [](const State& g) { return page(g) == "pause"; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_B, "B closes the menu", [](const State& g) { return page(g) == "closed"; });

    const std::string failure = play_with_pad({"--data-dir", data.string(), "--scene", "dynamite_usage"}, steps);
    EXPECT_TRUE(failure.empty()) << failure;
}

// A new player with nothing but a controller: a message box (a damaged
// progress file, as the first map is entered) goes with a button as with a
// key; on the map the d-pad chooses the first level's tile and A opens it;
// the pause menu goes back to the map, and the map's quit question quits.
TEST(Controller, DismissesAMessageBoxAndOpensALevelFromTheMap) {
    VirtualPad pad;
    const std::filesystem::path data = fixture::scratch_dir("pad_box");
    std::ofstream(data / "Overworld1.lvlmap") << "not a progress file";
    std::string box;
    const auto on_box = [&](std::string_view text) {
        box = text;
        if (pad.taken_up()) pad.button(SDL_CONTROLLER_BUTTON_A, true);
    };
    Steps steps;
    steps += plugged_in(pad);
    steps += Step{"the box is gone and the map runs", [&] { pad.button(SDL_CONTROLLER_BUTTON_A, false); },
                  [&](const State& g) { return !box.empty() && g["scene"] == "Overworld1"; }};
    // The first level's tile stands at (64, 52) on the first map.
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "the d-pad chooses the first open tile", [](const State& g) {
        const State& chosen = g["map_choice"];
        return !chosen.is_null() && chosen["kind"] == "o_jump_to_level" && chosen["area"][0] == 64 &&
               chosen["area"][1] == 52;
    });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A opens its level",
                 [](const State& g) { return g["scene"] == "dirt_and_emeralds"; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_START, "Start pauses", [](const State& g) { return page(g) == "pause"; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_UP, "up wraps round to Quit",
                 [](const State& g) { return g["menu"]["choice"] == 4; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_UP, "up again to Settings",
                 [](const State& g) { return g["menu"]["choice"] == 3; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_DPAD_UP, "up again to Back to the level map",
                 [](const State& g) { return g["menu"]["choice"] == 2; });
    steps += tap(pad, B::SDL_CONTROLLER_BUTTON_A, "A goes back to the map",
                 [](const State& g) { return g["scene"] == "Overworld1" && page(g) == "closed"; });
    steps += quit_from_the_map(pad);

    const std::string failure = play_with_pad({"--data-dir", data.string()}, steps, on_box);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(box, "Savegame File is Corrupted!");
}

}  // namespace
