// The touch controller: joystick sectors, the pads a swipe lays, walking a
// swiped path, clearing by the right button, and the touch marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "caves.h"

namespace {

using caves::count;
using caves::scene;
using engine::Button;

// At 32 pixels a cell the room is 448 by 352 pixels. A controller placed at 600 600 is therefore
// beyond the map, which keeps the swipe tests' pointer off its joystick.
const std::vector<std::string> room = {"##############", "#            #", "#            #", "#            #",
                                       "#            #", "#            #", "#            #", "#            #",
                                       "#            #", "#            #", "##############"};

game::SceneThing& controller(fixture::Scene& s) {
    return static_cast<game::SceneThing&>(*s->objects_of(s->kind_ref("o_touch_controller")).front());
}

struct Stick {
    int dx, dy;  // pointer offset from the centre
    int x, y;    // the intent it gives
};
std::string describe(const Stick& c) { return "pointer " + std::to_string(c.dx) + " " + std::to_string(c.dy) + " gives " + std::to_string(c.x) + " " + std::to_string(c.y); }
void PrintTo(const Stick& c, std::ostream* os) { *os << describe(c); }

class JoystickTest : public testing::TestWithParam<Stick> {};

TEST_P(JoystickTest, ThePointerOffsetFallsIntoOneOfEightSectors) {
    const Stick& t = GetParam();
    fixture::Scene s(scene(room, "at o_touch_controller 200 200\nput o_player 1 1\n"));
    s.pointer(200 + t.dx, 200 + t.dy);
    s.button_down(Button::left);
    s.frames(1);
    const game::Thing& p = *s.at(1, 1);
    EXPECT_EQ(p.try_move_x, t.x);
    EXPECT_EQ(p.try_move_y, t.y);
    EXPECT_EQ(controller(s).move_x, t.x);
    EXPECT_EQ(controller(s).move_y, t.y);
}

// An axis drops out once the other offset is more than twice as large. 40 20 is exactly double and
// stays diagonal, while -40 -19 is past it and gives left alone; -20 40 and -20 41 show the same
// edge for down. A zero offset counts as positive on both axes, so the centre gives 1 1.
INSTANTIATE_TEST_SUITE_P(Touch, JoystickTest,
                         testing::Values(Stick{40, 10, 1, 0}, Stick{40, 20, 1, 1}, Stick{20, 40, 1, 1}, Stick{10, 40, 0, 1},
                                         Stick{10, -40, 0, -1}, Stick{0, 0, 1, 1}, Stick{-40, -19, -1, 0},
                                         Stick{-20, 41, 0, 1}, Stick{-20, 40, -1, 1}, Stick{-3, 1, -1, 0}),
                         fixture::described);

// Whichever of the two was placed first, the joystick's intent is the one
// the player keeps from a frame in which an arrow key is held as well.
class JoystickOverKeysTest : public testing::TestWithParam<bool> {};

TEST_P(JoystickOverKeysTest, TheJoystickOverridesAHeldArrowKeyWhateverThePlacementOrder) {
    const std::string stick = "at o_touch_controller 200 200\n", player = "put o_player 1 1\n";
    fixture::Scene s(scene(room, GetParam() ? stick + player : player + stick));
    s.key_down(engine::Key::left);
    s.key_down(engine::Key::up);
    s.pointer(240, 200);  // right of the centre: (+1, 0)
    s.button_down(Button::left);
    s.frames(1);
    EXPECT_EQ(s.at(1, 1)->try_move_x, 1);
    EXPECT_EQ(s.at(1, 1)->try_move_y, 0);
    s.button_up(Button::left);
    s.frames(1);
    EXPECT_EQ(s.at(1, 1)->try_move_x, -1);  // released: the keys write again
    EXPECT_EQ(s.at(1, 1)->try_move_y, -1);
}

INSTANTIATE_TEST_SUITE_P(Touch, JoystickOverKeysTest, testing::Bool());

TEST(Touch, TheJoystickWritesNothingWhenThePointerIsOffItsArea) {
    fixture::Scene s(scene(room, "at o_touch_controller 200 200\nput o_player 1 1\n"));
    s.pointer(300, 200);
    s.button_down(Button::left);
    s.frames(1);
    EXPECT_EQ(s.at(1, 1)->try_move_x, 0);
    EXPECT_EQ(s.at(1, 1)->try_move_y, 0);
}

using Pad = std::tuple<int, int, std::string>;  // cell relative to the anchor, kind

// Asking for o_pl_parent also yields the direction kinds, so each pad is listed under its own kind
// name. Sorting makes the result independent of the order of laying, and two pads in one cell stay
// two entries.
std::vector<Pad> pads(fixture::Scene& s, int ac, int ar) {
    std::vector<Pad> out;
    for (engine::Object* o : s->objects_of(s->kind_ref("o_pl_parent")))
        out.emplace_back(static_cast<int>(o->x) / 32 - ac, static_cast<int>(o->y) / 32 - ar, std::string(o->kind->name));
    std::sort(out.begin(), out.end());
    return out;
}

struct SwipeCase {
    int pc, pr;
    std::vector<Pad> laid;
};
std::string describe(const SwipeCase& c) { return "swipe to " + std::to_string(c.pc) + " " + std::to_string(c.pr); }
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << describe(c); }

