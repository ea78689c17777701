// The scene-start fill: every cell gets an element, placed ones fly in from
// the controller, containers capture what they stand on, templates are read
// from above the visible area.
#include <gtest/gtest.h>

#include "core/controller.h"
#include "support/fixture.h"

namespace {

// A scene of size 4 by 3 gets a grid of 6 by 5. The map covers columns 0 to 3 and rows 0 to 2, and
// the extra cells lie to the right of it and below it.
TEST(Fill, EveryCellHoldsAnElementIncludingTheTwoOuterColumnsAndRows) {
    fixture::Scene s("scene t\nsize 4 3\nmap\n####\n#P*#\n####\nend\n");
    EXPECT_EQ(s->maxdx, 6);
    EXPECT_EQ(s->maxdy, 5);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) ASSERT_NE(s.at(c, r), nullptr) << c << "," << r;
    // Cells (4, 4) and (5, 0) are outside the map text, so nothing was placed there and the fill
    // has to supply o_empty itself.
    EXPECT_EQ(s.kind_at(4, 4), "o_empty");
    EXPECT_EQ(s.kind_at(5, 0), "o_empty");
    // The text picture covers the scene's own 4 by 3 cells and leaves out the extra column and row
    // cells checked above.
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"####", "#P*#", "####"}));
}

// The cell position is final from the start while the drawn position still travels: posx and posy
// are already (1, 1), and new_x and new_y hold the target in pixels, 1 * 32 = 32. The flight
// begins at the controller's position, truncated to whole pixels.
TEST(Fill, ElementsFlyInFromTheControllerOverTenFramesAndStartMarkedActed) {
    fixture::Scene s("scene t\nsize 6 4\nmap\n######\n#*   #\n######\nend\n");
    game::Thing& gem = *s.at(1, 1);
    const game::Thing& ctl = *s->controller();
    EXPECT_EQ(s->dirty(gem), 1);
    EXPECT_EQ(gem.posx, 1);
    EXPECT_EQ(gem.posy, 1);
    EXPECT_EQ(gem.owner, ctl.handle);
    EXPECT_EQ(gem.new_x, 32);
    EXPECT_EQ(gem.new_y, 32);
    EXPECT_EQ(gem.old_x, static_cast<int>(ctl.x));
    EXPECT_EQ(gem.old_y, static_cast<int>(ctl.y));
    // The checks fall on either side of the landing: after 5 frames the gem is still to the right
    // of its target, and after 5 + 6 = 11 frames, one more than the flight takes, it must be
    // exactly there.
    s.frames(5);
    EXPECT_GT(gem.x, 32);  // still on its way from the middle of the scene
    s.frames(6);
    EXPECT_EQ(gem.x, 32);
    EXPECT_EQ(gem.y, 32);
}

// Two containers are placed: the one at (2, 1) follows a wall in the same cell and takes it over,
// while the one at (4, 1) has nothing beneath it and gives way to o_empty. That leaves one
// container in the count at the end.
TEST(Fill, AGrowingContainerCapturesWhatItStandsOnAndIsRemovedWhenAlone) {
    fixture::Scene s(
        "scene t\nsize 6 4\nmap\n######\n#    #\n######\nend\n"
        "put o_wall 2 1\nput o_growing_container 2 1 rot=90\nput o_growing_container 4 1\n");
    game::Thing* box = s.at(2, 1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind->name, "o_growing_container");
    const game::Thing* wall = s->content_of(*box);
    // An element's links can point back at the element itself, so this first makes sure that the
    // content is another element before its fields are read.
    ASSERT_NE(wall, box);
    EXPECT_EQ(wall->kind->name, "o_wall");
    // A captured element belongs to its container, unlike a freely placed one, whose owner is the
    // controller. It keeps its cell position and its acted mark.
    EXPECT_EQ(wall->owner, box->handle);
    EXPECT_EQ(s->next_item_of(*box), wall);
    EXPECT_EQ(wall->posx, 2);
    EXPECT_EQ(s->dirty(*wall), 1);
    EXPECT_EQ(s.kind_at(4, 1), "o_empty");
    EXPECT_EQ(s->count_of(*s->kind("o_growing_container")), 1u);
}

struct SharedCell {
    const char* first;   // placed first in cell (2, 1)
    const char* second;  // placed after it in the same cell
    // The kind expected in the cell right after the fill, and again after three ticks.
    const char* in_cell;
    // Growing containers expected in the whole scene, which also catches one that lost the cell
    // but was not removed.
    std::size_t growing_left;
};
std::string describe(const SharedCell& c) { return std::string(c.first) + " then " + c.second; }
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SharedCell. Without it a failing case would be printed as raw bytes.
void PrintTo(const SharedCell& c, std::ostream* os) { *os << describe(c); }

