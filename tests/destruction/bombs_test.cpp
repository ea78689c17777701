// Bombs, amoeba bombs and lit dynamite: what sets them off, how many frames
// after the trigger their blast comes, chains, the amoeba bomb's drops, and
// the lit stick's poll, fuse and pictures.
#include <gtest/gtest.h>

#include "support/shaft.h"

namespace {

using engine::Key;
using shaft::count;
using shaft::scene;
using shaft::settle;

// Runs frames until the cell no longer holds dirt; the frame that happened
// in, or -1.
std::int64_t frame_dirt_goes(fixture::Scene& s, int c, int r, int limit = 200) {
    for (int i = 0; i < limit && s.kind_at(c, r) == "o_dirt"; ++i) s.frames(1);
    return s.kind_at(c, r) == "o_dirt" ? -1 : s->frame_index();
}

struct Impact {
    const char* name;
    const char* subject;
    std::vector<std::string> rows;  // the subject goes to (2, 3)
    int frames_to_blast;            // from the frame of the tick that sets it off
};
void PrintTo(const Impact& c, std::ostream* os) { *os << c.name; }

class ImpactTest : public testing::TestWithParam<Impact> {};

// The subject either falls one cell and lands on dirt, or a rock falls onto
// it; the dirt at (1, 3) lies in its block either way.
TEST_P(ImpactTest, TheBlastFollowsTheTriggerAfterTheKindsDelay) {
    const Impact& t = GetParam();
    fixture::Scene s(scene(t.rows, std::string("put ") + t.subject + " 2 3\n"));
    settle(s);
    game::Thing* subject = s.at(2, 3);
    ASSERT_EQ(subject->kind->name, t.subject);
    const engine::Handle h = subject->handle;
    std::int64_t trigger = -1;
    for (int i = 0; i < 8 && trigger < 0; ++i) {
        s.ticks(1);
        if (!s->get(h) || s->timer_left(*subject, 11) == 1) trigger = s->frame_index();
    }
    ASSERT_GE(trigger, 0) << s.rows_text();
    EXPECT_EQ(frame_dirt_goes(s, 1, 3), trigger + t.frames_to_blast) << s.rows_text();
}

const std::vector<std::string> landing = {"#####", "#...#", "#...#", "#. .#", "#. .#", "#...#", "#####"};
const std::vector<std::string> rock_above = {"#####", "#.O.#", "#. .#", "#. .#", "#...#", "#####"};

INSTANTIATE_TEST_SUITE_P(
    Bombs, ImpactTest,
    testing::Values(Impact{"BombLands", "o_bomb", landing, 11}, Impact{"RockOnBomb", "o_bomb", rock_above, 10},
                    Impact{"AmoebaBombLands", "o_amoba_bomb", landing, 1},
                    Impact{"RockOnAmoebaBomb", "o_amoba_bomb", rock_above, 0},
                    Impact{"RockOnLitDynamite", "o_dynamite_lit", rock_above, 0}),
    [](const testing::TestParamInfo<Impact>& i) { return std::string(i.param.name); });

TEST(Bomb, ItsExplosionElementHoldsTheCellForTenFramesWithTheFlashShowing) {
    fixture::Scene s(scene({"#####", "#.B.#", "#. .#", "#...#", "#####"}));
    settle(s);
    const engine::Handle bomb = s.at(2, 1)->handle;
    while (s->get(bomb)) s.frames(1);
    const std::int64_t gone = s->frame_index();
    game::Thing* explosion = s.at(2, 2);
    ASSERT_EQ(explosion->kind->name, "o_explosion");
    EXPECT_EQ(count(s, "o_bomb_fx"), 1u);
    EXPECT_EQ(s->timer_left(*explosion, 11), 10);
    const engine::Handle h = explosion->handle;
    while (s->get(h)) s.frames(1);
    EXPECT_EQ(s->frame_index(), gone + 10);
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"#####", "#   #", "#   #", "#   #", "#####"}));
}

struct Reached {
    const char* subject;
    int frames_to_blast;  // from the blast that reaches it
    const char* left_in_dirt;  // what its own blast leaves beyond it
};

// An explosion element reaches the subject, whose own blast reaches the dirt
// beyond, out of the first one's block.
TEST(SetOffByABlast, BombsGoOffElevenFramesLaterAmoebaBombsAndDynamiteOneFrameLater) {
    const Reached cases[] = {{"o_bomb", 11, "o_empty"},
                             {"o_amoba_bomb", 1, "o_amoba_drop_green"},
                             {"o_dynamite_lit", 1, "o_empty"}};
    for (const Reached& c : cases) {
        fixture::Scene s(scene({"######", "#x .#", "######"}, std::string("legend x o_explosion\nput ") + c.subject +
                                                                " 2 1\n"));
        const engine::Handle first = s.at(1, 1)->handle;
        while (s->get(first)) s.frames(1);
        const std::int64_t first_blast = s->frame_index();
        EXPECT_EQ(s.kind_at(2, 1), "o_empty") << c.subject;  // the first blast's remains, for now
        EXPECT_EQ(frame_dirt_goes(s, 3, 1), first_blast + c.frames_to_blast) << c.subject;
        EXPECT_EQ(s.kind_at(3, 1), c.left_in_dirt) << c.subject;
    }
}

