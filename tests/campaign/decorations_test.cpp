// Hints and the text effect: a hint's lines show only while the player
// stands on it; a text is written out one glyph per frame from the glyph
// table, picture codes included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "campaign/campaign.h"
#include "campaign/campaign_run.h"
#include "campaign/recording_canvas.h"
#include "campaign/text_effect.h"
#include "support/fixture.h"

namespace {

using TextRecorder = campaign_test::RecordingCanvas;

std::vector<TextRecorder::Text> hint_texts(fixture::Scene& s) {
    TextRecorder canvas;
    s->render(canvas);
    std::vector<TextRecorder::Text> out;
    const auto& card = s->card.lines;  // the level card over the first frames
    for (const auto& t : canvas.texts)
        if (t.text.find("Level") == std::string::npos && t.text.find("exit@") == std::string::npos &&
            t.text.find("time:") == std::string::npos && std::find(card.begin(), card.end(), t.text) == card.end())
            out.push_back(t);
    return out;
}

// The hint's area is 96 pixels a side from (0, 0); the player stands in
// cell 2 of row 1 on it, and one step right takes it off.
constexpr const char* hint_cave =
    "scene hints\nsize 6 4\nmap\n######\n#.P  #\n#    #\n######\nend\nat o_hint 0 0\n";

TEST(Hints, ShowThreeLinesWhileThePlayerStandsOnThem) {
    fixture::Scene s(hint_cave);
    s.ticks(2);
    const auto shown = hint_texts(s);
    ASSERT_EQ(shown.size(), 9u);
    const float s18 = game::text_font_size;
    for (int line = 0; line < 3; ++line) {
        const float y = 48 - static_cast<float>(6 - 2 * line) * s18;
        const auto* layers = &shown[static_cast<std::size_t>(3 * line)];
        for (int i = 0; i < 3; ++i) EXPECT_EQ(layers[i].text, "no hint text");
        EXPECT_EQ(layers[0].x, 46.0f);
        EXPECT_EQ(layers[0].y, y - 2);
        EXPECT_EQ(layers[1].x, 50.0f);
        EXPECT_EQ(layers[1].y, y + 2);
        EXPECT_EQ(layers[2].x, 48.0f);
        EXPECT_EQ(layers[2].y, y);
        EXPECT_EQ(layers[0].colour, (engine::Colour{255, 0, 0, 255}));
        EXPECT_EQ(layers[1].colour, (engine::Colour{255, 0, 0, 255}));
        EXPECT_EQ(layers[2].colour, (engine::Colour{255, 255, 0, 255}));
    }
    s.key_down(engine::Key::right);
    s.ticks(1);
    s.key_up(engine::Key::right);
    s.ticks(2);
    const auto& player = static_cast<const game::Thing&>(*s->objects_of(*s->k_player).at(0));
    ASSERT_GE(player.posx, 3);
    ASSERT_GE(player.x, 96.0f);
    EXPECT_TRUE(hint_texts(s).empty());
}

// The lines stand on a dark panel, drawn before them, that holds every line
// with room to spare; a hint whose lines are all empty has none.
TEST(Hints, StandOnAPanelDrawnBehindThem) {
    for (const bool blank : {false, true}) {
        SCOPED_TRACE(blank ? "blank hint" : "hint with text");
        fixture::Scene s(blank ? "scene hints\nsize 8 6\nmap\n########\n#......#\n#......#\n#...P..#\n#......#\n########\nend\n"
                                 "at o_hint 96 96 hint_text=\"\" hint_text2=\"\" hint_text3=\"\"\n"
                               : "scene hints\nsize 8 6\nmap\n########\n#......#\n#......#\n#...P..#\n#......#\n########\nend\n"
                                 "at o_hint 96 96 hint_text=\"Dig down\" hint_text2=\"to the gems below\" hint_text3=\"!\"\n");
        s.ticks(12);  // past the level card
        TextRecorder canvas;
        s->render(canvas);
        std::vector<TextRecorder::Rect> panels;
        for (const auto& r : canvas.rects)
            if (r.filled && r.colour.a > 0 && r.colour.r < 64 && r.colour.g < 64) panels.push_back(r);
        if (blank) {
            EXPECT_TRUE(panels.empty());
            continue;
        }
        ASSERT_EQ(panels.size(), 1u);
        const auto& p = panels[0];
        std::size_t first_line = canvas.texts.size();
        for (std::size_t i = 0; i < canvas.texts.size(); ++i)
            if (canvas.texts[i].text == "Dig down") first_line = std::min(first_line, i);
        ASSERT_LT(first_line, canvas.texts.size());
        EXPECT_LE(p.texts_before, first_line);
        // Centred on the hint's middle (144, 144), the lines 108, 72 and 36
        // pixels above it, each at least a font's height tall on the panel.
        for (const float y : {144.0f - 108, 144.0f - 36}) {
            EXPECT_LT(p.y, y - game::text_font_size / 2);
            EXPECT_GT(p.y + p.h, y + game::text_font_size / 2);
        }
        EXPECT_NEAR(p.x + p.w / 2, 144.0f, 0.5f);
        EXPECT_GT(p.w, 9 * game::text_font_size / 2);  // wider than "to the gems below" at half a letter a byte
    }
}

TEST(Hints, OwnTextsAndOffsetsAndTheKillTimerRemovesThem) {
    fixture::Scene s(
        "scene hints\nsize 6 4\nmap\n######\n#.P  #\n#    #\n######\nend\n"
        "at o_hint 0 0 hint_text=\"Dig down\" hint_text2=\"to the gems\" hint_text3=\"!\" dx=-64 dy=10\n");
    s.ticks(2);
    const auto shown = hint_texts(s);
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[2].text, "Dig down");
    EXPECT_EQ(shown[5].text, "to the gems");
    EXPECT_EQ(shown[8].text, "!");
    EXPECT_EQ(shown[8].x, 48.0f - 64);
    EXPECT_EQ(shown[8].y, 48.0f + 10 - 2 * game::text_font_size);
    engine::Object* hint = s->objects_of(s->kind_ref("o_hint")).at(0);
    s->set_timer(*hint, 11, 1);
    s.frames(2);
    EXPECT_EQ(s->count_of(s->kind_ref("o_hint")), 0u);
}

