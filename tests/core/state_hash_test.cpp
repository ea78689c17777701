// The state hash: the same play gives the same hash, and a change anywhere in
// the state that the hash promises to cover gives another one.
#include <gtest/gtest.h>

#include <functional>

#include "core/state_hash.h"
#include "support/fixture.h"

namespace {

// The changes further down address cells (3, 1), (4, 1) and (3, 2) of this map, so its layout and
// those coordinates must be kept in step.
const char* cave =
    "scene cave\nsize 6 4\nmap\n"
    "######\n"
    "#P.O*#\n"
    "#..< #\n"
    "######\n"
    "end\n";

// A few ticks of play with a step to the right.
void play(fixture::Scene& s) {
    // Four ticks in all, with the key held during the middle two, so the hashes compared cover a
    // state that input has changed.
    s.ticks(1);
    s.key_down(engine::Key::right);
    s.ticks(2);
    s.key_up(engine::Key::right);
    s.ticks(1);
}

TEST(StateHash, TheSamePlayGivesTheSameHash) {
    // The second argument is the random seed; equal seeds are needed for equal play.
    fixture::Scene a(cave, 5), b(cave, 5);
    play(a);
    play(b);
    EXPECT_EQ(game::state_hash(a.game()), game::state_hash(b.game()));
    // Sixteen characters are enough for a 64-bit hash at four bits each.
    EXPECT_EQ(game::state_hash_text(a.game()).size(), 16u);
}

// Two caves are played alike and one is then altered, so a differing hash can come only from that
// change. A fresh pair for each case keeps the changes from adding up.
TEST(StateHash, EveryPartOfTheStateCounts) {
    struct Change {
        const char* what;
        std::function<void(fixture::Scene&)> apply;
    };
    const Change changes[] = {
        {"a global", [](fixture::Scene& s) { s->emeraldscore += 1; }},
        {"a cell's element record", [](fixture::Scene& s) { s.at(3, 1)->falling = 2; }},
        {"an element's acted mark", [](fixture::Scene& s) { s->set_dirty(*s.at(4, 1), 3); }},
        {"an element's timer", [](fixture::Scene& s) { s->set_timer(*s.at(3, 2), 4, 7); }},
        {"an object's position", [](fixture::Scene& s) { s.at(4, 1)->x += 1; }},
        {"which element a cell holds",
         [](fixture::Scene& s) {
             // Both references are taken before either cell is written, because after the first
             // write cell (3, 1) no longer leads to its old element.
             game::Thing& rock = *s.at(3, 1);
             game::Thing& gem = *s.at(4, 1);
             s->set_cell(3, 1, gem);
             s->set_cell(4, 1, rock);
         }},
        {"the random generator", [](fixture::Scene& s) { s->random.below(100); }},
        {"a frame more", [](fixture::Scene& s) { s.frames(1); }},
        {"a message shown", [](fixture::Scene& s) { s->show_message("hello"); }},
    };
    for (const Change& c : changes) {
        fixture::Scene same(cave, 5), changed(cave, 5);
        play(same);
        play(changed);
        c.apply(changed);
        EXPECT_NE(game::state_hash(same.game()), game::state_hash(changed.game())) << c.what;
    }
}

TEST(StateHash, TheSeedReachesTheHash) {
    // Nothing is played here, so the seed must show in the hash from the start.
    fixture::Scene a(cave, 5), b(cave, 6);
    EXPECT_NE(game::state_hash(a.game()), game::state_hash(b.game()));
}

}  // namespace
