// Physical inputs merged into game key events, and the controller stick's
// dead zone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/input_merge.h"

namespace {

using engine::EventType;
using engine::InputEvent;
using engine::Key;
using platform::InputSource;

TEST(KeySources, AKeyHeldByTwoSourcesGoesUpWithTheLast) {
    platform::KeySources keys;
    std::vector<InputEvent> out;
    const InputSource left_ctrl{0, 224}, right_ctrl{0, 228};
    keys.press(Key::ctrl, left_ctrl, out);
    keys.press(Key::ctrl, right_ctrl, out);
    keys.press(Key::ctrl, left_ctrl, out);  // again: nothing new
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, EventType::key_down);
    EXPECT_EQ(out[0].key, Key::ctrl);
    keys.release(Key::ctrl, left_ctrl, out);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_TRUE(keys.held(Key::ctrl));
    keys.release(Key::ctrl, right_ctrl, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].type, EventType::key_up);
    EXPECT_FALSE(keys.held(Key::ctrl));
    keys.release(Key::ctrl, right_ctrl, out);  // not held: nothing
    EXPECT_EQ(out.size(), 2u);
}

TEST(KeySources, UnpluggingADeviceLetsGoOnlyOfWhatItAloneHeld) {
    platform::KeySources keys;
    std::vector<InputEvent> out;
    keys.press(Key::left, {0, 80}, out);   // keyboard
    keys.press(Key::left, {3, 13}, out);   // controller d-pad
    keys.press(Key::space, {3, 0}, out);   // controller A
    out.clear();
    keys.release_device(3, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, EventType::key_up);
    EXPECT_EQ(out[0].key, Key::space);
    EXPECT_TRUE(keys.held(Key::left));
    keys.release_all(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].key, Key::left);
    EXPECT_FALSE(keys.held(Key::left));
}

TEST(StickSwitch, TurnsOnPastFortyPercentAndOffOnlyBelowThirty) {
    platform::StickSwitch s;
    EXPECT_EQ(s.update(12000), 0);   // inside the dead zone
    EXPECT_EQ(s.update(14000), 1);   // past 40%
    EXPECT_EQ(s.update(11000), 1);   // back inside 40% but not 30%: still on
    EXPECT_EQ(s.update(9000), 0);
    EXPECT_EQ(s.update(-32768), -1);
    EXPECT_EQ(s.update(-10000), -1);
    EXPECT_EQ(s.update(20000), 1);   // straight across to the other side
}

}  // namespace
