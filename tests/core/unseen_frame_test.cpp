// Frames nobody sees and frames drawn for the window: a headless run skips
// drawing and must end in the very state a drawn run ends in, and the
// window's draw list of a cave at rest must stay the same frame after frame
// (so the window can leave it on screen) until something moves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/dump.h"
#include "engine/draw_list.h"
#include "player/caves.h"

namespace {

// A rock that falls, a player who walks and the head-up display counting down.
const std::vector<std::string> cave = {"#######", "#P. O #", "#... ##", "#     #", "#######"};

void press(std::vector<engine::InputEvent>& events, engine::EventType type, engine::Key key) {
    engine::InputEvent e;
    e.type = type;
    e.key = key;
    events.push_back(e);
}

TEST(UnseenFrame, LeavesTheStateADrawnFrameLeaves) {
    fixture::Scene drawn(caves::scene(cave, "set level_time 30\n"));
    fixture::Scene unseen(caves::scene(cave, "set level_time 30\n"));
    engine::DrawList list;
    for (int frame = 0; frame < 400; ++frame) {
        std::vector<engine::InputEvent> events;
        if (frame == 100) press(events, engine::EventType::key_down, engine::Key::right);
        if (frame == 160) press(events, engine::EventType::key_up, engine::Key::right);
        if (frame == 200) press(events, engine::EventType::key_down, engine::Key::down);
        if (frame == 230) press(events, engine::EventType::key_up, engine::Key::down);
        list.clear();
        drawn->run_frame(events, list);
        unseen->run_unseen_frame(events);
    }
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(game::dump_state(drawn.game()).dump(), game::dump_state(unseen.game()).dump());
    EXPECT_NE(drawn.kind_at(1, 1), "o_player");  // the player did walk off
    EXPECT_EQ(drawn.kind_at(4, 1), "o_empty");    // and the rock fell
}

TEST(UnseenFrame, ACaveAtRestDrawsTheSameListUntilSomethingMoves) {
    fixture::Scene s(caves::scene({"#####", "#P. #", "#####"}));
    caves::settle(s);
    s.ticks(2);
    // Within one tick period nothing moves and the clock shows no time.
    const std::int64_t tick = s->ticks_in_visit;
    engine::DrawList before, after;
    s->run_frame({}, before);
    s->run_frame({}, after);
    ASSERT_EQ(s->ticks_in_visit, tick) << "a tick ran between the two frames";
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
    std::vector<engine::InputEvent> events;
    press(events, engine::EventType::key_down, engine::Key::right);
    s->run_frame(events, after);
    bool changed = false;
    for (int frame = 0; frame < 40 && !changed; ++frame) {
        after.clear();
        s->run_frame({}, after);
        changed = !(after == before);
    }
    EXPECT_TRUE(changed) << "the player's step never showed";
}

}  // namespace
