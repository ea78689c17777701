// The text effect (o_FX_text): a line of text written out one glyph per
// frame, left to right, each glyph an object of its own that sways and
// pulses. Each glyph holds the next one in its content, so removing the
// first removes the whole line.
#include "campaign/text_effect.h"

#include <array>
#include <cmath>
#include <string>

#include "campaign/campaign.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

constexpr std::string_view blank = "_space";

constexpr std::string_view lower_letters[] = {
    "fx_lower_a", "fx_lower_b", "fx_lower_c", "fx_lower_d", "fx_lower_e", "fx_lower_f", "fx_lower_g",
    "fx_lower_h", "fx_lower_i", "fx_lower_j", "fx_lower_k", "fx_lower_l", "fx_lower_m", "fx_lower_n",
    "fx_lower_o", "fx_lower_p", "fx_lower_q", "fx_lower_r", "fx_lower_s", "fx_lower_t", "fx_lower_u",
    "fx_lower_v", "fx_lower_w", "fx_lower_x", "fx_lower_y", "fx_lower_z"};
constexpr std::string_view upper_letters[] = {
    "fx_upper_a", "fx_upper_b", "fx_upper_c", "fx_upper_d", "fx_upper_e", "fx_upper_f", "fx_upper_g",
    "fx_upper_h", "fx_upper_i", "fx_upper_j", "fx_upper_k", "fx_upper_l", "fx_upper_m", "fx_upper_n",
    "fx_upper_o", "fx_upper_p", "fx_upper_q", "fx_upper_r", "fx_upper_s", "fx_upper_t", "fx_upper_u",
    "fx_upper_v", "fx_upper_w", "fx_upper_x", "fx_upper_y", "fx_upper_z"};

struct Glyph {
    std::string_view code, picture;
};
constexpr Glyph marks[] = {
    {"@", "fx_at"},           {"(", "fx_paren_left"}, {")", "fx_paren_right"}, {"{", "fx_brace_left"},
    {"}", "fx_brace_right"},  {"/", "fx_slash"},      {"#", "fx_hash"},        {"=", "fx_equals"},
    {"!", "fx_exclamation"},  {".", "fx_dot"},        {"?", "fx_question"},    {"^", "fx_caret"},
    {" ", blank},
};
SceneThing& glyph(engine::Object& o) { return static_cast<SceneThing&>(o); }

void text_create(engine::World& w, engine::Object& o) {
    SceneThing& t = glyph(o);
    t.picture = blank;
    t.fxtext = "Text";
    t.xx = t.x;
    t.yy = t.y;
    // Taken from the scale as placed when the glyph is first written, since
    // a placed glyph's scale is set after this step.
    t.init_scale = -1;
    w.set_timer(o, 0, 1);
}

void text_timer(engine::World& w, engine::Object& o, int timer) {
    if (timer != 0) return;
    SceneThing& t = glyph(o);
    if (t.init_scale < 0) t.init_scale = t.xscale;
    if (t.fxtext.empty()) return;
    std::string c = t.fxtext.substr(0, 1);
    if (c == "_" && t.fxtext.size() > 1) {
        c = t.fxtext.substr(0, 2);
        t.fxtext.erase(0, 1);
    }
    t.picture = char2sprite_image(c);
    if (t.fxtext.size() > 1) {
        const engine::PictureInfo* info = w.pictures.find(t.picture);
        const float width = static_cast<float>(info ? info->width : 32);
        SceneThing& next = glyph(*w.make(*t.kind, t.x + t.init_scale * width * 0.4f, t.y));
        next.fxtext = t.fxtext.substr(1);
        next.xscale = t.xscale;
        next.yscale = t.yscale;
        next.init_scale = t.init_scale;
        t.content = next.handle;
    }
    t.fxtext = c;
    t.startwobble = 1;
}

// Sways around its home and pulses between about a third and two thirds of
// its base size.
void text_step(engine::World& w, engine::Object& o) {
    SceneThing& t = glyph(o);
    if (t.startwobble != 1) return;
    const double ms = static_cast<double>(w.millis());
    const engine::PictureInfo* info = w.pictures.find(t.picture);
    const double width = info ? info->width : 32, height = info ? info->height : 32;
    const double scale = t.init_scale * (std::fabs(std::sin(ms / 1000 + t.x / 100.0)) / 3 + 0.33);
    t.xscale = t.yscale = static_cast<float>(scale);
    t.rotation = 0;
    t.x = static_cast<float>(t.xx + std::sin(ms / 1000 + t.y / 100.0) * width);
    t.y = static_cast<float>(t.yy + std::cos(ms / 1200 + t.x / 100.0) * height);
}

void text_destroy(engine::World& w, engine::Object& o) {
    if (engine::Object* next = w.get(glyph(o).content)) w.remove(*next);
}

}  // namespace

std::string_view char2sprite_image(std::string_view code) {
    if (code.size() == 1) {
        const char ch = code[0];
        if (ch >= 'a' && ch <= 'z') return lower_letters[ch - 'a'];
        if (ch >= 'A' && ch <= 'Z') return upper_letters[ch - 'A'];
    }
    for (const Glyph& g : marks)
        if (g.code == code) return g.picture;
    for (const PictureGlyph& g : picture_glyphs)
        if (g.code == code) return g.picture;
    return blank;
}

namespace {

constexpr SceneKindRow text_effect_kinds[] = {
    {.kind = {.name = "o_FX_text", .picture = blank, .create = text_create, .destroy = text_destroy,
              .step = text_step, .timer = text_timer},
     .scene_fields = shows_glyph},
};

}  // namespace

void install_text_effects(Game& g) { g.add_scene_kinds(text_effect_kinds); }

}  // namespace game
