// The tick frame: when ticks come, the scan order, the snapshot's wrap-around,
// the commit pass and the placement contract.
#include <gtest/gtest.h>

#include "core/tick.h"
#include "support/fixture.h"

namespace {

constexpr const char* small_cave = "scene t\nsize 5 4\nmap\n#####\n#*  #\n#   #\n#####\nend\n";

TEST(Tick, TheFirstTickComesThirtyFramesAfterSceneStartThenEveryTen) {
    fixture::Scene s(small_cave);
    s.frames(29);
    EXPECT_EQ(s->ticks_in_visit, 0);
    s.frames(1);
    EXPECT_EQ(s->ticks_in_visit, 1);
    EXPECT_EQ(s->scene_frame(), 30);
    s.frames(9);
    EXPECT_EQ(s->ticks_in_visit, 1);
    s.frames(1);
    EXPECT_EQ(s->ticks_in_visit, 2);
}

TEST(Tick, TheFirstTickOnlyClearsTheMarksOfTheFill) {
    fixture::Scene s(small_cave);
    EXPECT_EQ(s->dirty(*s.at(1, 1)), 1);
    EXPECT_EQ(s->dirty(*s.at(0, 0)), 1);  // row 0 is never visited ...
    s.ticks(1);
    EXPECT_EQ(s->dirty(*s.at(1, 1)), 0);
    EXPECT_EQ(s->dirty(*s.at(0, 0)), 0);  // ... but the commit pass lowers it too
    EXPECT_EQ(s->dirty(*s.at(6, 5)), 0);  // and the cells beyond the edges
}

TEST(Tick, SuccessiveTicksAlternateTheColumnDirectionAcrossScenes) {
    fixture::Scene s(small_cave);
    EXPECT_EQ(s->loop_direction_x, 1);
    s.ticks(1);
    EXPECT_EQ(s->loop_direction_x, -1);  // the first tick ran right to left
    s.ticks(1);
    EXPECT_EQ(s->loop_direction_x, 1);
    s.ticks(1);
    s->restart_scene();
    s.frames(1);
    EXPECT_EQ(s->loop_direction_x, -1);  // carried over, not reset
    s.ticks(1);
    EXPECT_EQ(s->loop_direction_x, 1);
}

TEST(Tick, NothingHappensAndNothingRearmsWhileGameRunningIsZero) {
    fixture::Scene s(small_cave);
    s->game_running = 0;
    s.frames(60);
    EXPECT_EQ(s->ticks_in_visit, 0);
    s->game_running = 1;
    s.frames(60);
    EXPECT_EQ(s->ticks_in_visit, 0);  // the tick was not armed again
    s->set_timer(*s->controller(), 0, 1);
    s.frames(1);
    EXPECT_EQ(s->ticks_in_visit, 1);
}

TEST(Snapshot, WrapsAroundTheGridEdges) {
    fixture::Scene s("scene t\nsize 4 3\nmap\n*..O\n.  .\nD..#\nend\n");
    game::Visit v(s.game());
    v.c = 0;
    v.r = 0;
    v.refresh_os();
    const std::int64_t last_col = s->maxdx - 1, last_row = s->maxdy - 1;
    EXPECT_EQ(v.o_l, s.at(static_cast<int>(last_col), 0));
    EXPECT_EQ(v.o_o, s.at(0, static_cast<int>(last_row)));
    EXPECT_EQ(v.o_ol, s.at(static_cast<int>(last_col), static_cast<int>(last_row)));
    EXPECT_EQ(v.o_r->kind->name, "o_dirt");
    EXPECT_EQ(v.o_u->kind->name, "o_dirt");
    v.c = 3;
    v.r = 2;
    v.refresh_os();
    EXPECT_EQ(v.o_r, s.at(4, 2));  // column 4 is inside the grid: no wrap
    v.c = static_cast<int>(last_col);
    v.r = static_cast<int>(last_row);
    v.refresh_os();
    EXPECT_EQ(v.o_r, s.at(0, static_cast<int>(last_row)));
    EXPECT_EQ(v.o_ur->kind->name, "gem_emerald");  // (0, 0): right of the last column, below the last row
}

TEST(Placement, ANewElementStandsAtOnceMarkedActedAndTheOldOneIsLeftAlone) {
    fixture::Scene s(small_cave);
    game::Thing* old = s.at(2, 2);
    s->level_at_x_y_replace_with(2, 2, s->kind_ref("o_rock"), s->CPUowner);
    game::Thing* rock = s.at(2, 2);
    ASSERT_EQ(rock->kind->name, "o_rock");
    EXPECT_EQ(s->dirty(*rock), 1);
    EXPECT_EQ(rock->pixel_steps, 0);
    EXPECT_EQ(rock->posx, 2);
    EXPECT_EQ(rock->old_x, 64);
    EXPECT_EQ(rock->x, 64);
    EXPECT_NE(s->get(old->handle), nullptr);  // not retired by the placement
    const std::size_t rocks = s->count_of(s->kind_ref("o_rock"));
    s->level_at_x_y_replace_with(99, 2, s->kind_ref("o_rock"), s->CPUowner);  // outside: nothing
    EXPECT_EQ(s->count_of(s->kind_ref("o_rock")), rocks);
}

TEST(Move, TheMoverGlidesIntoTheTargetAndTheTargetStandsAtOnce) {
    fixture::Scene s(small_cave);
    s.ticks(1);
    game::Thing& gem = *s.at(1, 1);
    game::Thing& empty = *s.at(2, 1);
    game::one_cell_move(s.game(), gem, 1, 1, 2, 1);
    EXPECT_EQ(s.at(2, 1), &gem);
    EXPECT_EQ(s.at(1, 1), &empty);
    EXPECT_EQ(gem.pixel_steps, 10);
    EXPECT_EQ(s->dirty(gem), 1);
    EXPECT_EQ(empty.pixel_steps, 0);
    EXPECT_EQ(empty.posx, 1);
    // In the frame of the move the mover still shows at its old place, and it
    // arrives in the tenth frame after it.
    s.frames(1);
    EXPECT_EQ(gem.x, 32);
    s.frames(9);
    EXPECT_GT(gem.x, 32);
    EXPECT_LT(gem.x, 64);
    s.frames(1);
    EXPECT_EQ(gem.x, 64);
}

TEST(Tick, ARemovedElementsCellIsSkipped) {
    fixture::Scene s(small_cave);
    s->remove(*s.at(1, 1));  // the gem, over an empty cell
    s.ticks(3);
    EXPECT_EQ(s.at(1, 1), nullptr);
    EXPECT_EQ(s.kind_at(1, 2), "o_empty");  // nothing fell
}

TEST(Tick, AClosedExitIsSetToOpenAtEveryVisitWhileTheTargetIsZero) {
    fixture::Scene s("scene t\nsize 4 3\nset emeraldscore 0\nmap\n####\n#E #\n####\nend\n");
    game::Thing& exit = *s.at(1, 1);
    s.frames(29);
    EXPECT_EQ(s->timer_left(exit, 1), 0);
    s.frames(1);  // the first tick visits it even though it is marked acted
    EXPECT_EQ(s->timer_left(exit, 1), 1);
}

}  // namespace

