// Scene decorations: the snowfall and captions. They stand in no grid cell
// and take no part in play.
#include <cmath>

#include "campaign/campaign.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

// Snow: one frame after creation, and from then on every 10 frames, a
// medium-size white snow burst somewhere along the top edge.
void snow_create(engine::World& w, engine::Object& o) { w.set_timer(o, 0, 1); }

void snow_timer(engine::World& w, engine::Object& o, int timer) {
    if (timer != 0) return;
    const float x = static_cast<float>(w.frame() * 37 % std::max(1, w.scene_width()));
    w.particles.burst(engine::ParticleKind::snow, x, -4, 1, engine::white);
    w.set_timer(o, 0, 10);
}

// A caption: its hint_text, centred on its position in the large font,
// bobbing gently a whole pixel at a time (a map at rest then keeps its
// picture for a few frames at a time).
void caption_draw(engine::World& w, engine::Object& o) {
    const SceneThing& t = static_cast<const SceneThing&>(o);
    engine::Canvas* canvas = w.canvas();
    if (!canvas) return;
    const float bob = std::round(3.0f * std::sin(static_cast<float>(w.frame()) * 0.05f));
    engine::TextDraw text;
    text.font = 2;
    text.x = t.x;
    text.y = t.y + bob;
    text.text = t.hint_text.empty() ? std::string_view("Text") : std::string_view(t.hint_text);
    text.halign = engine::HAlign::centre;
    text.valign = engine::VAlign::middle;
    text.colour = engine::Colour{255, 230, 150, 255};
    text.scale = t.xscale;
    canvas->text(text);
}

}  // namespace

namespace {

constexpr SceneKindRow decoration_kinds[] = {
    {.kind = {.name = "FX_snow", .create = snow_create, .timer = snow_timer}},
    {.kind = {.name = "o_caption", .draw_screen = caption_draw}, .scene_fields = shows_text},
};

}  // namespace

void install_decorations(Game& g) { g.add_scene_kinds(decoration_kinds); }

}  // namespace game
