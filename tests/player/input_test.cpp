// The player's input: arrow keys, the Ctrl grab with the pointer bars,
// dropping dynamite by Space, click and button, direction pads and the click
// markers laid on them.
#include <gtest/gtest.h>

#include "caves.h"

namespace {

using caves::count;
using caves::scene;
using caves::settle;
using engine::Button;
using engine::Key;

// The key is down for one frame and up again before the tick runs, so the step from column 2 to 1
// has to come from a press remembered until the tick, not from the key's state at that moment.
TEST(Keys, ASingleFrameTapBeforeATickYieldsOneStep) {
    fixture::Scene s(scene({"#####", "# P #", "#####"}));
    settle(s);
    s.frames(4);  // five frames before the next tick
    s.key_down(Key::left);
    s.frames(1);
    s.key_up(Key::left);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_player") << s.rows_text();
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_player");  // released: no further step
}

// No frame runs between press and release, so the key is already up when the next frame starts.
// The step from column 2 to 3 has to come from the recorded press.
TEST(Keys, APressAndReleaseWithinOneFrameStillCounts) {
    fixture::Scene s(scene({"#####", "# P #", "#####"}));
    settle(s);
    s.key_down(Key::right);
    s.key_up(Key::right);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(3, 1), "o_player") << s.rows_text();
}

// Both keys stay down, so the diagonal intent is renewed for each tick, and a tick moves one cell
// along one axis. Four ticks make two steps left and two up, from (4, 3) to (2, 1).
TEST(Keys, LeftAndUpHeldTogetherWalkAStaircase) {
    fixture::Scene s(scene({"######", "#....#", "#....#", "#...P#", "######"}));
    settle(s);
    s.key_down(Key::left);
    s.key_down(Key::up);
    s.ticks(4);
    EXPECT_EQ(s.kind_at(2, 1), "o_player") << s.rows_text();
}

// ---- the grab ---------------------------------------------------------------

TEST(Grab, CtrlWithTheHorizontalBarTakesTheDiamondWithoutMoving) {
    fixture::Scene s(scene({"######", "#PD  #", "######"},
                           "set emeraldscore 5\nset emeraldscore_hard 2\nat o_mouse_h 0 0\nat o_mouse_v 0 0\n"));
    // The bars follow the pointer; at (10, 40) the horizontal one crosses the
    // player, whose x (32) is greater than the bar's: grab direction right.
    s.pointer(10, 40);
    s.key_down(Key::ctrl);
    s.key_down(Key::right);
    // Fetched before the tick because afterwards the grid cell holds an o_empty. The diamond
    // itself outlives the grab by a frame on timer 11, which is why its timer can still be read
    // through this pointer.
    game::Thing* diamond = s.at(2, 1);
    s.ticks(1);
    EXPECT_EQ(s->timer_left(*diamond, 11), 1);
    EXPECT_EQ(s.kind_at(2, 1), "o_empty");
    // The diamond takes 3 off emeraldscore, 5 to 2, while emeraldscore_hard goes from 2 to 0 and
    // not below it.
    EXPECT_EQ(s->emeraldscore, 2);
    EXPECT_EQ(s->emeraldscore_hard, 0);
    s.ticks(3);
    EXPECT_EQ(s.kind_at(1, 1), "o_player") << s.rows_text();  // held Ctrl keeps it in place
}

TEST(Grab, AGrabbedKeyGivesNothing) {
    fixture::Scene s(scene({"######", "#P1  #", "######"}, "at o_mouse_h 0 0\n"));
    s.pointer(10, 40);
    // No arrow is pressed: the bar alone gives the direction. The key's cell is emptied, yet
    // player_key_red stays 0, unlike when the player walks onto the key.
    s.key_down(Key::ctrl);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_empty");
    EXPECT_EQ(s->player_key_red, 0);
}

// Ctrl with the horizontal bar grabbing to the right, then released; the
// player is sent right afterwards.
struct GrabCase {
    // Row 1 of a three-row cave. The player must stand in column 1 and the target in column 2,
    // since the test reads those cells.
    const char* row;
    const char* left_behind;  // the grabbed cell's kind after the grab
    const char* scene_after;  // where the step to the right led
};
std::string describe(const GrabCase& c) { return std::string("grab from ") + c.row + " leaves " + c.left_behind; }
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GrabCase; otherwise a failure would print the raw bytes of the struct.
void PrintTo(const GrabCase& c, std::ostream* os) { *os << describe(c); }