namespace {

TEST(Glide, AMoveWithoutGlideStepsStandsAtItsNewPlaceInTheSameFrame) {
    fixture::Scene s(small_cave);
    s.frames(12);
    game::Thing& gem = *s.at(1, 1);
    gem.new_x = 96;
    gem.pixel_steps = 0;
    s.frames(1);
    EXPECT_EQ(gem.x, 96);
    EXPECT_EQ(gem.old_x, 96);
    EXPECT_DOUBLE_EQ(game::Game::distance_between_points(0, 0, 3, 4), 5.0);
}

// A rock on dirt, above steel. The cells are read with the game's own cell()
// here, which wakes nothing (the fixture's at() wakes what it hands out).
constexpr const char* rock_on_dirt = "scene t\nsize 5 4\nmap\n#####\n#O  #\n#.  #\n#####\nend\n";

TEST(Rest, ASettledCaveLeavesEveryElementOutOfTheUpdates) {
    fixture::Scene s(rock_on_dirt);
    s.ticks(1);
    s.frames(12);
    int elements = 0;
    for (engine::Object* o : s->all_objects()) {
        if (!game::game_kind(*o->kind).element) continue;
        ++elements;
        EXPECT_FALSE(o->updating) << o->kind->name;
    }
    EXPECT_GT(elements, 0);
    EXPECT_LT(s->updating_count(), s->live_count());
}

TEST(Rest, ARestingRockIsNotUpdatedUntilItFallsAndGlidesFromTheFrameItMoves) {
    fixture::Scene s(rock_on_dirt);
    s.ticks(1);
    s.frames(12);
    game::Thing& rock = *s->cell(1, 1);
    ASSERT_FALSE(rock.updating);
    s->remove(*s->cell(1, 2));
    s->level_at_x_y_replace_with(1, 2, *s->k_empty, s->CPUowner);
    s.ticks(2);  // the new empty cell is marked as acted for a tick; then about to fall, no glide yet
    EXPECT_EQ(rock.falling, 1);
    EXPECT_FALSE(rock.updating);
    s.ticks(1);  // one cell down: the glide's first step ran in the tick's frame
    EXPECT_EQ(s->cell(1, 2), &rock);
    EXPECT_TRUE(rock.updating);
    EXPECT_EQ(rock.pixel_steps, 9);
    EXPECT_EQ(rock.y, 32);
    s.frames(9);
    EXPECT_TRUE(rock.updating);
    EXPECT_FLOAT_EQ(rock.y, 64 - 3.2f);
    s.frames(1);  // the glide's end: it stands there and rests again
    EXPECT_EQ(rock.y, 64);
    EXPECT_EQ(rock.old_y, 64);
    EXPECT_FALSE(rock.updating);
}

#ifdef GLEAMHOLLOW_CHECKS
TEST(RestDeathTest, TheTestBuildsStopAtAnElementChangedAtRestWithoutBeingWoken) {
    fixture::Scene s(small_cave);
    s.frames(12);
    game::Thing& gem = *s->cell(1, 1);
    ASSERT_FALSE(gem.updating);
    gem.new_x = 96;
    EXPECT_DEATH(s.frames(1), "changed while at rest without being woken");
}
#endif

}  // namespace

