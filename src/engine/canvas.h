// The drawing interface. The world draws every frame into a Canvas; the SDL
// backend renders to a window or an off-screen surface, and NullCanvas
// discards everything (headless runs and benchmarks).
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {

enum class HAlign : std::uint8_t { left, centre, right };
enum class VAlign : std::uint8_t { top, middle, bottom };

struct PictureDraw {
    std::string_view name;
    int image = 0;
    float x = 0, y = 0;          // top-left of the unrotated picture
    float rotation = 0;          // degrees counterclockwise about the centre
    float xscale = 1, yscale = 1;
    float alpha = 1;
    Colour blend = white;
};

struct TextDraw {
    int font = 0;  // 0: the game's first font
    float x = 0, y = 0;
    std::string_view text;
    Colour colour = white;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    float scale = 1;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Called once per frame before any drawing, with the scene's size.
    virtual void begin_frame(int scene_width, int scene_height) { (void)scene_width; (void)scene_height; }
    // World layer ends and the screen layer (head-up display) begins.
    virtual void begin_screen_layer() {}
    virtual void picture(const PictureDraw& p) = 0;
    virtual void text(const TextDraw& t) = 0;
    virtual void circle(float cx, float cy, float radius, Colour colour) = 0;  // outlined
    virtual void arrow(float x1, float y1, float x2, float y2, float head, Colour colour) = 0;
    virtual void rect(float x, float y, float w, float h, Colour colour, bool filled) = 0;
    virtual void end_frame() {}
    // How wide a one-line text comes out in a font, in scene pixels; a
    // canvas that draws no text gives a fair guess for the game's fonts.
    virtual float text_width(int font, std::string_view text) const {
        return static_cast<float>(text.size()) * (font == 1 ? 8.0f : font == 2 ? 20.0f : 10.0f);
    }

    // The head-up bar above the play field, as tall as bar_height() scene
    // pixels (0: the canvas has none). Between begin_bar and end_bar drawing
    // lands in the bar, in its own coordinates: (0, 0) is its top-left
    // corner and it is as wide as the scene.
    virtual int bar_height() const { return 0; }
    virtual void begin_bar() {}
    virtual void end_bar() {}
};

// The height of the head-up bar of the window and of screenshots.
inline constexpr int head_up_bar_height = 40;

class NullCanvas final : public Canvas {
public:
    void picture(const PictureDraw&) override {}
    void text(const TextDraw&) override {}
    void circle(float, float, float, Colour) override {}
    void arrow(float, float, float, float, float, Colour) override {}
    void rect(float, float, float, float, Colour, bool) override {}
};

}  // namespace engine
