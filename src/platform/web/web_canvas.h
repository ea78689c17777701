// The canvas that draws on the page's <canvas> through its 2-D context.
// Pictures come from the catalogue's sheet, handed to the page once as one
// image; a picture outside the sheet is a labelled tile. The canvas element
// is the scene's size with the head-up bar above it, in scene pixels; the
// page scales the element to the browser window.
#pragma once

#include "engine/canvas.h"
#include "engine/pictures.h"

namespace platform {

class WebCanvas final : public engine::Canvas {
public:
    // Hands the catalogue's sheet to the page. The catalogue must outlive
    // the canvas.
    explicit WebCanvas(const engine::Pictures& pictures);

    void begin_frame(int scene_width, int scene_height) override;
    int bar_height() const override { return engine::head_up_bar_height; }
    void begin_bar() override;
    void end_bar() override;
    void picture(const engine::PictureDraw& p) override;
    void text(const engine::TextDraw& t) override;
    void circle(float cx, float cy, float radius, engine::Colour colour) override;
    void arrow(float x1, float y1, float x2, float y2, float head, engine::Colour colour) override;
    void rect(float x, float y, float w, float h, engine::Colour colour, bool filled) override;
    void end_frame() override;
    // Measured in the page's font, as the page draws it.
    float text_width(int font, std::string_view text) const override;

    // Pictures scaled smoothly instead of as crisp whole pixels.
    void set_smooth_scaling(bool smooth);

    // The scene's background colour, outside every drawn thing (as the
    // desktop window's).
    static constexpr engine::Colour background{16, 16, 24, 255};

private:
    const engine::Pictures& catalogue_;
};

}  // namespace platform
