// Hints (o_hint): three lines of advice standing at a spot of a level, shown
// over the scene while the player is there. The hint itself is not drawn;
// its picture only gives it its area.
#include "campaign/campaign.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

constexpr std::string_view no_hint_text = "no hint text";

void hint_create(engine::World&, engine::Object& o) {
    SceneThing& h = static_cast<SceneThing&>(o);
    h.hint_text = h.hint_text2 = h.hint_text3 = std::string(no_hint_text);
}

// The level editor starts the kill timer of every hint when edit mode begins.
void hint_timer(engine::World& w, engine::Object& o, int timer) {
    if (timer == 11) w.remove(o);
}

void hint_draw_nothing(engine::World&, engine::Object&) {}

// Each line is drawn in red up-left, in red down-right, and in yellow on top.
void hint_draw_screen(engine::World& w, engine::Object& o) {
    Game& g = static_cast<Game&>(w);
    const SceneThing& h = static_cast<const SceneThing&>(o);
    bool player_here = false;
    for (engine::Object* p : g.objects_of(*g.k_player)) player_here = player_here || g.overlaps(*p, h);
    if (!player_here) return;
    const Point c = centre_of(g, h);
    const float x = c.x + static_cast<float>(h.dx), y = c.y + static_cast<float>(h.dy);
    const std::string_view lines[] = {h.hint_text, h.hint_text2, h.hint_text3};
    const engine::Colour red{255, 0, 0, 255}, yellow{255, 255, 0, 255};
    for (int i = 0; i < 3; ++i) {
        const float ly = y - static_cast<float>(6 - 2 * i) * text_font_size;
        draw_centred_text(g, x - 2, ly - 2, lines[i], red);
        draw_centred_text(g, x + 2, ly + 2, lines[i], red);
        draw_centred_text(g, x, ly, lines[i], yellow);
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