std::vector<std::string> glyph_codes(fixture::Scene& s) {
    std::vector<std::string> out;
    for (engine::Object* o : s->objects_of(s->kind_ref("o_FX_text"))) {
        const auto& g = static_cast<const game::SceneThing&>(*o);
        if (g.startwobble == 1) out.push_back(g.fxtext + "=" + std::string(g.picture));
    }
    return out;
}

TEST(TextEffect, WritesOneGlyphPerFrameWithPictureCodes) {
    fixture::Scene s("scene t\nsize 10 4\nat o_FX_text 32 64 fxtext=\"ab_kc\"\n");
    // The fixture's first frame entered the scene; each glyph is written in
    // the frame after the one that made it.
    const std::vector<std::vector<std::string>> written = {
        {"a=fx_lower_a"},
        {"a=fx_lower_a", "b=fx_lower_b"},
        {"a=fx_lower_a", "b=fx_lower_b", "_k=fx_key_red"},
        {"a=fx_lower_a", "b=fx_lower_b", "_k=fx_key_red", "c=fx_lower_c"},
        {"a=fx_lower_a", "b=fx_lower_b", "_k=fx_key_red", "c=fx_lower_c"},
    };
    for (const auto& expected : written) {
        s.frames(1);
        EXPECT_EQ(glyph_codes(s), expected);
    }
    // Removing the first glyph removes the line.
    s->remove(*s->objects_of(s->kind_ref("o_FX_text")).at(0));
    s.frames(1);
    EXPECT_EQ(s->count_of(s->kind_ref("o_FX_text")), 0u);
}

TEST(TextEffect, TextsEndingOddlyAndPlacedWithoutSettings) {
    struct Case {
        const char* fields;
        std::vector<std::string> glyphs;
    };
    const Case cases[] = {
        {"", {"T=fx_upper_t", "e=fx_lower_e", "x=fx_lower_x", "t=fx_lower_t"}},
        {"fxtext=\"\"", {}},
        {"fxtext=\"a_\"", {"a=fx_lower_a", "_=_space"}},
        {"fxtext=\"_xy\"", {"_x=_space", "y=fx_lower_y"}},
        {"fxtext=\"7?\"", {"7=_space", "?=fx_question"}},
    };
    for (const Case& c : cases) {
        fixture::Scene s("scene t\nsize 10 4\nat o_FX_text 32 64 " + std::string(c.fields) + "\n");
        s.frames(6);
        EXPECT_EQ(glyph_codes(s), c.glyphs) << c.fields;
        EXPECT_EQ(s->count_of(s->kind_ref("o_FX_text")), std::max<std::size_t>(1, c.glyphs.size())) << c.fields;
    }
}