namespace {

// The acted marks are lowered column by column behind the scan; a player
// passing a door moves two columns in one visit, against or with the scan.
TEST(Commit, APlayerThroughADoorEitherWayIsFreeToActAgainAfterTheTick) {
    for (int first_direction : {1, -1}) {
        for (int dir : {1, -1}) {
            fixture::Scene s(dir > 0 ? "scene t\nsize 8 3\nmap\n########\n#P5    #\n########\nend\n"
                                     : "scene t\nsize 8 3\nmap\n########\n#    5P#\n########\nend\n");
            s.ticks(1);
            if (s->loop_direction_x != first_direction) s.ticks(1);
            s->player_key_red = 1;
            const int from = dir > 0 ? 1 : 6;
            s.at(from, 1)->try_move_x = dir;
            s.ticks(1);
            game::Thing* p = s.at(from + 2 * dir, 1);
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(p->kind->name, "o_player") << s.rows_text();
            EXPECT_EQ(s->dirty(*p), 0) << "scan " << first_direction << " move " << dir;
            EXPECT_EQ(s->dirty(*s.at(from, 1)), 0);  // the fresh empty cell left behind
        }
    }
}

}  // namespace

// Cells remember whether their element concerns the tick at all; the scan
// passes over the others without reading them. A rule that turns an element
// in place into one the tick concerns puts it into its cell again.
game::Thing& turn_dirt_into_rock(fixture::Scene& s, int c, int r) {
    game::Thing& t = *s.at(c, r);
    t.typus = "rock";
    t.pushable = t.pushabley = 1;
    t.roundish = 1;
    return t;
}

TEST(Tick, AnElementTurnedInPlaceActsOnceItIsPutIntoItsCellAgain) {
    fixture::Scene s("scene t\nsize 3 4\nmap\n###\n#.#\n# #\n###\nend\n");
    s.ticks(1);
    s->set_cell(1, 1, turn_dirt_into_rock(s, 1, 1));
    s.ticks(2);  // about to fall, then one cell down
    EXPECT_EQ(s.at(1, 2)->typus, game::Typus("rock"));
    EXPECT_EQ(s.at(1, 1)->typus, game::Typus("empty"));
}

#ifdef GLEAMHOLLOW_CHECKS
TEST(TickDeathTest, TheTestBuildsStopAtACellThatHidesAnElementTheTickConcerns) {
    fixture::Scene s("scene t\nsize 3 4\nmap\n###\n#.#\n# #\n###\nend\n");
    s.ticks(1);
    turn_dirt_into_rock(s, 1, 1);
    EXPECT_DEATH(s.ticks(1), "concerns the tick but its cell says not");
}
#endif

TEST(Tick, PuttingAnElementIntoACellGivesItThatCell) {
    fixture::Scene s(small_cave);
    game::Thing& gem = *s.at(1, 1);
    s->set_cell(3, 2, gem);
    EXPECT_EQ(gem.posx, 3);
    EXPECT_EQ(gem.posy, 2);
}
