// The head-up bar's items and drawing.
#include "art/hud.h"

#include "art/gallery.h"
#include "core/cave.h"

namespace game {

namespace {

// Frames of the picture "star": none, exit, blue, green.
constexpr int star_exit = 1, star_blue = 2, star_green = 3;

constexpr engine::Colour bar_fill{28, 24, 40, 255}, bar_edge{70, 60, 96, 255};
constexpr engine::Colour ink{250, 246, 225, 255}, shadow{0, 0, 0, 255}, alarm{255, 70, 50, 255};
constexpr int clock_timer = 10;  // the level controller's clock
// The spacing scales with the text, 22 pixels at scale 2 and 11 at scale 1, while the gap stays 8
// at both sizes.
constexpr int gap = 8, spacing = 22;

// The items' width at a size: icons `icon` pixels, glyph pixels `text`.
int width_of(const std::vector<BarItem>& items, int icon, int text) {
    // This sum repeats the steps x takes in draw_head_up_bar, starting at the same margin of 10,
    // so a change to one needs the other. An icon with "12" at full size adds 34 + 24 + 22 + 8 =
    // 88.
    int w = 10;
    for (const BarItem& item : items) {
        if (!item.icon.empty()) w += icon + 2;
        w += static_cast<int>(item.text.size()) * art::glyph_width * text + spacing * text / 2 + gap;
    }
    return w;
}

std::string count(std::int64_t v) { return std::to_string(v); }

}  // namespace

std::string_view counted_gem(const Cave& g) {
    // From the cheapest to the dearest, as the ties go.
    static constexpr std::string_view gems[] = {"gem_emerald", "gem_saphire", "gem_rubin", "gem_diamond"};
    int placed[std::size(gems)] = {};
    const auto w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    for (const engine::PlacedObject& p : g.scene().placed) {
        // Things placed off the scene are templates (a yam-yam's contents), not the level's.
        if (!p.kind || p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
        // The cast is unchecked: the kinds placed in a cave's scene must be GameKind objects.
        const auto& k = static_cast<const GameKind&>(*p.kind);
        // A gem matches by its kind's own name, a container by the string content of its kind's
        // prototype. Each placed object adds one.
        for (std::size_t i = 0; i < std::size(gems); ++i)
            if (k.name == gems[i] || k.prototype.string_content == gems[i]) ++placed[i];
    }
    std::size_t most = 0;
    // The strict comparison keeps the earlier gem on a tie: counts 3, 5, 5, 0 give the saphire.
    // All zeros leave index 0, the emerald.
    for (std::size_t i = 1; i < std::size(gems); ++i)
        if (placed[i] > placed[most]) most = i;
    return gems[most];
}

bool warning_lit(const Cave& g) {
    const Thing* clock = g.controller();
    if (!clock) return true;
    // Doubling the remainder avoids halving the frame rate. At 60 frames a second, 31 left is lit
    // and 30 is dark.
    return g.timer_left(*clock, clock_timer) * 2 > g.frame_rate();
}

std::vector<BarItem> head_up_items(const Cave& g) {
    std::vector<BarItem> items;
    // Scenes numbered below this one show only the star total. If the name isn't found, scene 3 is
    // taken as the first level.
    const int first_level = g.find_scene("dirt_and_emeralds").value_or(3);
    if (g.scene_number() < first_level) {
        items.push_back({"star", star_exit, count(g.level_stars_total)});
        return items;
    }
    items.push_back({{}, 0, "LEVEL " + count(g.scene_number())});
    items.push_back({counted_gem(g), 0, count(g.emeraldscore)});
    items.push_back({"star", star_blue, count(g.emeraldscore_hard)});
    // A negative time means no limit, which also drops the green-star time.
    if (g.level_time >= 0) {
        // The warning covers 10 down to 1; at 0 the count returns to plain ink.
        items.push_back({"hud_time", 0, count(g.level_time), g.level_time > 0 && g.level_time <= 10});
        if (g.level_time_hard > 0) items.push_back({"star", star_green, count(g.level_time_hard)});
    }
    if (g.player_dynamite > 0) items.push_back({"o_dynamite_collectable", 0, count(g.player_dynamite)});
    const std::pair<std::string_view, std::int64_t> keys[] = {{"o_key_red", g.player_key_red},
                                                              {"o_key_green", g.player_key_green},
                                                              {"o_key_blue", g.player_key_blue},
                                                              {"o_key_white", g.player_keys}};
    // A single key is an icon without a number, two show "2", and none leaves the item out.
    for (auto [icon, held] : keys)
        if (held > 0) items.push_back({icon, 0, held > 1 ? count(held) : std::string()});
    return items;
}

int draw_pixel_text(engine::Canvas& canvas, float x, float y, std::string_view text, int scale,
                    engine::Colour colour) {
    const int advance = art::glyph_width * scale;
    float at = x;
    for (char c : text) {
        // Small x is spared because the font has its own glyph for it: "level x2" is drawn as
        // "LEVEL x2".
        if (c >= 'a' && c <= 'z' && c != 'x') c = static_cast<char>(c - 'a' + 'A');
        // The position in font_glyphs is the frame number: space is 0, '0' is 1 and 'A' is 11.
        // Reordering that string without the picture would show wrong characters.
        std::size_t frame = art::font_glyphs.find(c);
        if (frame == std::string_view::npos) frame = art::font_glyphs.find('?');
        engine::PictureDraw p;
        p.name = "font";
        p.image = static_cast<int>(frame);
        p.x = at;
        p.y = y;
        p.xscale = p.yscale = static_cast<float>(scale);
        p.blend = colour;
        canvas.picture(p);
        at += static_cast<float>(advance);
    }
    return static_cast<int>(text.size()) * advance;
}

void draw_head_up_bar(const Cave& g, engine::Canvas& canvas) {
    const int h = canvas.bar_height();
    // Returning before begin_bar keeps the begin and end calls paired.
    if (h <= 0) return;
    canvas.begin_bar();
    const auto w = static_cast<float>(g.scene_width());
    canvas.rect(0, 0, w, static_cast<float>(h), bar_fill, true);
    canvas.rect(0, static_cast<float>(h - 2), w, 2, bar_edge, true);
    const std::vector<BarItem> items = head_up_items(g);
    // A narrow scene gets the half size rather than a cut-off bar.
    const bool full = width_of(items, 32, 2) <= g.scene_width();
    const int icon_size = full ? 32 : 16, text_scale = full ? 2 : 1;
    // The bottom two rows belong to the edge, so centring uses h - 2. In a bar 40 high, full-size
    // icons start at 3 and text at 12.
    const float icon_y = static_cast<float>(h - 2 - icon_size) / 2;
    const float text_y = static_cast<float>(h - 2 - art::glyph_height * text_scale) / 2 + 1;
    const bool lit = warning_lit(g);
    float x = 10;
    for (const BarItem& item : items) {
        if (!item.icon.empty()) {
            engine::PictureDraw p;
            p.name = item.icon;
            p.image = item.frame;
            p.x = x;
            p.y = icon_y;
            // Icon pictures are taken to be 32 pixels wide, so the small size draws them at scale
            // 0.5.
            p.xscale = p.yscale = static_cast<float>(icon_size) / 32.0f;
            canvas.picture(p);
            x += static_cast<float>(icon_size + 2);
        }
        if (!item.text.empty()) {
            // The shadow goes first, one glyph pixel right and down, so the text covers it. Its
            // returned width is ignored; only the second call moves x.
            draw_pixel_text(canvas, x + static_cast<float>(text_scale), text_y + static_cast<float>(text_scale),
                            item.text, text_scale, shadow);
            x += static_cast<float>(
                draw_pixel_text(canvas, x, text_y, item.text, text_scale, item.warning && lit ? alarm : ink));
        }
        x += static_cast<float>(spacing * text_scale / 2 + gap);
    }
    canvas.end_bar();
}

}  // namespace game