TEST(SetOffByABlast, ARowOfBombsGoesOffOneLinkEveryElevenFrames) {
    fixture::Scene s(scene({"#######", "#xBBB.#", "#######"}, "legend x o_explosion\n"));
    const engine::Handle first = s.at(1, 1)->handle;
    engine::Handle bombs[3];
    for (int i = 0; i < 3; ++i) bombs[i] = s.at(2 + i, 1)->handle;
    while (s->get(first)) s.frames(1);
    const std::int64_t start = s->frame_index();
    std::int64_t gone[3] = {-1, -1, -1};
    for (int f = 0; f < 60; ++f) {
        s.frames(1);
        for (int i = 0; i < 3; ++i)
            if (gone[i] < 0 && !s->get(bombs[i])) gone[i] = s->frame_index() - start;
    }
    EXPECT_EQ(gone[0], 1);
    EXPECT_EQ(gone[1], 12);
    EXPECT_EQ(gone[2], 23);
    EXPECT_EQ(s.rows()[1], "#     #");
}

TEST(Bomb, ADyingYamYamTakesItAwayWithoutSettingItOff) {
    for (const char* kind : {"o_bomb", "o_amoba_bomb"}) {
        fixture::Scene s(scene({"######", "#Y .#", "######"}, std::string("put ") + kind + " 2 1\n"));
        settle(s);
        const engine::Handle bomb = s.at(2, 1)->handle;
        s->set_kill_timer(*s.at(1, 1), 1);
        s.frames(30);
        EXPECT_EQ(s->get(bomb), nullptr) << kind;
        EXPECT_EQ(count(s, "o_explosion") + count(s, "o_bomb_fx") + count(s, "o_amoba_drop_green"), 0u) << kind;
        EXPECT_EQ(s.kind_at(3, 1), "o_dirt") << kind;  // no blast of its own reached beyond
    }
}

TEST(AmoebaBomb, BurstsIntoGreenDropsThatFallOrBecomeAmoebaThatNeverDiesOfEnclosure) {
    // The bomb falls one cell and lands on dirt; its block holds dirt, empty
    // cells and steel.
    fixture::Scene s(scene({"#####", "#. .#", "#   #", "#...#", "#.  #", "#####"}, "put o_amoba_bomb 2 1\n"));
    settle(s);
    const engine::Handle bomb = s.at(2, 1)->handle;
    while (s->get(bomb)) s.frames(1);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(s.kind_at(c, r), "o_amoba_drop_green") << c << "," << r;
            EXPECT_EQ(s.at(c, r)->die_when_surrounded, -1);
        }
    EXPECT_EQ(s.kind_at(2, 4), "o_empty");  // outside the block
    s.ticks(3);
    // The drops over the dirt become amoeba in place; the columns over the
    // empty cells fall one cell and land on the steel floor.
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"#####", "#?  #", "#???#", "#???#", "#.??#", "#####"}))
        << s.rows_text();
    for (const auto& [c, r] : {std::pair{1, 1}, {1, 3}, {2, 2}, {2, 4}, {3, 4}}) {
        EXPECT_EQ(s.kind_at(c, r), "o_amoba_green") << c << "," << r;
        EXPECT_EQ(s.at(c, r)->die_when_surrounded, -1);
    }
}

// ---- lit dynamite -------------------------------------------------------------

void tap(fixture::Scene& s, Key k) {
    s.key_down(k);
    s.frames(1);
    s.key_up(k);
    s.frames(1);
}

const game::Thing* the_stick(fixture::Scene& s) {
    const auto sticks = s->objects_of(s->kind_ref("o_dynamite_lit"));
    return sticks.empty() ? nullptr : static_cast<const game::Thing*>(sticks.front());
}

struct Fuse {
    int speed;        // frames per second when the stick is lit
    int speed_after;  // the speed set right after
};

