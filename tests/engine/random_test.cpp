// The game's generator is the standard 64-bit Mersenne Twister: the same
// draws as the library's, and the same text of its state as the desktop's
// library writes, so that the state hash and recorded runs agree between
// the desktop and the browser builds.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "engine/random.h"

namespace {

std::string text_of(const std::mt19937_64& g) {
    std::ostringstream out;
    out << g;
    return out.str();
}

TEST(Random, DrawsAndStateTextMatchTheLibrarysTwister) {
    for (std::uint64_t seed : {1ull, 5489ull, 0ull, 0xffffffffffffffffull}) {
        std::mt19937_64 library(seed);
        engine::Twister64 ours(seed);
        std::ostringstream fresh;
        fresh << ours;
        EXPECT_EQ(fresh.str(), text_of(library)) << "seed " << seed;
        // Across the block boundaries of the state (312 words).
        for (int i = 1; i <= 1000; ++i) {
            ASSERT_EQ(ours(), library()) << "seed " << seed << ", draw " << i;
            if (i == 1 || i == 311 || i == 312 || i == 313 || i == 624 || i == 1000) {
                std::ostringstream text;
                text << ours;
                EXPECT_EQ(text.str(), text_of(library)) << "seed " << seed << " after " << i << " draws";
            }
        }
    }
}

TEST(Random, StateTextRoundTripsAndRefusesWhatIsNoState) {
    engine::Random r(42);
    for (int i = 0; i < 500; ++i) r.below(1000);
    const std::string saved = r.state();
    engine::Random copy(7);
    ASSERT_TRUE(copy.set_state(saved));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(copy.below(1 << 30), r.below(1 << 30));

    // A state written by the library's own twister is read as it stands.
    std::mt19937_64 library(9);
    for (int i = 0; i < 400; ++i) library();
    engine::Random from_library;
    ASSERT_TRUE(from_library.set_state(text_of(library)));
    EXPECT_EQ(from_library.state(), text_of(library));

    const std::string before = r.state();
    for (const std::string& bad : std::vector<std::string>{"", "1 2 3", saved.substr(0, saved.rfind(' ')) + " 313", "words"})
        EXPECT_FALSE(r.set_state(bad)) << bad;
    EXPECT_EQ(r.state(), before);  // a refused text leaves the state alone
}

}  // namespace