class GrabTargetTest : public testing::TestWithParam<GrabCase> {};

TEST_P(GrabTargetTest, AGrabTakesAGemButLeavesAnOpenExitToFinishThrough) {
    const GrabCase& t = GetParam();
    fixture::Scene s(scene({"######", t.row, "######"}, "at o_mouse_h 0 0\n"));
    // Finishing a level leads to another scene, so one named "map" is added for the exit row to
    // land in. The emerald row must still be in "t" at the end.
    engine::SceneDef map;
    map.name = "map";
    s->scenes.push_back(map);
    s->level_active_overworld_no = 2;
    s.pointer(10, 40);
    s.key_down(Key::ctrl);
    s.ticks(1);
    s.key_up(Key::ctrl);
    s.frames(1);
    EXPECT_EQ(s.kind_at(2, 1), t.left_behind);
    // A grab leaves the player marked, which would hold up a step asked for right after the
    // release. This tick lets the mark run out before the intent is set.
    s.ticks(1);
    s.at(1, 1)->try_move_x = 1;
    s.frames(10);
    EXPECT_EQ(s->scenes[static_cast<std::size_t>(s->scene_number())].name, t.scene_after);
}

INSTANTIATE_TEST_SUITE_P(Grab, GrabTargetTest,
                         testing::Values(GrabCase{"#PX  #", "o_exit_open", "map"}, GrabCase{"#P*  #", "o_empty", "t"}),
                         fixture::described);

TEST(Grab, CtrlWithAnArrowButNoBarGrabsNothingAndTheStepWaits) {
    fixture::Scene s(scene({"######", "#P*  #", "######"}, "set emeraldscore 3\n"));
    s.key_down(Key::ctrl);
    s.key_down(Key::right);
    s.ticks(3);
    EXPECT_EQ(s.kind_at(1, 1), "o_player");
    EXPECT_EQ(s.kind_at(2, 1), "gem_emerald");
    // Right stays down, so its step is merely postponed: the first tick after the release still
    // finds the player marked, the second moves it onto the emerald and emeraldscore goes from 3
    // to 2.
    s.key_up(Key::ctrl);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_player");  // still marked by the last grab frame
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_player") << s.rows_text();
    EXPECT_EQ(s->emeraldscore, 2);
}

TEST(Grab, TheVerticalBarGrabsUpOrDown) {
    fixture::Scene s(scene({"#####", "#P  #", "#*  #", "#####"}, "at o_mouse_v 0 0\n"));
    // The vertical bar at (40, 10) crosses the player (y 32 > 10): down.
    s.pointer(40, 10);
    s.key_down(Key::ctrl);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 2), "o_empty");
    EXPECT_EQ(s.kind_at(1, 1), "o_player");
}

// ---- dynamite -----------------------------------------------------------------

void tap(fixture::Scene& s, Key k) {
    s.key_down(k);
    s.frames(1);
    // The frame after the release lets the game see the key up, so that a following tap counts as
    // a new press.
    s.key_up(k);
    s.frames(1);
}

TEST(Dynamite, SpaceWithNoSticksDropsNothing) {
    fixture::Scene s(scene({"#####", "# P #", "#####"}));
    settle(s);
    tap(s, Key::space);
    EXPECT_EQ(count(s, "o_dynamite_lit"), 0u);
    EXPECT_EQ(s->player_dynamite, 0);
}

TEST(Dynamite, OnlyOneStickWhileStandingOnALitOne) {
    fixture::Scene s(scene({"#####", "# P #", "#####"}));
    settle(s);
    s->player_dynamite = 3;
    tap(s, Key::space);
    // The player has not moved, so the first stick still burns beneath it and this tap is refused:
    // one stick lies there and 2 of 3 remain.
    tap(s, Key::space);
    ASSERT_EQ(count(s, "o_dynamite_lit"), 1u);
    EXPECT_EQ(s->player_dynamite, 2);
    const engine::Object& stick = *s->objects_of(s->kind_ref("o_dynamite_lit")).front();
    EXPECT_EQ(stick.x, 64.0f);
    EXPECT_EQ(stick.y, 32.0f);
    // The cast is unchecked and relies on the stick being a game::Thing. Its cell (2, 1) matches
    // 64 / 32 and 32 / 32, although the grid does not hold it.
    const auto& t = static_cast<const game::Thing&>(stick);
    EXPECT_EQ(t.posx, 2);
    EXPECT_EQ(t.posy, 1);
    EXPECT_NE(s.at(2, 1), &t);  // not put into the grid
}