class SharedCellTest : public testing::TestWithParam<SharedCell> {};

// An ice block or another container placed first claims the cell; a growing
// container placed after it there could never take part and is removed. A
// growing container placed first captures what follows it.
TEST_P(SharedCellTest, AGrowingContainerInACellAlreadyClaimedIsRemoved) {
    const SharedCell& t = GetParam();
    // Placement order is the order of the put lines, so first claims the cell before second
    // arrives. Only the second object gets a rotation.
    fixture::Scene s("scene t\nsize 6 4\nmap\n######\n#    #\n######\nend\nput " + std::string(t.first) +
                     " 2 1\nput " + t.second + " 2 1 rot=270\n");
    EXPECT_EQ(s.kind_at(2, 1), t.in_cell);
    EXPECT_EQ(s->count_of(*s->kind("o_growing_container")), t.growing_left);
    // A container that was merely hidden by the first object could still act later, so a few ticks
    // run before the cell and its neighbour (3, 1) are looked at again.
    s.ticks(3);
    EXPECT_EQ(s.kind_at(2, 1), t.in_cell);  // nothing grew out of the cell
    EXPECT_EQ(s.kind_at(3, 1), "o_empty");
}

// In each of these cases the growing container comes second, so the first kind keeps the cell and
// no container is left. The opposite order has its own test below.
INSTANTIATE_TEST_SUITE_P(Fill, SharedCellTest,
                         testing::Values(SharedCell{"o_ice", "o_growing_container", "o_ice", 0},
                                         SharedCell{"o_ice_rock", "o_growing_container", "o_ice_rock", 0},
                                         SharedCell{"o_magic_wall", "o_growing_container", "o_magic_wall", 0}),
                         fixture::described);

// The mirror image of the cases above: with the put lines swapped, the growing container claims
// the cell and the ice becomes its content.
TEST(Fill, AGrowingContainerPlacedBeforeAnIceBlockCapturesIt) {
    fixture::Scene s(
        "scene t\nsize 6 4\nmap\n######\n#    #\n######\nend\nput o_growing_container 2 1 rot=270\nput o_ice 2 1\n");
    ASSERT_EQ(s.kind_at(2, 1), "o_growing_container");
    EXPECT_EQ(s->content_of(*s.at(2, 1))->kind->name, "o_ice");
}

TEST(Fill, AFilledTunnelsRockFliesInWithItAndIceHoldsItsRock) {
    fixture::Scene s(
        "scene t\nsize 6 4\nmap\n######\n#    #\n######\nend\n"
        "put o_tunnel4rocks_filled 1 1\nput o_eis_rock_with_real_object 3 1\n");
    game::Thing* tunnel = s.at(1, 1);
    ASSERT_EQ(tunnel->kind->name, "o_tunnel4rocks_filled");
    // The scene places just the tunnel; its rock is made along with it. The rock needs its own
    // flight data, from the controller to pixel 32, or it would not travel together with the
    // tunnel.
    game::Thing* rock = s->content_of(*tunnel);
    ASSERT_NE(rock, tunnel);
    EXPECT_EQ(rock->kind->name, "o_rock");
    EXPECT_EQ(rock->new_x, 32);
    EXPECT_EQ(rock->old_x, static_cast<int>(s->controller()->x));
    EXPECT_EQ(rock->posx, 1);
    game::Thing* ice = s.at(3, 1);
    ASSERT_EQ(ice->kind->name, "o_eis_rock_with_real_object");
    EXPECT_EQ(s->content_of(*ice)->kind->name, "o_rock");
    // my_type names the plain ice kind, although the element's own kind is still
    // o_eis_rock_with_real_object. Kinds are compared by pointer here.
    EXPECT_EQ(ice->my_type, s->kind("o_ice"));
}

