// Teleporters: linking in pairs, recording what stands on them, exchanging a
// new arrival with what stands on the partner, and resting by their own
// counter afterwards.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/dump.h"
#include "mechanisms/mechanisms.h"
#include "support/shaft.h"

namespace {

using shaft::scene;
using shaft::settle;

game::SceneThing& teleporter(fixture::Scene& s, std::size_t i) {
    const auto all = s->objects_of(s->kind_ref("o_TP"));
    EXPECT_LT(i, all.size());
    return game::teleporter_of(static_cast<game::Thing&>(*all.at(i)));
}

// Ticks until the element is in cell (c, r), at most `limit`.
bool ticks_until_at(fixture::Scene& s, const game::Thing& e, int c, int r, int limit) {
    for (int i = 0; i < limit && !(e.posx == c && e.posy == r && s.at(c, r) == &e); ++i) s.ticks(1);
    return s.at(c, r) == &e;
}

TEST(Teleporter, APairLinksBothWaysThenEachRecordsWhatStandsOnIt) {
    fixture::Scene s(scene({"#######", "#@   @#", "#######"}));
    s.ticks(2);  // unpacked after the first tick, armed at the end of the second
    game::SceneThing& a = teleporter(s, 0);
    game::SceneThing& b = teleporter(s, 1);
    EXPECT_EQ(a.posx, 1);
    EXPECT_EQ(b.posx, 5);
    EXPECT_EQ(game::teleporter_partner(s.game(), a), nullptr);
    s.ticks(1);
    EXPECT_EQ(game::teleporter_partner(s.game(), a), &b);
    EXPECT_EQ(game::teleporter_partner(s.game(), b), &a);
    EXPECT_EQ(s->content_of(a), &a) << "the linking run records nothing";
    EXPECT_EQ(s->content_of(b), s.at(5, 1)) << "its partner linked it first in the same frame";
    s.ticks(1);
    EXPECT_EQ(s->content_of(a), s.at(1, 1));
    EXPECT_EQ(a.TP_dirty, 0);
    EXPECT_EQ(b.TP_dirty, 0);
}

// A rock falls onto the right teleporter and crosses to the left one; the
// player then steps onto the right one and changes places with the rock.
TEST(Teleporter, APairExchangesTheRockAndThenThePlayerAndSendsNothingBack) {
    fixture::Scene s(scene({"########", "#    O #", "# @  @P#", "########"}));
    game::Thing* rock = s.at(5, 1);
    game::Thing* player = s.at(6, 2);
    ASSERT_TRUE(ticks_until_at(s, *rock, 2, 2, 8)) << s.rows_text();
    game::SceneThing& left = teleporter(s, 0);
    game::SceneThing& right = teleporter(s, 1);
    EXPECT_EQ(s->content_of(left), rock);
    EXPECT_EQ(s.kind_at(5, 2), "o_empty");
    EXPECT_EQ(rock->old_x, static_cast<int>(right.x)) << "it glides across from the other teleporter";
    EXPECT_EQ(rock->new_x, 2 * 32);

    s.ticks(2);  // both sides rest from the exchange
    player->try_move_x = -1;
    s.ticks(1);
    ASSERT_EQ(s.at(5, 2), player);
    ASSERT_TRUE(ticks_until_at(s, *player, 2, 2, 4)) << s.rows_text();
    EXPECT_EQ(s.at(5, 2), rock);
    EXPECT_EQ(s->content_of(left), player);
    EXPECT_EQ(s->content_of(right), rock);
    EXPECT_EQ(player->old_x, static_cast<int>(right.x));
    EXPECT_EQ(rock->old_x, static_cast<int>(left.x));
    for (int tick = 0; tick < 6; ++tick) {
        s.ticks(1);
        EXPECT_EQ(s.at(2, 2), player) << "tick " << tick;
        EXPECT_EQ(s.at(5, 2), rock) << "tick " << tick;
    }
}

// Only the teleporters' own runs lower their rest counter: the tick's commit
// pass of the acted marks leaves it alone, so the rest lasts two runs.
TEST(Teleporter, AfterAnExchangeBothSidesRestTwoRunsOfTheirOwn) {
    fixture::Scene s(scene({"#######", "#P@ @ #", "#######"}));
    s.ticks(4);  // linked and recorded
    game::SceneThing& a = teleporter(s, 0);
    game::SceneThing& b = teleporter(s, 1);
    s.at(1, 1)->try_move_x = 1;
    s.ticks(1);
    game::Thing* player = s.at(2, 1);
    ASSERT_EQ(player->kind->name, "o_player");
    s.ticks(1);
    ASSERT_EQ(s.at(4, 1), player);
    // a exchanged in its run; b's run came later in that frame and already
    // lowered its own counter once.
    const int want_a[] = {2, 1, 0, 0};
    const int want_b[] = {1, 0, 0, 0};
    for (int run = 0; run < 4; ++run) {
        EXPECT_EQ(a.TP_dirty, want_a[run]) << "run " << run;
        EXPECT_EQ(b.TP_dirty, want_b[run]) << "run " << run;
        s.ticks(1);
    }
}

TEST(Teleporter, ALoneTeleporterNeverLinksAndMovesNothing) {
    fixture::Scene s(scene({"######", "#P@  #", "######"}));
    s.ticks(4);
    game::SceneThing& tp = teleporter(s, 0);
    game::Thing* player = s.at(1, 1);
    player->try_move_x = 1;
    s.ticks(1);
    ASSERT_EQ(s.at(2, 1), player);
    s.ticks(6);
    EXPECT_EQ(s.at(2, 1), player);
    EXPECT_EQ(game::teleporter_partner(s.game(), tp), nullptr);
    EXPECT_EQ(s->content_of(tp), &tp);
    EXPECT_EQ(tp.TP_dirty, 0);
}

TEST(Teleporter, TheDumpShowsEachOverlaysCellAndATeleportersLinkRecordAndRest) {
    fixture::Scene s(scene({"########", "#@ ~ @ #", "#  @   #", "########"}));
    s.ticks(2);
    nlohmann::json unlinked;  // made, not yet run
    const nlohmann::json before = game::dump_state(s.game());
    for (const auto& o : before["objects"])
        if (o["kind"] == "o_TP" && o["col"] == 3) unlinked = o;
    ASSERT_FALSE(unlinked.is_null());
    EXPECT_EQ(unlinked["TP_linked"], "self");
    EXPECT_EQ(unlinked["content"], "self");
    s.ticks(2);
    std::map<std::string, nlohmann::json> by_cell;
    const nlohmann::json after = game::dump_state(s.game());
    for (const auto& o : after["objects"])
        if (o.contains("col")) by_cell[o["kind"].get<std::string>() + " " + o["col"].dump() + "," + o["row"].dump()] = o;
    ASSERT_EQ(by_cell.size(), 4u);
    ASSERT_TRUE(by_cell.contains("o_lava 3,1"));
    EXPECT_FALSE(by_cell["o_lava 3,1"].contains("TP_linked"));
    // Three teleporters: the first links with the one farthest from it, and
    // the third, finding the first farthest, takes it over.
    const nlohmann::json& first = by_cell["o_TP 1,1"];
    const nlohmann::json& second = by_cell["o_TP 5,1"];
    const nlohmann::json& third = by_cell["o_TP 3,2"];
    EXPECT_EQ(first["TP_linked"], nlohmann::json::array({3, 2}));
    EXPECT_EQ(third["TP_linked"], nlohmann::json::array({1, 1}));
    EXPECT_EQ(second["TP_linked"], nlohmann::json::array({1, 1}));
    EXPECT_EQ(first["content"], "o_empty");
    EXPECT_EQ(first["dirty"], 0);
}

TEST(Teleporter, AnOverlayKnowsItsCellFromThePixelPointItIsMadeAt) {
    fixture::Scene s(scene({"######", "#    #", "######"}));
    struct Case {
        float x, y;
        int col, row;
    };
    for (const Case& c : {Case{96, 64, 3, 2}, Case{100, 70, 3, 2}, Case{31, 0, 0, 0}, Case{320, 33, 10, 1}}) {
        for (std::string_view kind : {"o_TP", "o_lava"}) {
            game::Thing& o = s->make_element(s->kind_ref(kind), c.x, c.y);
            EXPECT_EQ(o.posx, c.col) << kind << " at " << c.x << "," << c.y;
            EXPECT_EQ(o.posy, c.row) << kind << " at " << c.x << "," << c.y;
        }
    }
}

}  // namespace
