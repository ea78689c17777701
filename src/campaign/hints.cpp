// Hints (o_hint): three lines of advice standing at a spot of a level, shown
// over the scene while the player is there. The hint itself is not drawn;
// its picture only gives it its area, which a scene may scale to cover just
// the cells where the hint should speak.
#include "campaign/campaign.h"
#include "campaign/hint_layout.h"
#include "session/game.h"
#include "core/scene_fields.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view no_hint_text = "no hint text";
// The red copies of each line lie two pixels up-left and down-right.
constexpr float shadow = 2;
// Room between the text and the panel's edge.
constexpr float panel_margin = 5;

}  // namespace

HintLayout layout_hint(const HintBox& area, float dx, float dy, const std::array<std::string_view, 3>& lines,
                       const HintMeasure& measure) {
    HintLayout out;
    out.x = area.x + area.w / 2 + dx;
    const float y = area.y + area.h / 2 + dy;
    float widest = 0, tallest = 0;
    int first = -1, last = -1;
    for (int i = 0; i < 3; ++i) {
        out.line_y[static_cast<std::size_t>(i)] = y - static_cast<float>(6 - 2 * i) * text_font_size;
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.empty()) continue;
        std::optional<engine::TextSize> size = measure ? measure(line) : std::nullopt;
        // Without the font: a wide letter for every byte, a little more
        // than the font's height.
        if (!size) size = engine::TextSize{0.65f * text_font_size * static_cast<float>(line.size()), 1.2f * text_font_size};
        widest = std::max(widest, size->w);
        tallest = std::max(tallest, size->h);
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return out;
    const float edge = shadow + panel_margin;
    out.panel.x = out.x - widest / 2 - edge;
    out.panel.w = widest + 2 * edge;
    out.panel.y = out.line_y[static_cast<std::size_t>(first)] - tallest / 2 - edge;
    out.panel.h = out.line_y[static_cast<std::size_t>(last)] - out.line_y[static_cast<std::size_t>(first)] + tallest + 2 * edge;
    return out;
}

namespace {

void hint_create(engine::World&, engine::Object& o) {
    SceneThing& h = static_cast<SceneThing&>(o);
    h.hint_text = h.hint_text2 = h.hint_text3 = std::string(no_hint_text);
}

// The level editor starts the kill timer of every hint when edit mode begins.
void hint_timer(engine::World& w, engine::Object& o, int timer) {
    if (timer == 11) w.remove(o);
}

void hint_draw_nothing(engine::World&, engine::Object&) {}

// The panel first; then each line in red up-left, in red down-right, and in
// yellow on top.
void hint_draw_screen(engine::World& w, engine::Object& o) {
    Game& g = static_cast<Game&>(w);
    const SceneThing& h = static_cast<const SceneThing&>(o);
    bool player_here = false;
    for (engine::Object* p : g.objects_of(*g.k_player)) player_here = player_here || g.overlaps(*p, h);
    if (!player_here) return;
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    const engine::World::Area a = g.drawn_area(h);
    const std::array<std::string_view, 3> lines = {h.hint_text, h.hint_text2, h.hint_text3};
    engine::Services* services = g.services();
    const HintLayout layout = layout_hint({a.x, a.y, a.w, a.h}, static_cast<float>(h.dx), static_cast<float>(h.dy), lines,
                                          [services](std::string_view line) {
                                              return services ? services->text_size(0, line) : std::nullopt;
                                          });
    if (!layout.panel.empty()) {
        canvas->rect(layout.panel.x, layout.panel.y, layout.panel.w, layout.panel.h, engine::Colour{16, 16, 24, 215}, true);
        canvas->rect(layout.panel.x, layout.panel.y, layout.panel.w, layout.panel.h, engine::Colour{255, 255, 0, 140}, false);
    }
    const engine::Colour red{255, 0, 0, 255}, yellow{255, 255, 0, 255};
    for (std::size_t i = 0; i < 3; ++i) {
        const float ly = layout.line_y[i];
        draw_centred_text(g, layout.x - shadow, ly - shadow, lines[i], red);
        draw_centred_text(g, layout.x + shadow, ly + shadow, lines[i], red);
        draw_centred_text(g, layout.x, ly, lines[i], yellow);
    }
}

}  // namespace

namespace {

constexpr SceneKindRow hint_kinds[] = {
    {.kind = {.name = "o_hint", .picture = "hint", .create = hint_create, .draw = hint_draw_nothing,
              .draw_screen = hint_draw_screen, .timer = hint_timer},
     .tile = {255, 255, 0, 60}, .label = "?", .picture_width = 96, .picture_height = 96, .scene_fields = shows_hint},
};

}  // namespace

void install_hints(Game& g) { g.add_scene_kinds(hint_kinds); }

}  // namespace game
