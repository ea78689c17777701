// WebCanvas: every drawing call becomes one call of the page's painter
// (GH.paint in index.html), which draws it at once on the 2-D context.
#include "platform/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The address is in bytes while HEAPU32 counts 32-bit words, hence the shift by two, and the
// pixels must start on a multiple of four. A 2 by 3 sheet at address 4096 covers words 1024 up to,
// not including, 1030. This is a view of the game's memory, not a copy.
EM_JS(void, gh_sheet, (const void* pixels, int width, int height), {
    GH.paint.sheet(HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height), width, height);
});
EM_JS(void, gh_begin_frame, (int w, int h, int bar, int r, int g, int b), { GH.paint.begin(w, h, bar, r, g, b); });
EM_JS(void, gh_in_bar, (int on), { GH.paint.inBar(on); });
EM_JS(void, gh_end_frame, (), { GH.paint.end(); });
EM_JS(void, gh_smooth, (int on), { GH.paint.smooth(on); });
EM_JS(void, gh_picture, (int sx, int sy, int sw, int sh, float x, float y, float w, float h, float rotation,
                         float alpha, int r, int g, int b), {
    GH.paint.picture(sx, sy, sw, sh, x, y, w, h, rotation, alpha, r, g, b);
});
// The length travels with the label because a string_view need not end in a zero byte;
// UTF8ToString reads at most that many bytes.
EM_JS(void, gh_tile, (float x, float y, float w, float h, float rotation, float alpha, int r, int g, int b,
                      const char* label, int label_size), {
    GH.paint.tile(x, y, w, h, rotation, alpha, r, g, b, UTF8ToString(label, label_size));
});
EM_JS(void, gh_text, (int font, float x, float y, const char* text, int size, int r, int g, int b, int a,
                      int halign, int valign, float scale), {
    GH.paint.text(font, x, y, UTF8ToString(text, size), r, g, b, a, halign, valign, scale);
});
EM_JS(double, gh_text_width, (int font, const char* text, int size), {
    return GH.paint.measure(font, UTF8ToString(text, size));
});
EM_JS(void, gh_circle, (float cx, float cy, float radius, int r, int g, int b, int a), {
    GH.paint.circle(cx, cy, radius, r, g, b, a);
});
EM_JS(void, gh_line, (float x1, float y1, float x2, float y2, int r, int g, int b, int a), {
    GH.paint.line(x1, y1, x2, y2, r, g, b, a);
});
EM_JS(void, gh_rect, (float x, float y, float w, float h, int r, int g, int b, int a, int filled), {
    GH.paint.rect(x, y, w, h, r, g, b, a, filled);
});

}  // namespace

WebCanvas::WebCanvas(const engine::Pictures& pictures) : catalogue_(pictures) {
    const engine::Sheet& sheet = pictures.sheet();
    if (sheet.width > 0 && sheet.height > 0) gh_sheet(sheet.pixels.data(), sheet.width, sheet.height);
}

void WebCanvas::begin_frame(int scene_width, int scene_height) {
    gh_begin_frame(scene_width, scene_height, bar_height(), background.r, background.g, background.b);
}

void WebCanvas::begin_bar() { gh_in_bar(1); }
void WebCanvas::end_bar() { gh_in_bar(0); }
void WebCanvas::end_frame() { gh_end_frame(); }
void WebCanvas::set_smooth_scaling(bool smooth) { gh_smooth(smooth ? 1 : 0); }

