// A canvas that keeps what one frame drew: the texts, the pictures and the
// rectangles, with their places and colours, for tests of the campaign's
// layouts.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"

namespace campaign_test {

class RecordingCanvas final : public engine::Canvas {
public:
    struct Text {
        std::string text;
        float x, y;
        engine::Colour colour;
    };
    struct Picture {
        std::string name;
        float x, y, alpha;
    };
    struct Rect {
        float x, y, w, h;
        engine::Colour colour;
        bool filled;
        std::size_t texts_before;  // how many texts were drawn before it
    };
    std::vector<Text> texts;
    std::vector<Picture> pictures;
    std::vector<Rect> rects;

    void picture(const engine::PictureDraw& p) override { pictures.push_back({std::string(p.name), p.x, p.y, p.alpha}); }
    void text(const engine::TextDraw& t) override { texts.push_back({std::string(t.text), t.x, t.y, t.colour}); }
    void circle(float, float, float, engine::Colour) override {}
    void arrow(float, float, float, float, float, engine::Colour) override {}
    void rect(float x, float y, float w, float h, engine::Colour c, bool filled) override {
        rects.push_back({x, y, w, h, c, filled, texts.size()});
    }

    // The texts of this content, in drawing order.
    std::vector<Text> texts_of(const std::string& text) const {
        std::vector<Text> out;
        for (const Text& t : texts)
            if (t.text == text) out.push_back(t);
        return out;
    }
};

}  // namespace campaign_test
