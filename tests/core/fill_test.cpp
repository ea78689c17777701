// The scene-start fill: every cell gets an element, placed ones fly in from
// the controller, and the first tick moves nothing.
#include <gtest/gtest.h>

#include "support/fixture.h"

namespace {

TEST(Fill, EveryCellHoldsAnElementIncludingTheTwoOuterColumnsAndRows) {
    fixture::Scene s("scene t\nsize 4 3\nmap\n####\n#P*#\n####\nend\n");
    EXPECT_EQ(s->maxdx, 6);
    EXPECT_EQ(s->maxdy, 5);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) ASSERT_NE(s.at(c, r), nullptr) << c << "," << r;
    EXPECT_EQ(s.kind_at(4, 4), "o_empty");
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"####", "#P*#", "####"}));
}

}  // namespace