// Template i takes its cell (c, r) from column 4 * i + 1 + c and row r - 5. Template 0 thus uses
// columns 1 to 3 and template 1 columns 5 to 7, with column 4 as a gap. Both YamYam_content
// objects stand in the same cell and still count as two templates.
TEST(Fill, YamYamTemplatesAreReadFromRowsMinusFiveToMinusThree) {
    fixture::Scene s(
        "scene t\nsize 12 3\nmap\n############\n#          #\n############\nend\n"
        "put YamYam_content 0 0\nput YamYam_content 0 0\n"
        "put gem_diamond 1 -5\nput o_rock 3 -3\nput gem_emerald 6 -4\n");
    ASSERT_EQ(s->yamyam.size(), 2u);
    EXPECT_EQ(s->const_yamyam_content_cycle_max, 2);
    EXPECT_EQ(s->const_yamyam_content_cycle, 0);
    // The grid stores handles, so each must be resolved through the game before its kind can be
    // read.
    auto kind_of = [&](int i, int c, int r) {
        return std::string(s->thing(s->yamyam[static_cast<std::size_t>(i)].grid[c][r])->kind->name);
    };
    EXPECT_EQ(kind_of(0, 0, 0), "gem_diamond");
    EXPECT_EQ(kind_of(0, 2, 2), "o_rock");
    EXPECT_EQ(kind_of(0, 1, 1), "o_empty");
    EXPECT_EQ(kind_of(1, 1, 1), "gem_emerald");  // column 4*1+1+1 = 6, row -4
    // A template's element carries its position within the template, not where the scene file put
    // it: the rock placed at (3, -3) reads (2, 2). It also stays at the controller's x and does
    // not fly to a cell.
    const game::Thing& t = *s->thing(s->yamyam[0].grid[2][2]);
    EXPECT_EQ(t.posx, 2);
    EXPECT_EQ(t.posy, 2);
    EXPECT_EQ(t.x, s->controller()->x);
}

// A template holding something with a timer (an explosion) stays still: the
// level around it is untouched long after the timer would have fired.
TEST(Fill, ATemplateWithATimedKindNeverGoesOffInTheLevel) {
    fixture::Scene s(
        "scene t\nsize 6 4\nmap\n######\n#....#\n#.P..#\n######\nend\n"
        "put YamYam_content 0 0\nput o_explosion 1 -5\n");
    ASSERT_EQ(s->yamyam.size(), 1u);
    s.frames(60);
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"######", "#....#", "#.P..#", "######"}));
    // Column 1, row -5 is cell (0, 0) of template 0. The explosion must still be there, since one
    // that had run out would have spoiled the template even with the level untouched.
    EXPECT_EQ(std::string(s->thing(s->yamyam[0].grid[0][0])->kind->name), "o_explosion");
}

TEST(Fill, NoTemplatesMeansACycleMaximumOfZero) {
    fixture::Scene s("scene t\nsize 3 3\nmap\n###\n# #\n###\nend\n");
    // The maximum is the number of templates, 2 in the test above and 0 here.
    EXPECT_EQ(s->const_yamyam_content_cycle_max, 0);
    EXPECT_TRUE(s->yamyam.empty());
}

// Each value is first moved away from what a scene start should give, so a reset that is left out
// shows up.
TEST(Fill, SceneStartResetsTheInventoryAndTheRoomSpeed) {
    fixture::Scene s("scene t\nsize 3 3\nmap\n###\n# #\n###\nend\n");
    s->player_keys = 2;
    s->player_key_red = 1;
    s->player_dynamite = 5;
    s->const_room_speed = 99;
    s->magic_wall_started = 1;
    s->restart_scene();
    // The restart needs a frame to run before its results can be read.
    s.frames(1);
    EXPECT_EQ(s->player_keys, 0);
    EXPECT_EQ(s->player_key_red, 0);
    EXPECT_EQ(s->player_dynamite, 0);
    EXPECT_EQ(s->const_room_speed, s->const_default_room_speed);
    EXPECT_EQ(s->magic_wall_started, 0);
    EXPECT_EQ(s->scene_restarts(), 1);
}

}  // namespace

namespace {

// Going back to scene 0 must not make a second controller: the count stays 1 and the handle is the
// old one. The star total survives as well, unlike the inventory, which each scene start clears.
TEST(Controller, EnteringTheStartSceneAgainKeepsTheOneControllerAndItsGlobals) {
    fixture::Scene s("scene t\nsize 3 3\nmap\n###\n# #\n###\nend\n");
    const engine::Handle first = s->CPUowner;
    s->level_stars_total = 5;
    s->goto_scene(0);
    s.frames(2);  // the start scene, and on to the boot target
    EXPECT_EQ(s->count_of(*s->k_controller), 1u);
    EXPECT_EQ(s->CPUowner, first);
    EXPECT_EQ(s->level_stars_total, 5);
    EXPECT_EQ(s->scene_number(), 1);
}

}  // namespace