class SwipeTest : public testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTest, AStretchLaysPadsWalkingBackFromItsEnd) {
    const SwipeCase& t = GetParam();
    fixture::Scene s(scene(room, "at o_touch_controller 600 600\n"));
    // The point is 163 187 and its cell starts at 160 160. Rounding to the nearest corner would
    // give 192 for y, so the checks below tell cutting down from rounding.
    s.pointer(5 * 32 + 3, 5 * 32 + 27);  // in cell (5, 5)
    s.button_down(Button::left);
    s.frames(1);
    EXPECT_EQ(controller(s).my_swipe_pos_x, 160);
    EXPECT_EQ(controller(s).my_swipe_pos_y, 160);
    // The press needs a frame of its own, which records the start cell. With the pointer in
    // another cell, the next frame lays the pads.
    s.pointer((5 + t.pc) * 32 + 20, (5 + t.pr) * 32 + 12);
    s.frames(1);
    std::vector<Pad> expected = t.laid;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pads(s, 5, 5), expected);
    EXPECT_EQ(controller(s).my_swipe_pos_x, (5 + t.pc) * 32);
    EXPECT_EQ(controller(s).my_swipe_pos_new_y, (5 + t.pr) * 32);
}

// Pads lie from the start cell up to the one before the end. A slanted stretch goes vertical
// first: for -1 2 the down pads are in rows 0 and 1, and the left pad in row 2 leads to column -1.
// A straight run of two cells has its last pad doubled, like the one at 0 1 there.
INSTANTIATE_TEST_SUITE_P(
    Touch, SwipeTest,
    testing::Values(
        SwipeCase{2, 0, {{1, 0, "o_pl_right"}, {1, 0, "o_pl_right"}, {0, 0, "o_pl_right"}}},
        SwipeCase{0, 1, {{0, 0, "o_pl_down"}}},
        SwipeCase{0, -2, {{0, -1, "o_pl_up"}, {0, -1, "o_pl_up"}, {0, 0, "o_pl_up"}}},
        SwipeCase{1, 1, {{0, 1, "o_pl_right"}, {0, 0, "o_pl_down"}}},
        SwipeCase{1, -1, {{0, -1, "o_pl_right"}, {0, 0, "o_pl_up"}}},
        SwipeCase{-1, 2, {{0, 2, "o_pl_left"}, {0, 1, "o_pl_down"}, {0, 1, "o_pl_down"}, {0, 0, "o_pl_down"}}}),
                         fixture::described);

TEST(Touch, ATouchBelongsToTheCellUnderIt) {
    // 31, 48 and 63 sit in the far half of their cells, where rounding would give the next cell:
    // 48 has to give 32, not 64.
    const std::pair<int, int> cases[] = {{0, 0}, {15, 0}, {16, 0}, {31, 0}, {32, 32}, {47, 32}, {48, 32}, {63, 32}};
    for (const auto& [v, cell] : cases) {
        fixture::Scene s(scene(room, "at o_touch_controller 600 600\n"));
        s.pointer(v, v);
        s.button_down(Button::left);
        s.frames(1);
        EXPECT_EQ(controller(s).my_swipe_pos_x, cell) << v;
        EXPECT_EQ(controller(s).my_swipe_pos_y, cell) << v;
    }
}

