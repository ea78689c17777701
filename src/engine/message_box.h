// The game's own message box, drawn over the scene through the drawing
// interface: the scene dimmed, a framed panel with the message and a line
// saying how to go on. The window backend shows it modally (it waits for a
// key, a click or a tap); headless runs record and print the message instead.
#pragma once

#include <string_view>

#include "engine/canvas.h"

namespace engine {

inline constexpr std::string_view message_box_go_on = "press a key or click to go on";
// Under a yes-or-no question: Enter takes the safe answer, no.
inline constexpr std::string_view question_prompt = "Y or the left half: yes     N, Enter, Escape or the right half: no";
// The prompt line says how to go on: a question names its answers there.
void draw_message_box(Canvas& canvas, int scene_width, int scene_height, std::string_view text,
                      std::string_view prompt = message_box_go_on);

// Draws a frame as the canvas it wraps would, with the message box over it:
// what a backend shows while the game waits for an answer.
class MessageOverCanvas final : public Canvas {
public:
    MessageOverCanvas(Canvas& inner, std::string_view text, std::string_view prompt = message_box_go_on)
        : inner_(inner), text_(text), prompt_(prompt) {}
    void begin_frame(int w, int h) override {
        width_ = w;
        height_ = h;
        inner_.begin_frame(w, h);
    }
    void begin_screen_layer() override { inner_.begin_screen_layer(); }
    void picture(const PictureDraw& p) override { inner_.picture(p); }
    void text(const TextDraw& t) override { inner_.text(t); }
    void circle(float cx, float cy, float r, Colour c) override { inner_.circle(cx, cy, r, c); }
    void arrow(float x1, float y1, float x2, float y2, float head, Colour c) override {
        inner_.arrow(x1, y1, x2, y2, head, c);
    }
    void rect(float x, float y, float w, float h, Colour c, bool filled) override { inner_.rect(x, y, w, h, c, filled); }
    float text_width(int font, std::string_view text) const override { return inner_.text_width(font, text); }
    int bar_height() const override { return inner_.bar_height(); }
    void begin_bar() override { inner_.begin_bar(); }
    void end_bar() override { inner_.end_bar(); }
    void end_frame() override {
        draw_message_box(inner_, width_, height_, text_, prompt_);
        inner_.end_frame();
    }

private:
    Canvas& inner_;
    std::string_view text_, prompt_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