TEST(TextEffect, GlyphsPulseAndSwayAroundTheirHome) {
    fixture::Scene s("scene t\nsize 10 4\nat o_FX_text 100 64 fxtext=\"ab\" xscale=2\n");
    for (int i = 0; i < 60; ++i) {
        s.frames(1);
        for (engine::Object* o : s->objects_of(s->kind_ref("o_FX_text"))) {
            const auto& g = static_cast<const game::SceneThing&>(*o);
            if (g.startwobble != 1) continue;
            EXPECT_EQ(g.init_scale, 2.0f);
            EXPECT_GE(g.xscale, 2.0f * 0.33f - 1e-4f);
            EXPECT_LE(g.xscale, 2.0f * (1.0f / 3 + 0.33f) + 1e-4f);
            EXPECT_EQ(g.xscale, g.yscale);
            EXPECT_LE(std::abs(g.x - g.xx), 10.0f);  // the glyph's own width
            EXPECT_LE(std::abs(g.y - g.yy), 14.0f);  // and height
        }
    }
}

TEST(TextEffect, TheGlyphTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "fx_lower_a"}, {"z", "fx_lower_z"}, {"A", "fx_upper_a"}, {"Q", "fx_upper_q"},
        {"@", "fx_at"}, {"^", "fx_caret"}, {" ", "_space"}, {"0", "_space"}, {"9", "_space"},
        {",", "_space"}, {"_", "_space"}, {"_x", "_space"}, {"\xc3\xa4", "_space"}, {"ab", "_space"},
    };
    for (auto [code, picture] : cases) EXPECT_EQ(game::char2sprite_image(code), picture) << code;
    std::set<std::string_view> pictures;
    for (const char* code : {"_B", "_b", "_p", "_d", "_m", "_w", "_r", "_s", "_h", "_j", "_k", "_g"}) {
        const std::string_view p = game::char2sprite_image(code);
        EXPECT_NE(p, "_space") << code;
        pictures.insert(p);
    }
    EXPECT_EQ(pictures.size(), 12u);
}

// Each map's credit line is framed by nine picture codes on each side, the
// second map's the mirror of the first's.
TEST(TextEffect, TheMapsCreditLinesAreFramedByPictureCodes) {
    campaign_test::Campaign run(campaign_test::fresh_data_dir());
    const std::string forward = "_b_k_h_g_s_m_d_p_B", backward = "_B_p_d_m_s_g_h_k_b";
    const std::pair<int, std::pair<std::string, std::string>> maps[] = {{1, {forward, backward}}, {2, {backward, forward}}};
    for (const auto& [number, frame] : maps) {
        std::vector<std::string> texts;
        for (const engine::PlacedObject& p : run.g().scenes[static_cast<std::size_t>(number)].placed)
            if (p.kind->name == "o_FX_text")
                for (const auto& [field, value] : p.fields)
                    if (field == "fxtext") texts.push_back(value);
        ASSERT_EQ(texts.size(), 1u) << number;
        const std::string& t = texts[0];
        ASSERT_GT(t.size(), 2 * forward.size());
        EXPECT_EQ(t.substr(0, forward.size()), frame.first) << number;
        EXPECT_EQ(t.substr(t.size() - forward.size()), frame.second) << number;
        EXPECT_NE(t.find('@'), std::string::npos) << "a contact address";
    }
}


// However its glyphs sway and pulse, each map's credit line stays inside
// the window and off the map's own buttons. Checked over half a minute of
// its wobble, every few frames.
TEST(TextEffect, TheMapsCreditLinesStayInsideTheirMapsAndOffTheirButtons) {
    campaign_test::Campaign run(campaign_test::fresh_data_dir());
    for (const char* map : {"Overworld1", "Overworld2"}) {
        if (run.g().scene().name != map) run.click("o_levelgroup_next");
        game::Game& g = run.g();
        ASSERT_EQ(g.scene().name, map);
        std::vector<engine::World::Area> controls;
        for (const char* kind : {"o_KILL_SAVEGAME", "o_jump_to_tutorial", "o_levelgroup_next", "o_levelgroup_pre"})
            for (engine::Object* o : g.objects_of(g.kind_ref(kind))) controls.push_back(g.drawn_area(*o));
        run.frames(120);  // written out
        ASSERT_GT(g.count_of(g.kind_ref("o_FX_text")), 60u);
        const auto w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
        for (int f = 0; f < 1800; f += 3) {
            run.frames(3);
            for (engine::Object* o : g.objects_of(g.kind_ref("o_FX_text"))) {
                const engine::World::Area a = g.drawn_area(*o);
                if (a.w <= 0) continue;  // a blank
                ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= w && a.y + a.h <= h)
                    << map << " frame " << f << ": a glyph at " << a.x << "," << a.y;
                for (const engine::World::Area& c : controls)
                    ASSERT_FALSE(a.x < c.x + c.w && c.x < a.x + a.w && a.y < c.y + c.h && c.y < a.y + a.h)
                        << map << " frame " << f << ": a glyph at " << a.x << "," << a.y << " over a button";
            }
        }
    }
}

}  // namespace