// A swipe that starts on the lower right part of the player's own cell lays
// its first pad in that cell, so the player walks the path.
TEST(Touch, ASwipeFromTheFarHalfOfThePlayersCellStartsThere) {
    fixture::Scene s(scene(room, "at o_touch_controller 600 600\nput o_player 1 1\n"));
    caves::settle(s);
    // Pixel 60 58 is in cell (1, 1), which spans 32 to 63, and 124 50 is in cell (3, 1), so the
    // path is two cells long and two ticks walk it.
    s.pointer(60, 58);
    s.button_down(Button::left);
    s.frames(1);
    s.pointer(124, 50);
    s.frames(1);
    s.button_up(Button::left);
    s.frames(1);
    s.ticks(2);
    EXPECT_EQ(s.kind_at(3, 1), "o_player") << s.rows_text();
    EXPECT_EQ(count(s, "o_pl_parent"), 0u);
}

TEST(Touch, ABendReplacesThePadAtTheCorner) {
    fixture::Scene s(scene(room, "at o_touch_controller 600 600\n"));
    s.pointer(160, 160);
    s.button_down(Button::left);
    s.frames(1);
    s.pointer(192, 160);
    s.frames(1);
    s.pointer(192, 192);
    s.frames(1);
    // Each one-cell stretch puts its pad in the cell it leaves: right in (5, 5), then down in (6,
    // 5). The corner must hold the down pad alone, so that a walker turns there. The list is
    // written in sorted order because pads() returns it so.
    const std::vector<Pad> expected = {{0, 0, "o_pl_right"}, {1, 0, "o_pl_down"}};
    EXPECT_EQ(pads(s, 5, 5), expected);
    s.button_up(Button::left);
    s.frames(1);
    EXPECT_EQ(controller(s).my_swipe_pos_x, -1);
    EXPECT_EQ(controller(s).my_swipe_pos_new_x, -1);
}

TEST(Touch, APlayerWalksASwipedPathAndStopsAtItsEnd) {
    fixture::Scene s(scene(room, "at o_touch_controller 600 600\nput o_player 1 1\n"));
    caves::settle(s);
    s.pointer(40, 40);
    s.button_down(Button::left);
    s.frames(1);
    // 104 lies in cell 3, so the pads are in cells 1 and 2 and cell 3 has none, which is why the
    // last two ticks leave the player there. The final count shows that the doubled pad in cell 2
    // is used up too.
    s.pointer(104, 40);
    s.frames(1);
    s.button_up(Button::left);
    s.frames(1);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_player") << s.rows_text();
    s.ticks(1);
    EXPECT_EQ(s.kind_at(3, 1), "o_player") << s.rows_text();
    s.ticks(2);
    EXPECT_EQ(s.kind_at(3, 1), "o_player");
    EXPECT_EQ(count(s, "o_pl_parent"), 0u);
}

TEST(Touch, ReleasingTheRightButtonClearsPadsAndMarkersButNotAGivenIntent) {
    fixture::Scene s(scene(room, "at o_touch_controller 600 600\nput o_player 1 1\n"));
    caves::settle(s);
    s.pointer(40, 40);
    s.button_down(Button::left);
    s.frames(1);
    // 136 is in cell 4, which leaves pads in cells 1 to 3, more than the player has used when the
    // clearing comes.
    s.pointer(136, 40);
    s.frames(1);
    s.button_up(Button::left);
    s.frames(1);
    ASSERT_EQ(s.at(1, 1)->try_move_x, 1);  // the pad under the player was used at once
    s.pointer(100, 40);
    s.button_down(Button::left);  // a press on a pad lays a click marker
    s.button_up(Button::left);
    s.frames(1);
    ASSERT_GT(count(s, "o_pl_parent"), 0u);
    ASSERT_EQ(count(s, "o_pl_click"), 1u);
    s.button_down(Button::right);
    s.button_up(Button::right);
    s.frames(1);
    EXPECT_EQ(count(s, "o_pl_parent"), 0u);
    EXPECT_EQ(count(s, "o_pl_click"), 0u);
    // The intent was already on the player, so this tick still takes it to cell 2. With the pads
    // gone nothing renews it there, and the next tick leaves it standing.
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_player");
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_player");
}