// The player lays a stick and walks three cells away; the stick takes the
// cell at the first poll after the player has left it and blows up two
// seconds of the laying speed later.
TEST(LitDynamite, BlowsUpTwoSecondsOfTheSpeedInForceWhenLaid) {
    const Fuse cases[] = {{60, 60}, {30, 30}, {30, 90}, {90, 20}};
    for (const Fuse& c : cases) {
        fixture::Scene s(scene({"########", "#P.... #", "########"}, "speed " + std::to_string(c.speed) + "\n"));
        settle(s);
        ASSERT_EQ(s->frame_rate(), c.speed);
        s->player_dynamite = 1;
        tap(s, Key::space);
        const std::int64_t laid = s->frame_index();
        const game::Thing* stick = the_stick(s);
        ASSERT_NE(stick, nullptr);
        const engine::Handle h = stick->handle;
        s->set_frame_rate(c.speed_after);
        game::Thing* player = s.at(1, 1);
        s.key_down(Key::right);
        while (player->posx == 1) s.frames(1);
        s.frames(1);
        EXPECT_EQ(s.at(1, 1), stick) << "the first poll after the step";
        while (player->posx < 4) s.frames(1);
        s.key_up(Key::right);
        const engine::Handle walker = player->handle;
        while (s->get(h)) s.frames(1);
        EXPECT_EQ(s->frame_index() - laid, 2 * c.speed) << c.speed << " then " << c.speed_after;
        EXPECT_EQ(s.rows()[1].substr(0, 4), "#   ") << s.rows_text();
        s.frames(1);
        EXPECT_NE(s->get(walker), nullptr);  // out of the block
    }
}

TEST(LitDynamite, APlayerWhoStaysOnTheStickDiesInItsBlast) {
    fixture::Scene s(scene({"#####", "#.P.#", "#####"}));
    settle(s);
    s->player_dynamite = 1;
    tap(s, Key::space);
    const engine::Handle player = s.at(2, 1)->handle;
    const engine::Handle stick = the_stick(s)->handle;
    const int restarts = s->scene_restarts();
    while (s->get(stick)) s.frames(1);
    EXPECT_NE(s.at(2, 1)->handle, player);  // the blast's remains took the player's cell
    s.frames(1);
    EXPECT_EQ(s->get(player), nullptr);
    EXPECT_EQ(s->scene_restarts(), restarts + 1);
}

TEST(LitDynamite, ItsPictureTurnsStillAfterTheLitAnimationUnlessTheFuseIsShorter) {
    struct Case {
        int speed;
        bool last_moment_seen;
    };
    for (const Case c : {Case{60, true}, Case{15, false}}) {
        fixture::Scene s(scene({"#####", "#.P.#", "#####"}, "speed " + std::to_string(c.speed) + "\n"));
        settle(s);
        s->player_dynamite = 1;
        tap(s, Key::space);
        const game::Thing* stick = the_stick(s);
        const engine::Handle h = stick->handle;
        EXPECT_EQ(stick->picture, "dynamite_lit");
        EXPECT_GT(stick->image_speed, 0.0f);
        bool seen = false;
        while (s->get(h)) {
            seen = seen || stick->picture == "dynamit_before_explosion";
            s.frames(1);
        }
        EXPECT_EQ(seen, c.last_moment_seen) << c.speed;
    }
}

TEST(LitDynamite, WhileTheGameIsHeldItsPollStopsForGoodAndItsFuseNeverBlowsItUp) {
    // Held for one frame right after laying: the poll that found the game
    // held never comes again, so the stick never takes its cell.
    fixture::Scene s(scene({"######", "#P.. #", "######"}));
    settle(s);
    s->player_dynamite = 1;
    tap(s, Key::space);
    const game::Thing* stick = the_stick(s);
    ASSERT_NE(stick, nullptr);
    s->game_running = 0;
    s.frames(1);
    s->game_running = 1;  // as leaving edit mode does
    s->set_timer(*s->controller(), 0, 1);
    s->set_timer(*s->controller(), 10, 1);
    game::Thing* player = s.at(1, 1);
    s.key_down(Key::right);
    while (player->posx < 3) s.frames(1);
    s.key_up(Key::right);
    s.frames(5);
    EXPECT_NE(s.at(1, 1), stick);
    // Its fuse still burns: it blows up where it was laid.
    const engine::Handle h = stick->handle, walker = player->handle;
    while (s->get(h)) s.frames(1);
    s.frames(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_empty");
    EXPECT_NE(s->get(walker), nullptr);

    // Held when the fuse runs out: it stays, and never blows up.
    fixture::Scene t(scene({"######", "#P.. #", "######"}));
    settle(t);
    t->player_dynamite = 1;
    tap(t, Key::space);
    const engine::Handle lit = the_stick(t)->handle;
    t->game_running = 0;
    t.frames(200);
    t->game_running = 1;
    t.frames(200);
    EXPECT_NE(t->get(lit), nullptr);
    EXPECT_EQ(t.rows()[1], "#P.. #");
}

}  // namespace
