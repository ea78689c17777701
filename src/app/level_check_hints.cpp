// The hints of a cave: each one's text must lie inside the scene, and two
// hints that can show at once must not write over each other. A hint shows
// while the player's picture overlaps the hint's area, so two show at once
// wherever the player, standing in a cell it can reach or gliding between
// two such cells, overlaps both areas. Texts are measured in the font the
// game draws them with.
#include <cmath>
#include <string>
#include <vector>

#include "app/level_check_cave.h"
#include "campaign/hint_layout.h"
#include "session/game.h"
#include "platform/sdl/fonts.h"

namespace app::check {

namespace {

constexpr std::string_view no_hint_text = "no hint text";

float number_or(std::string_view text, float otherwise) {
    if (text.empty()) return otherwise;
    try {
        return std::stof(std::string(text));
    } catch (...) {
        return otherwise;
    }
}

struct Laid {
    const Placed* hint;
    game::HintBox area;
    game::HintLayout layout;
};

std::string pixels(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

}  // namespace

void check_hints(const Cave& cave, const std::string& file, std::vector<std::string>& problems) {
    if (cave.hints.empty()) return;
    auto problem = [&](const Placed& at, const std::string& what) {
        problems.push_back(file + ":" + std::to_string(at.line()) + ": " + what);
    };
    platform::FontBook fonts;
    const game::HintMeasure measure = [&fonts](std::string_view line) { return fonts.size_of(0, line); };

    std::vector<Laid> laid;
    for (const Placed& h : cave.hints) {
        const engine::PictureInfo* picture = cave.game.pictures.find(h.kind->picture);
        const float w = static_cast<float>(picture ? picture->width : h.kind->picture_width) *
                        std::fabs(number_or(h.field("xscale"), 1));
        const float ht = static_cast<float>(picture ? picture->height : h.kind->picture_height) *
                         std::fabs(number_or(h.field("yscale"), 1));
        auto text = [&](std::string_view name) {
            for (const auto& [n, v] : h.object->fields)
                if (n == name) return std::string_view(v);
            return no_hint_text;
        };
        const std::array<std::string_view, 3> lines = {text("hint_text"), text("hint_text2"), text("hint_text3")};
        const game::HintBox area{h.object->x, h.object->y, w, ht};
        laid.push_back({&h, area,
                        game::layout_hint(area, number_or(h.field("dx"), 0), number_or(h.field("dy"), 0), lines, measure)});
    }

    // Inside the scene.
    for (const Laid& l : laid) {
        const game::HintBox& p = l.layout.panel;
        if (p.empty()) continue;
        std::vector<const char*> cut;
        if (p.x < 0) cut.push_back("left");
        if (p.x + p.w > static_cast<float>(cave.scene.width)) cut.push_back("right");
        if (p.y < 0) cut.push_back("top");
        if (p.y + p.h > static_cast<float>(cave.scene.height)) cut.push_back("bottom");
        std::string edges;
        for (std::size_t i = 0; i < cut.size(); ++i)
            edges += std::string(i == 0 ? "" : i + 1 == cut.size() ? " and " : ", ") + cut[i];
        if (!cut.empty())
            problem(*l.hint, "the hint's text is cut by the " + edges + (cut.size() > 1 ? " edges" : " edge") +
                                 " of the scene: it spans x " + pixels(p.x) +
                                 " to " + pixels(p.x + p.w) + ", y " + pixels(p.y) + " to " + pixels(p.y + p.h) + " of " +
                                 std::to_string(cave.scene.width) + " x " + std::to_string(cave.scene.height));
    }

    // Which hints show together: the player's picture, one cell large, in
    // every cell it can reach and on every pixel of the glides between them.
    std::vector<bool> where = player_reach(cave);
    if (where.empty()) {
        where.assign(static_cast<std::size_t>(cave.cols * cave.rows), false);
        for (std::int64_t c = 0; c < cave.cols; ++c)
            for (std::int64_t r = 0; r < cave.rows; ++r) where[cave.index(c, r)] = !cave.fixed(c, r);
    }
    const std::size_t n = laid.size();
    std::vector<std::vector<std::int64_t>> together(n * n);  // the first cell where both show: {col, row}
    auto stand = [&](float px, float py, std::int64_t c, std::int64_t r) {
        const float size = game::cell_size;
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < n; ++i) {
            const game::HintBox& a = laid[i].area;
            if (px < a.x + a.w && a.x < px + size && py < a.y + a.h && a.y < py + size) shown.push_back(i);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                auto& first = together[shown[i] * n + shown[j]];
                if (first.empty()) first = {c, r};
            }
    };
    for (std::int64_t c = 0; c < cave.cols; ++c)
        for (std::int64_t r = 0; r < cave.rows; ++r) {
            if (!where[cave.index(c, r)]) continue;
            const float x = static_cast<float>(c) * game::cell_size, y = static_cast<float>(r) * game::cell_size;
            stand(x, y, c, r);
            for (int step = 1; step < game::cell_size; ++step) {
                if (cave.inside(c + 1, r) && where[cave.index(c + 1, r)]) stand(x + static_cast<float>(step), y, c, r);
                if (cave.inside(c, r + 1) && where[cave.index(c, r + 1)]) stand(x, y + static_cast<float>(step), c, r);
            }
        }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const auto& first = together[i * n + j];
            if (first.empty() || !laid[i].layout.panel.overlaps(laid[j].layout.panel)) continue;
            problem(*laid[j].hint, "the hint's text overlaps the text of the hint at line " + std::to_string(laid[i].hint->line()) +
                                       ", and both show with the player at column " + std::to_string(first[0]) + ", row " +
                                       std::to_string(first[1]));
        }
}

}  // namespace app::check