TEST(Dynamite, AClickReleasedOnThePlayerDropsAStick) {
    fixture::Scene s(scene({"#####", "# P #", "#####"}));
    settle(s);
    s->player_dynamite = 1;
    // Cells are 32 wide, so (70, 40) lies in the player's cell (2, 1), while the next test's (10,
    // 40) lies in the wall at (0, 1).
    s.pointer(70, 40);
    s.button_down(Button::left);
    s.frames(1);
    s.button_up(Button::left);
    s.frames(1);
    EXPECT_EQ(count(s, "o_dynamite_lit"), 1u);
    EXPECT_EQ(s->player_dynamite, 0);
}

TEST(Dynamite, AClickReleasedBesideThePlayerDropsNothing) {
    fixture::Scene s(scene({"#####", "# P #", "#####"}));
    settle(s);
    s->player_dynamite = 1;
    s.pointer(10, 40);
    s.button_down(Button::left);
    s.button_up(Button::left);
    s.frames(1);
    EXPECT_EQ(count(s, "o_dynamite_lit"), 0u);
}

struct ButtonCase {
    // held is the stock before the click, sticks the lit ones expected afterwards and left the
    // remaining stock, so held - sticks = left in each case.
    std::int64_t held, sticks, left;
};
std::string describe(const ButtonCase& c) { return std::to_string(c.held) + " held " + std::to_string(c.sticks) + " sticks " + std::to_string(c.left) + " left"; }
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << describe(c); }

class DynamiteButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(DynamiteButtonTest, EveryPlayerDropsAStickWhileTheyLast) {
    fixture::Scene s(scene({"#######", "#P   P#", "#######"}, "at o_button_dynamite 64 64\n"));
    settle(s);
    s->player_dynamite = GetParam().held;
    // This point is on the button at (64, 64) and in neither player's cell, so the sticks come
    // from the button and not from a click on a player.
    s.pointer(80, 70);
    s.button_down(Button::left);
    s.frames(1);
    s.button_up(Button::left);
    s.frames(1);
    EXPECT_EQ(count(s, "o_dynamite_lit"), static_cast<std::size_t>(GetParam().sticks));
    EXPECT_EQ(s->player_dynamite, GetParam().left);
}

// With two players, 3 sticks give one to each and leave 1; a single stick serves just one of them;
// an empty stock drops nothing and does not go negative.
INSTANTIATE_TEST_SUITE_P(Dynamite, DynamiteButtonTest,
                         testing::Values(ButtonCase{3, 2, 1}, ButtonCase{1, 1, 0}, ButtonCase{0, 0, 0}),
                         fixture::described);

// ---- pads and click markers -------------------------------------------------

TEST(Pads, APadInThePlayersCellSetsTheIntentAndIsUsedUp) {
    fixture::Scene s(scene({"######", "#P   #", "#    #", "######"}, "at o_pl_right 32 32\nat o_pl_down 64 32\n"));
    s.frames(15);  // the fly-in is over
    EXPECT_EQ(count(s, "o_pl_right"), 0u);
    EXPECT_EQ(count(s, "o_pl_down"), 1u);  // beside the player: untouched
    EXPECT_EQ(s.at(1, 1)->try_move_x, 1);
    EXPECT_EQ(s.at(1, 1)->try_move_y, 0);
    // Two ticks are needed because the scene's first tick moves nothing; the second carries out
    // the intent the pad has set.
    s.ticks(2);
    ASSERT_EQ(s.kind_at(2, 1), "o_player") << s.rows_text();
    s.frames(1);  // gliding into the pad's cell, the player meets it
    EXPECT_EQ(count(s, "o_pl_down"), 0u);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 2), "o_player") << s.rows_text();
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 2), "o_player");  // the path ends
}

