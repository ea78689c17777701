// A canvas that keeps what is drawn on it as a list, to be drawn again on
// another canvas. The play window lets each frame draw into one and compares
// it with the frame on screen: a still scene yields the same list frame after
// frame, and the window then leaves the picture it shows alone instead of
// drawing and presenting it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace engine {

class DrawList final : public Canvas {
public:
    // Forgets everything drawn; the storage is kept for the next frame.
    void clear();
    bool empty() const { return commands_.empty(); }
    // Draws everything on the list onto the canvas, in order, with the same
    // values as it was drawn with.
    void replay(Canvas& canvas) const;
    // Two lists are equal when replaying them makes the same calls.
    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a.commands_ == b.commands_ && a.text_ == b.text_;
    }

    void begin_frame(int scene_width, int scene_height) override;
    void begin_screen_layer() override;
    void picture(const PictureDraw& p) override;
    void text(const TextDraw& t) override;
    void circle(float cx, float cy, float radius, Colour colour) override;
    void arrow(float x1, float y1, float x2, float y2, float head, Colour colour) override;
    void rect(float x, float y, float w, float h, Colour colour, bool filled) override;
    void end_frame() override;

    // The list answers for the bar of the canvas it will be replayed on, so
    // that what is drawn into it lays itself out for that canvas.
    void set_bar_height(int h) { bar_height_ = h; }
    int bar_height() const override { return bar_height_; }
    void begin_bar() override;
    void end_bar() override;
    // Texts are measured by the canvas the list will be replayed on (when
    // one is given; it must outlive the list).
    void set_measure(const Canvas* canvas) { measure_ = canvas; }
    float text_width(int font, std::string_view text) const override {
        return measure_ ? measure_->text_width(font, text) : Canvas::text_width(font, text);
    }

private:
    enum class Op : std::uint8_t { begin_frame, screen_layer, picture, text, circle, arrow, rect, end_frame, begin_bar, end_bar };
    // One call with its values; names and texts live in text_, so that a
    // list owns everything it replays.
    struct Command {
        Op op;
        std::uint8_t flag = 0;    // text: horizontal alignment; rect: filled
        std::uint8_t flag2 = 0;   // text: vertical alignment
        std::int32_t number = 0;  // picture: image; text: font; frame: width
        std::int32_t number2 = 0; // frame: height
        float f[6]{};
        Colour colour{};
        std::uint32_t text_at = 0, text_size = 0;
        friend bool operator==(const Command&, const Command&) = default;
    };
    Command& add(Op op);
    void keep_text(Command& c, std::string_view s);
    std::string_view text_of(const Command& c) const { return std::string_view(text_).substr(c.text_at, c.text_size); }

    std::vector<Command> commands_;
    std::string text_;
    int bar_height_ = 0;
    const Canvas* measure_ = nullptr;
};

}  // namespace engine