void WebCanvas::picture(const engine::PictureDraw& p) {
    const engine::PictureInfo* info = catalogue_.find(p.name);
    // An unknown name is a magenta square of 32 pixels, as on the desktop.
    const int width = info ? std::max(1, info->width) : 32, height = info ? std::max(1, info->height) : 32;
    // A negative scale leaves a negative size, which goes on to the page with its sign; the size
    // test below drops just an exact zero.
    const float w = static_cast<float>(width) * p.xscale, h = static_cast<float>(height) * p.yscale;
    // The picture's own alpha and the blend's alpha multiply: 0.5 with a blend alpha of 51 gives
    // 0.1.
    const float alpha = std::clamp(p.alpha, 0.0f, 1.0f) * static_cast<float>(p.blend.a) / 255.0f;
    if (w == 0 || h == 0 || alpha <= 0) return;
    if (info && info->in_sheet) {
        const int frames = std::max(1, info->frames);
        // The % of C++ keeps the sign of its left side, so the frame count is added before a
        // second %. With 4 frames, image -1 gives -1, then 3, and stays 3; image 5 gives 1, then
        // 5, then 1.
        const int frame = ((p.image % frames) + frames) % frames;
        // An animation's frames lie side by side in the sheet: with sheet_x 100 and a width of 32,
        // frame 2 is cut from x 164.
        gh_picture(info->sheet_x + frame * width, info->sheet_y, width, height, p.x, p.y, w, h, p.rotation, alpha,
                   p.blend.r, p.blend.g, p.blend.b);
        return;
    }
    const engine::Colour fill = info ? info->placeholder : engine::Colour{255, 0, 255, 255};
    const std::string_view label = info ? std::string_view(info->label) : std::string_view();
    // The tile's colour is tinted by the blend as a picture would be.
    gh_tile(p.x, p.y, w, h, p.rotation, alpha, fill.r * p.blend.r / 255, fill.g * p.blend.g / 255,
            fill.b * p.blend.b / 255, label.data(), static_cast<int>(label.size()));
}

void WebCanvas::text(const engine::TextDraw& t) {
    if (t.text.empty() || t.scale <= 0 || t.colour.a == 0) return;
    // A font number outside 0 to 2 is passed on as font 0; text_width makes the same choice, so a
    // width is measured in the font that is drawn.
    const int font = (t.font >= 0 && t.font <= 2) ? t.font : 0;
    gh_text(font, t.x, t.y, t.text.data(), static_cast<int>(t.text.size()), t.colour.r, t.colour.g, t.colour.b,
            t.colour.a, static_cast<int>(t.halign), static_cast<int>(t.valign), t.scale);
}

float WebCanvas::text_width(int font, std::string_view text) const {
    if (text.empty()) return 0;
    return static_cast<float>(gh_text_width((font >= 0 && font <= 2) ? font : 0, text.data(), static_cast<int>(text.size())));
}

void WebCanvas::circle(float cx, float cy, float radius, engine::Colour c) {
    if (radius > 0) gh_circle(cx, cy, radius, c.r, c.g, c.b, c.a);
}

void WebCanvas::arrow(float x1, float y1, float x2, float y2, float head, engine::Colour c) {
    gh_line(x1, y1, x2, y2, c.r, c.g, c.b, c.a);
    const float dx = x2 - x1, dy = y2 - y1;
    const float length = std::hypot(dx, dy);
    if (length <= 0 || head <= 0) return;  // no direction to point the head in
    // Two strokes back from the tip, 30 degrees either side of the shaft.
    const float ux = dx / length, uy = dy / length;
    // The direction back from the tip is turned both ways by the same cosine and sine. For a shaft
    // from (0,0) to (10,0) and a head of 4, the strokes end near (6.5,-2) and (6.5,2).
    const float cs = std::cos(3.14159265f / 6), sn = std::sin(3.14159265f / 6);
    gh_line(x2, y2, x2 - head * (ux * cs - uy * sn), y2 - head * (uy * cs + ux * sn), c.r, c.g, c.b, c.a);
    gh_line(x2, y2, x2 - head * (ux * cs + uy * sn), y2 - head * (uy * cs - ux * sn), c.r, c.g, c.b, c.a);
}

void WebCanvas::rect(float x, float y, float w, float h, engine::Colour c, bool filled) {
    // A negative width or height extends left or up from the given corner, so it is turned into a
    // top-left corner and a positive size: x 10 with w -4 becomes x 6 with width 4.
    gh_rect(std::min(x, x + w), std::min(y, y + h), std::fabs(w), std::fabs(h), c.r, c.g, c.b, c.a, filled ? 1 : 0);
}

}  // namespace platform