TEST(Pads, PadsAreDrawnSmallerAndTurnedToTheirDirection) {
    fixture::Scene s(scene({"######", "#    #", "######"},
                           "at o_pl_up 32 32\nat o_pl_right 64 32\nat o_pl_down 96 32\nat o_pl_left 128 32\n"));
    const std::pair<const char*, float> rotations[] = {
        {"o_pl_up", 0.0f}, {"o_pl_right", -90.0f}, {"o_pl_down", 180.0f}, {"o_pl_left", 90.0f}};
    for (const auto& [kind, rotation] : rotations) {
        const auto& pads = s->objects_of(s->kind_ref(kind));
        ASSERT_EQ(pads.size(), 1u);
        // The upward picture is the unturned one; a quarter turn to the left is +90 and to the
        // right -90.
        EXPECT_EQ(pads.front()->rotation, rotation) << kind;
        EXPECT_FLOAT_EQ(pads.front()->xscale, 0.8f);
    }
    // Counting by the parent kind includes its child kinds, so the four pads add up here.
    EXPECT_EQ(count(s, "o_pl_parent"), 4u);
}

void click(fixture::Scene& s, int x, int y) {
    s.pointer(x, y);
    s.button_down(Button::left);
    s.frames(1);
    s.button_up(Button::left);
    s.frames(1);
}

TEST(Pads, ADoublePressErasesThePad) {
    fixture::Scene s(scene({"#######", "#P    #", "#######"}, "at o_pl_right 128 32\n"));
    // Sticks are in stock so that the check for no lit dynamite means something: with none,
    // nothing could drop anyway.
    s->player_dynamite = 5;
    click(s, 135, 40);
    EXPECT_EQ(count(s, "o_pl_click"), 1u);
    click(s, 135, 40);
    // The second press has met the marker left by the first click; these frames let the pad and
    // both click objects disappear before they are counted.
    s.frames(2);
    EXPECT_EQ(count(s, "o_pl_right"), 0u);
    EXPECT_EQ(count(s, "o_pl_click"), 0u);
    EXPECT_EQ(count(s, "o_pl_doubleclick"), 0u);
    EXPECT_EQ(count(s, "o_dynamite_lit"), 0u);
    EXPECT_EQ(s->player_dynamite, 5);
}

TEST(Pads, AClickMarkerDropsDynamiteWhereThePlayerPassesIt) {
    fixture::Scene s(scene({"######", "#P   #", "######"}, "at o_pl_right 64 32\n"));
    settle(s);
    s->player_dynamite = 1;
    click(s, 70, 40);
    ASSERT_EQ(count(s, "o_pl_click"), 1u);
    s.at(1, 1)->try_move_x = 1;
    s.ticks(1);
    // The grid already has the player in column 2 after the tick, but its drawn position is still
    // gliding there, so it meets the marker and the pad a little later.
    s.frames(2);
    EXPECT_EQ(count(s, "o_pl_click"), 0u);
    // Has to stop the test on failure, because front() on an empty list below would be undefined.
    ASSERT_EQ(count(s, "o_dynamite_lit"), 1u);
    EXPECT_EQ(s->objects_of(s->kind_ref("o_dynamite_lit")).front()->x, 64.0f);
    EXPECT_EQ(s->player_dynamite, 0);
    EXPECT_EQ(count(s, "o_pl_right"), 0u);  // and the pad turned it right
    EXPECT_EQ(s.kind_at(2, 1), "o_player");
    s.ticks(1);
    EXPECT_EQ(s.kind_at(3, 1), "o_player");
}

TEST(Pads, APressOnAPadUnderThePlayerDropsDynamiteAtOnce) {
    fixture::Scene s(scene({"#####", "#   #", "#####"}, "put o_player 2 1\n"));
    s.frames(15);
    s->player_dynamite = 1;
    // A pad present from the start would be used up by the player standing on it, as in the first
    // pad test, and there would be nothing left to press.
    s->make(s->kind_ref("o_pl_up"), 64, 32);  // laid after the player's fly-in
    click(s, 70, 40);
    EXPECT_EQ(count(s, "o_dynamite_lit"), 1u);
    EXPECT_EQ(count(s, "o_pl_click"), 0u);
}

}  // namespace
