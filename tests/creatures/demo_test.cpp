// The two demonstration caves keep showing what they are for: in the
// creatures cave every creature gets going and none reaches the player; in
// the blast cave the chain runs along the whole row to the yam-yam before
// the next tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shaft.h"

namespace {

TEST(Demo, EveryCreatureGetsGoingAndNoneReachesThePlayer) {
    fixture::Scene s(fixture::level_text("creatures_demo.scene"));
    struct Start {
        engine::Handle handle;
        int col, row;
    };
    std::vector<Start> creatures;
    for (int c = 0; c < s->maxdx; ++c)
        for (int r = 0; r < s->maxdy; ++r)
            if (const game::Thing* t = s.at(c, r); t && t->typus == game::Typus("enemy"))
                creatures.push_back({t->handle, c, r});
    ASSERT_EQ(creatures.size(), 8u);
    s.ticks(30);
    EXPECT_EQ(s->scene_restarts(), 0);
    for (const Start& c : creatures) {
        const game::Thing* t = s->thing(c.handle);
        ASSERT_NE(t, nullptr) << "the creature from (" << c.col << ", " << c.row << ") died";
        EXPECT_FALSE(t->posx == c.col && t->posy == c.row) << t->kind->name << " never left its cell";
    }
}

TEST(Demo, TheChainRunsAlongTheRowBeforeTheNextTick) {
    fixture::Scene s(fixture::level_text("blast_demo.scene"));
    s.ticks(4);  // the rock crushes the bug in the second tick; its block goes ten frames later
    const std::vector<std::string> rows = s.rows();
    EXPECT_EQ(rows[5].substr(9, 5), " RRR.");
    EXPECT_EQ(rows[6].substr(9, 5), " RSR.");
    EXPECT_EQ(rows[7], "####5#6#L=%78#.....###########");
    for (const std::string& row : rows)
        for (char ch : std::string("<>{}AY")) EXPECT_EQ(row.find(ch), std::string::npos) << s.rows_text();
    EXPECT_EQ(s->scene_restarts(), 0);
}

}  // namespace
