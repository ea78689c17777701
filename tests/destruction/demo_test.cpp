// The destruction cave keeps showing what it is for: the bomb chain runs
// along its row and thins the walls over it, the dynamite's ring of walls
// releases its contents, the enclosed blue colony turns into diamonds and
// the plain amoeba lives on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shaft.h"

namespace {

TEST(Demo, BombsDynamiteAmoebaAndWallsDoTheirWorkAndTheCaveSettles) {
    fixture::Scene s(fixture::level_text("destruction_demo.scene"));
    const std::size_t bombs = shaft::count(s, "o_bomb");
    ASSERT_EQ(bombs, 8u);
    s.ticks(20);
    const std::vector<std::string> rows = s.rows();
    // The chain has run along its row; each wall over it has lost a layer
    // to every explosion that reached it, the last one to two of them.
    EXPECT_EQ(rows[5].substr(3, 8), " WWWWWW?");
    EXPECT_EQ(s.kind_at(10, 5), "o_wall_wall");
    EXPECT_EQ(rows[6].substr(3, 8), "        ");
    // The dynamite's ring has released its contents around an empty centre;
    // the released bomb is whole.
    const char* ring[3][3] = {{"gem_diamond", "o_wall_wall", "gem_saphire"},
                              {"o_wall_wall_wall", "o_empty", "o_bomb"},
                              {"o_nut_emerald", "o_rock", "gem_rubin"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(s.kind_at(14 + c, 4 + r), ring[r][c]) << c << "," << r;
    s.ticks(180);
    EXPECT_EQ(s.kind_at(16, 5), "o_bomb");
    // The blue colony filled its box, was enclosed and turned into diamonds;
    // the plain amoeba filled its own and lives on.
    for (int c = 20; c <= 25; ++c)
        for (int r = 4; r <= 6; ++r) EXPECT_EQ(s.kind_at(c, r), "gem_diamond") << c << "," << r;
    for (int c = 28; c <= 29; ++c)
        for (int r = 4; r <= 6; ++r) EXPECT_EQ(s.kind_at(c, r), "o_amoba") << c << "," << r;
    EXPECT_EQ(s->scene_restarts(), 0);
}

}  // namespace
