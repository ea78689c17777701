// The recorded frame: a replay makes the same calls, and any changed value
// makes a list that differs from the one on screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/draw_list.h"

namespace {

using engine::Colour;

// One frame of every kind of call; `change` alters one value before it is drawn.
struct Frame {
    engine::PictureDraw picture{"rock", 2, 32, 64, 90, -1, 1, 0.5f, {200, 100, 50, 255}};
    engine::TextDraw text{1, 10, 20, "Score 7", {255, 255, 0, 255}, engine::HAlign::centre, engine::VAlign::bottom, 2};
    std::string label = "Score 7";
    float circle_r = 5, arrow_head = 4, rect_w = 30;
    bool filled = true;
    int width = 512;
    bool bar = true;

    void draw(engine::Canvas& c) {
        text.text = label;  // the view into a string that dies with the frame
        c.begin_frame(width, 416);
        c.picture(picture);
        c.circle(40, 40, circle_r, {1, 2, 3, 255});
        c.arrow(0, 0, 10, 10, arrow_head, {4, 5, 6, 255});
        c.begin_screen_layer();
        c.text(text);
        c.rect(1, 2, rect_w, 4, {7, 8, 9, 255}, filled);
        if (bar) {
            c.begin_bar();
            c.text(text);
            c.end_bar();
        }
        c.end_frame();
    }
};

engine::DrawList recorded(const std::function<void(Frame&)>& change) {
    Frame f;
    change(f);
    engine::DrawList list;
    f.draw(list);
    return list;
}

TEST(DrawList, AReplayMakesTheSameCallsAsTheFrame) {
    const engine::DrawList first = recorded([](Frame&) {});
    EXPECT_FALSE(first.empty());
    engine::DrawList again;
    first.replay(again);
    EXPECT_EQ(again, first);
    EXPECT_EQ(recorded([](Frame&) {}), first);  // a still frame records the same list
}

TEST(DrawList, AnyChangedValueDiffers) {
    const engine::DrawList still = recorded([](Frame&) {});
    const std::pair<const char*, std::function<void(Frame&)>> changes[] = {
        {"picture name", [](Frame& f) { f.picture.name = "gem"; }},
        {"animation image", [](Frame& f) { f.picture.image = 3; }},
        {"position", [](Frame& f) { f.picture.x += 1; }},
        {"rotation", [](Frame& f) { f.picture.rotation = 0; }},
        {"mirroring", [](Frame& f) { f.picture.xscale = 1; }},
        {"fading", [](Frame& f) { f.picture.alpha = 0.25f; }},
        {"blend colour", [](Frame& f) { f.picture.blend.g = 0; }},
        {"text", [](Frame& f) { f.label = "Score 8"; }},
        {"font", [](Frame& f) { f.text.font = 2; }},
        {"alignment", [](Frame& f) { f.text.halign = engine::HAlign::left; }},
        {"text colour", [](Frame& f) { f.text.colour.a = 128; }},
        {"circle", [](Frame& f) { f.circle_r = 6; }},
        {"arrow head", [](Frame& f) { f.arrow_head = 0; }},
        {"rectangle", [](Frame& f) { f.rect_w = 31; }},
        {"outline", [](Frame& f) { f.filled = false; }},
        {"scene size", [](Frame& f) { f.width = 640; }},
        {"head-up bar", [](Frame& f) { f.bar = false; }},
    };
    for (const auto& [what, change] : changes) EXPECT_FALSE(recorded(change) == still) << what;
}

// What is drawn into a list lays itself out for the canvas the list stands
// for: the list reports that canvas's bar.
TEST(DrawList, AnswersForTheBarOfTheCanvasItStandsFor) {
    engine::DrawList list;
    EXPECT_EQ(list.bar_height(), 0);
    list.set_bar_height(engine::head_up_bar_height);
    EXPECT_EQ(list.bar_height(), engine::head_up_bar_height);
}

TEST(DrawList, ClearedListsStartAfresh) {
    engine::DrawList list = recorded([](Frame& f) { f.label = "a much longer text than the other"; });
    list.clear();
    EXPECT_TRUE(list.empty());
    Frame f;
    f.draw(list);
    EXPECT_EQ(list, recorded([](Frame&) {}));
}

}  // namespace