TEST(Touch, TheMarkerShowsWhileHeldAndTenFramesAfter) {
    fixture::Scene s(scene(room, "at o_fingerprint 0 0\n"));
    auto& marker = static_cast<game::SceneThing&>(*s->objects_of(s->kind_ref("o_fingerprint")).front());
    EXPECT_EQ(marker.showme, 0);
    EXPECT_FALSE(marker.visible);
    s.pointer(100, 120);
    s.frames(1);
    EXPECT_FALSE(marker.visible);  // follows the pointer, unseen
    s.button_down(Button::left);
    s.frames(3);
    EXPECT_EQ(marker.showme, 1);
    EXPECT_TRUE(marker.visible);
    EXPECT_EQ(marker.x + 24, 100.0f);
    s.button_up(Button::left);
    // The frame that takes in the release counts as the first of the ten: after nine the marker
    // still shows, after the tenth it is gone.
    s.frames(9);
    EXPECT_TRUE(marker.visible);
    s.frames(1);
    EXPECT_EQ(marker.showme, 0);
    EXPECT_FALSE(marker.visible);
}

// On a touch system a level is played with the touch controls: entering it
// (and every restart) gives it one controller, its joystick in the lower
// left corner, and the touch marker; elsewhere a level has none of its own.
class NamedSystem final : public engine::Services {
public:
    explicit NamedSystem(std::string name) : name_(std::move(name)) {}
    std::string os_name() override { return name_; }

private:
    std::string name_;
};

struct TouchSystemCase {
    const char* os;
    bool own_controller;  // the scene places one itself
    std::size_t controllers, markers;
};
std::string describe(const TouchSystemCase& c) {
    return std::string(c.os) + (c.own_controller ? " with its own controller" : "");
}
void PrintTo(const TouchSystemCase& c, std::ostream* os) { *os << describe(c); }

class TouchControlsTest : public testing::TestWithParam<TouchSystemCase> {};

TEST_P(TouchControlsTest, ALevelEnteredOnATouchSystemHasTheTouchControls) {
    const TouchSystemCase& c = GetParam();
    fixture::Scene s(scene(room, std::string("put o_player 1 1\n") + (c.own_controller ? "at o_touch_controller 200 200\n" : "")));
    NamedSystem system(c.os);
    s->set_services(&system);
    // The fixture entered the scene before the system was set, so the first entry under the new
    // name has to be a restart as well. Equal counts in the second pass show that the controls do
    // not pile up.
    for (int entry = 0; entry < 2; ++entry) {  // the entry, then a restart
        s->restart_scene();
        s.frames(1);
        EXPECT_EQ(s->count_of(s->kind_ref("o_touch_controller")), c.controllers) << c.os << ", entry " << entry;
        EXPECT_EQ(s->count_of(s->kind_ref("o_fingerprint")), c.markers) << c.os << ", entry " << entry;
    }
    // The corner is checked just for a controller the level adds, as one from the scene has its
    // own position. y grows downwards, hence the greater-than for the lower half.
    if (c.controllers == 1 && !c.own_controller) {
        const game::SceneThing& stick = controller(s);
        EXPECT_LT(stick.x, s->scene_width() / 2);
        EXPECT_GT(stick.y, s->scene_height() / 2);
    }
    // system was declared after s and is destroyed first, so the game must let go of it here.
    s->set_services(nullptr);
}

// The system name matches with a small or a capital first letter. A controller placed by the scene
// keeps the level from adding its own, and then no marker is added either, so the last row expects
// 1 and 0.
INSTANTIATE_TEST_SUITE_P(Touch, TouchControlsTest,
                         testing::Values(TouchSystemCase{"android", false, 1, 1}, TouchSystemCase{"Android", false, 1, 1},
                                         TouchSystemCase{"linux", false, 0, 0}, TouchSystemCase{"web", false, 0, 0},
                                         TouchSystemCase{"android", true, 1, 0}),
                         fixture::described);

}  // namespace
