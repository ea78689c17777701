// The game as a person plays it: the real binary in a real window on a
// virtual display, the pointer and the keys through the X server. Each case
// starts its own display and game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

#include "support/fixture.h"
#include "window/window_harness.h"

namespace {

using window_test::Display;
using window_test::Rect;
using window_test::Session;

// The window's picture is centred in it: the black margins left and right
// are alike, and so are those above and below (to a pixel, for an odd
// remainder).
void expect_centred(const Session& s, const Rect& p) {
    const Rect w = s.window();
    EXPECT_LE(std::abs(p.x - (w.w - p.x - p.w)), 1) << "picture " << p.x << "," << p.y << " " << p.w << "x" << p.h
                                                     << " in " << w.w << "x" << w.h;
    EXPECT_LE(std::abs(p.y - (w.h - p.y - p.h)), 1) << "picture " << p.x << "," << p.y << " " << p.w << "x" << p.h
                                                     << " in " << w.w << "x" << w.h;
}

// The first map is 640 x 480 with the 40-pixel bar above it; its level 0
// tile stands at (64, 52), 56 pixels a side, and opens dirt_and_emeralds,
// 512 x 416.
struct Scale {
    const char* what;
    int screen_w, screen_h;
    bool fullscreen;
    int factor;  // of the first map's picture
};
const Scale scales[] = {
    {"1x", 1000, 760, false, 1},
    {"2x", 1600, 1200, false, 2},
    {"fullscreen", 1920, 1080, true, 2},
};

TEST(Window, ANewPlayersFirstClickOnTheFirstTileOpensItsLevel) {
    for (const Scale& c : scales) {
        SCOPED_TRACE(c.what);
        Display display(c.screen_w, c.screen_h);
        std::vector<std::string> args;
        if (c.fullscreen) args.push_back("--fullscreen");
        Session s(display, args);
        ASSERT_TRUE(s.ok()) << s.error();
        const Rect p = s.picture();
        EXPECT_EQ(p.w, 640 * c.factor);
        EXPECT_EQ(p.h, 520 * c.factor);
        expect_centred(s, p);
        if (c.fullscreen) {
            EXPECT_EQ(s.window(), (Rect{0, 0, c.screen_w, c.screen_h}));
        }
        const auto [x, y] = s.window_point(64 + 28, 52 + 28);
        s.click(x, y);
        const nlohmann::json st = s.state();
        EXPECT_EQ(st["game"]["scene"], "dirt_and_emeralds");
        // The level's window holds it at the largest whole factor the
        // screen has room for; fullscreen stays fullscreen.
        const Rect level = s.picture();
        if (!c.fullscreen) {
            const Rect w = s.window();
            EXPECT_EQ(w.w, 512 * c.factor);
            EXPECT_EQ(w.h, 456 * c.factor);
        }
        EXPECT_EQ(level.w, 512 * c.factor);
        expect_centred(s, level);
    }
}

}  // namespace

namespace {

using window_test::Display;
using window_test::Rect;
using window_test::Session;

// The line of the open menu page that reads `text`, as a window point.
std::pair<int, int> menu_line(Session& s, const std::string& text) {
    const nlohmann::json st = s.state();
    for (const auto& line : st["game"]["menu"]["lines"])
        if (line["text"] == text) return s.window_point(line["centre"][0].get<double>(), line["centre"][1].get<double>());
    ADD_FAILURE() << "no menu line " << text;
    return {0, 0};
}

// Fullscreen, where the picture has margins on every side: a click on each
// line of the pause menu does what the line says.
TEST(Window, AClickOnEachPauseMenuLineDoesWhatItSays) {
    Display display(1920, 1080);
    Session s(display, {"--fullscreen", "--scene", "dirt_and_emeralds"});
    ASSERT_TRUE(s.ok()) << s.error();
    auto menu = [&] { return s.state()["game"]["menu"]; };
    s.key("Escape");
    ASSERT_EQ(menu()["page"], "pause");
    auto [x, y] = menu_line(s, "Settings");
    s.click(x, y);
    EXPECT_EQ(menu()["page"], "settings");
    s.key("Escape");
    std::tie(x, y) = menu_line(s, "Restart level");
    s.click(x, y);
    nlohmann::json st = s.state();
    EXPECT_EQ(st["game"]["menu"]["page"], "closed");
    EXPECT_EQ(st["game"]["restarts"], 1);
    s.key("Escape");
    std::tie(x, y) = menu_line(s, "Resume");
    s.click(x, y);
    st = s.state();
    EXPECT_EQ(st["game"]["menu"]["page"], "closed");
    EXPECT_FALSE(st["game"]["paused"].get<bool>());
    EXPECT_EQ(st["game"]["scene"], "dirt_and_emeralds");
    s.key("Escape");
    std::tie(x, y) = menu_line(s, "Back to the level map");
    s.click(x, y);
    EXPECT_EQ(s.state()["game"]["scene"], "Overworld1");
    // Back into the level by its tile, and out of the game by Quit.
    std::tie(x, y) = s.window_point(64 + 28, 52 + 28);
    s.click(x, y);
    ASSERT_EQ(s.state()["game"]["scene"], "dirt_and_emeralds");
    s.key("Escape");
    std::tie(x, y) = menu_line(s, "Quit");
    s.click(x, y);
    EXPECT_EQ(s.wait_exit(30000), std::optional<int>(0));
}

// M and the settings' "Mute" line are one state: M changes what the line
// shows while the page is open, a click on the line changes the sound as
// M does, and the next start begins as M left it.
TEST(Window, MAndTheSettingsMuteLineAreOneStateKeptForTheNextStart) {
    Display display(1000, 760);
    ASSERT_TRUE(display.ok()) << display.error();
    const std::filesystem::path data = fixture::scratch_dir("window_mute");
    // The settings page's "Mute" line, opened from the pause menu if it is
    // not open yet, and whether the window's sound is muted.
    const auto mute_shown = [](Session& s) {
        nlohmann::json st = s.state();
        if (st["game"]["menu"]["page"] != "settings") {
            if (st["game"]["menu"]["page"] != "pause") s.key("Escape");
            const auto [x, y] = menu_line(s, "Settings");
            s.click(x, y);
            st = s.state();
        }
        std::string line = "no Mute line";
        for (const auto& l : st["game"]["menu"]["lines"])
            if (l["text"].get<std::string>().starts_with("Mute: ")) line = l["text"];
        return std::pair{line, st["window"]["muted"].get<bool>()};
    };
    using Shown = std::pair<std::string, bool>;
    {
        Session s(display, {"--scene", "dirt_and_emeralds"}, data);
        ASSERT_TRUE(s.ok()) << s.error();
        EXPECT_FALSE(s.state()["window"]["muted"].get<bool>());
        s.key("m");
        EXPECT_EQ(mute_shown(s), (Shown{"Mute: on", true}));
        s.key("m");
        EXPECT_EQ(mute_shown(s), (Shown{"Mute: off", false}));
        auto [x, y] = menu_line(s, "Mute: off");
        s.click(x, y);
        EXPECT_EQ(mute_shown(s), (Shown{"Mute: on", true}));
        std::tie(x, y) = menu_line(s, "Mute: on");
        s.click(x, y);
        EXPECT_EQ(mute_shown(s), (Shown{"Mute: off", false}));
        // The page kept "off"; M alone has to keep "on".
        s.key("m");
        EXPECT_EQ(mute_shown(s), (Shown{"Mute: on", true}));
    }
    Session s(display, {"--scene", "dirt_and_emeralds"}, data);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_TRUE(s.state()["window"]["muted"].get<bool>());
    EXPECT_EQ(mute_shown(s), (Shown{"Mute: on", true}));
}

// The EDIT button opens the editor; a drag with the right button held
// paints the palette's item (at first the empty cell) into the cells under
// the pointer, and only those.
TEST(Window, EditOpensTheEditorAndARightDragPaintsTheCellsUnderThePointer) {
    Display display(1600, 1200);
    Session s(display, {"--scene", "dirt_and_emeralds"});
    ASSERT_TRUE(s.ok()) << s.error();
    nlohmann::json st = s.state();
    std::optional<std::array<double, 4>> edit;
    for (const auto& c : st["game"]["clickable"])
        if (c["kind"] == "o_edit") edit = c["area"].get<std::array<double, 4>>();
    ASSERT_TRUE(edit);
    auto [x, y] = s.window_point((*edit)[0] + (*edit)[2] / 2, (*edit)[1] + (*edit)[3] / 2);
    s.click(x, y);
    ASSERT_TRUE(s.state()["game"]["editing"].get<bool>());
    // Row 10 of the level is earth but for an emerald in column 5; paint
    // columns 3 to 6. The cursor paints the cell whose corner is nearest to
    // it, so the pointer goes a few pixels into each cell from its corner.
    std::tie(x, y) = s.window_point(3 * 32 + 4, 10 * 32 + 4);
    s.glide(x, y);
    s.press(3);
    std::tie(x, y) = s.window_point(6 * 32 + 4, 10 * 32 + 4);
    s.glide(x, y);
    s.release(3);
    const auto painted = [](const nlohmann::json& grid) {
        for (int col = 1; col <= 8; ++col) {
            const std::string want = col >= 3 && col <= 6 ? "o_empty" : "o_dirt";
            if (col == 5 && want != "o_empty") continue;
            EXPECT_EQ(grid[10][col], want) << "column " << col;
            EXPECT_EQ(grid[9][col] == "o_empty", col == 9) << "row 9 column " << col;  // the row above is untouched
        }
    };
    painted(s.state()["game"]["grid"]);
    // Stepping to another scene with the painting unsaved asks first, and
    // a reflexive Enter takes the safe answer: the edits stay.
    s.key("Page_Up");
    st = s.state();
    EXPECT_EQ(st["window"]["modal"], "The edited level has not been saved. Leave it anyway?");
    s.key("Return");
    st = s.state();
    ASSERT_TRUE(st["window"]["modal"].is_null());
    EXPECT_EQ(st["game"]["scene"], "dirt_and_emeralds");
    EXPECT_TRUE(st["game"]["editing"].get<bool>());
    painted(st["game"]["grid"]);
}

// The area of the first clickable object of a kind, or nothing.
std::optional<std::array<double, 4>> clickable(const nlohmann::json& st, const std::string& kind) {
    for (const auto& c : st["game"]["clickable"])
        if (c["kind"] == kind) return c["area"].get<std::array<double, 4>>();
    return std::nullopt;
}

// A window the player has sized keeps its size, scenes of other sizes
// included, and the picture stays centred in it at the largest whole
// factor it holds; there the win button finishes the level, and the run
// of a click on it is not kept (R over its tile says so).
TEST(Window, AWindowThePlayerSizedKeepsItsSizeAndItsPictureCentred) {
    Display display(1600, 1200);
    Session s(display, {});
    ASSERT_TRUE(s.ok()) << s.error();
    ASSERT_EQ(s.picture().w, 1280);
    s.resize(1000, 800);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_TRUE(s.state()["window"]["player_sized"].get<bool>());
    Rect p = s.picture();
    EXPECT_EQ(p, (Rect{180, 140, 640, 520}));
    auto [x, y] = s.window_point(64 + 28, 52 + 28);
    s.click(x, y);
    nlohmann::json st = s.state();
    ASSERT_EQ(st["game"]["scene"], "dirt_and_emeralds");
    EXPECT_EQ(s.window(), (Rect{s.window().x, s.window().y, 1000, 800}));
    p = s.picture();
    EXPECT_EQ(p.w, 512);
    expect_centred(s, p);

    const auto win = clickable(st, "o_win_level");
    ASSERT_TRUE(win);
    std::tie(x, y) = s.window_point((*win)[0] + (*win)[2] / 2, (*win)[1] + (*win)[3] / 2);
    s.click(x, y);
    st = s.state();
    ASSERT_EQ(st["game"]["scene"], "Overworld1");
    EXPECT_EQ(st["game"]["globals"]["level_stars_total"], 1);
    EXPECT_FALSE(std::filesystem::exists(s.data_dir() / "dirt_and_emeralds.star1.input"));
    std::tie(x, y) = s.window_point(64 + 28, 52 + 28);
    s.move(x, y);
    s.key("r");
    EXPECT_EQ(s.state()["window"]["modal"], "No finished run of this level has been kept yet.");
}

// A click on the player drops a lit stick where it stands, at 2x: the
// player of dynamite_usage walks right onto the first of a row of sticks.
TEST(Window, AClickOnThePlayerDropsDynamite) {
    Display display(1600, 1200);
    Session s(display, {"--scene", "dynamite_usage"});
    ASSERT_TRUE(s.ok()) << s.error();
    s.key_down("Right");
    nlohmann::json st;
    for (int i = 0; i < 100; ++i) {
        st = s.state();
        if (!s.ok() || st["game"]["globals"]["player_dynamite"].get<int>() >= 1) break;
    }
    s.key_up("Right");
    ASSERT_GE(st["game"]["globals"]["player_dynamite"].get<int>(), 1);
    // The player takes the step it still meant, then stands.
    const int tick = s.state()["game"]["tick"].get<int>();
    for (int i = 0; i < 200 && s.ok() && st["game"]["tick"].get<int>() < tick + 2; ++i) st = s.state();
    ASSERT_GE(st["game"]["tick"].get<int>(), tick + 2);
    int col = -1, row = -1;
    for (std::size_t r = 0; r < st["game"]["grid"].size(); ++r)
        for (std::size_t c = 0; c < st["game"]["grid"][r].size(); ++c)
            if (st["game"]["grid"][r][c] == "o_player") std::tie(col, row) = std::pair{static_cast<int>(c), static_cast<int>(r)};
    ASSERT_GE(col, 0);
    const int held = st["game"]["globals"]["player_dynamite"].get<int>();
    const auto [x, y] = s.window_point(col * 32 + 16, row * 32 + 16);
    s.click(x, y);
    st = s.state();
    EXPECT_EQ(st["game"]["globals"]["player_dynamite"].get<int>(), held - 1);
    bool lit = false;
    for (const auto& o : st["game"]["objects"]) lit = lit || (o["kind"] == "o_dynamite_lit" && o["x"] == col * 32 && o["y"] == row * 32);
    EXPECT_TRUE(lit) << "no lit stick where the player stands";
}

// A scene of another size gets a window that holds it: the creatures demo,
// 1280 x 520 with its bar, at its own size on a screen that has room for it
// once, and shrunk to fit (centred) on one that has not.
TEST(Window, ASceneOfAnotherSizeGetsAWindowThatHoldsIt) {
    {
        Display display(1920, 1200);
        Session s(display, {"--scene", "creatures_demo"});
        ASSERT_TRUE(s.ok()) << s.error();
        EXPECT_EQ(s.window().w, 1280);
        EXPECT_EQ(s.window().h, 520);
        EXPECT_EQ(s.picture(), (Rect{0, 0, 1280, 520}));
    }
    {
        Display display(1024, 768);
        Session s(display, {"--scene", "creatures_demo"});
        ASSERT_TRUE(s.ok()) << s.error();
        const Rect w = s.window(), p = s.picture();
        EXPECT_LE(w.w, 1024);
        EXPECT_LT(p.w, 1280);
        EXPECT_NEAR(static_cast<double>(p.w) / p.h, 1280.0 / 520.0, 0.02);
        expect_centred(s, p);
    }
}

}  // namespace

namespace {

using window_test::Display;
using window_test::Rect;
using window_test::Session;

// A rectangle of the scene (x, y, width, height) in window pixels.
Rect window_rect(Session& s, const nlohmann::json& area) {
    const auto [x0, y0] = s.window_point(area[0].get<double>(), area[1].get<double>());
    const auto [x1, y1] = s.window_point(area[0].get<double>() + area[2].get<double>(),
                                         area[1].get<double>() + area[3].get<double>());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The strip of a message box between its golden frame and its text, in
// window pixels, at this factor of the picture; nothing when no box shows.
std::optional<Rect> message_box_strip(const Session& s, int factor) {
    Rect size;
    const std::vector<std::uint32_t> shown = s.pixels(&size);
    int left = size.w, top = size.h, right = -1;
    for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x)
            if (shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.w) + static_cast<std::size_t>(x)] == 0xffd250) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
            }
    if (right <= left) return std::nullopt;
    return Rect{left + 6 * factor, top + 6 * factor, right - left - 12 * factor, 16 * factor};
}

int pixels_not(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p != colour; }));
}

// Whatever lies under a box never shows through it, at 1x and 2x, on the
// first level map, where snow falls: the message box of a damaged progress
// file is one colour between its frame and its text, and the quit question
// (Escape) looks the same opened before the snow has come down to it and
// opened again once snow lies under it. The question opens on "Stay", so a
// reflexive Enter stays; a message box told once snow has fallen (R over a
// tile with no kept run) hides the map as well.
TEST(Window, NothingOfTheMapShowsThroughABox) {
    for (const Scale& c : {scales[0], scales[1]}) {
        SCOPED_TRACE(c.what);
        Display display(c.screen_w, c.screen_h);
        const std::filesystem::path data = fixture::scratch_dir(std::string("box_") + c.what);
        std::ofstream(data / "Overworld1.lvlmap") << "not a progress file";
        Session s(display, {}, data);
        ASSERT_TRUE(s.ok()) << s.error();
        ASSERT_TRUE(s.state()["window"]["modal"].is_string());

        // The message box's golden frame; inside it, above the text, lies
        // nothing but the box's own colour.
        const std::optional<Rect> strip = message_box_strip(s, c.factor);
        ASSERT_TRUE(strip) << "no message box";
        EXPECT_EQ(pixels_not(s.pixels_in(*strip), 0x1e1828), 0) << "pixels of another colour in the message box";

        // Dismissed, the map runs; the pointer rests on the bar.
        s.key("Return");
        ASSERT_TRUE(s.state()["window"]["modal"].is_null());
        const auto [bar_x, bar_y] = s.window_point(4, -36);
        s.move(bar_x, bar_y);
        s.key("Escape");
        nlohmann::json st = s.state();
        ASSERT_EQ(st["game"]["menu"]["page"], "quit");
        EXPECT_EQ(st["game"]["menu"]["lines"][st["game"]["menu"]["choice"].get<std::size_t>()]["text"], "Stay");
        const Rect box = window_rect(s, st["game"]["menu"]["area"]);
        const std::vector<std::uint32_t> before = s.pixels_in(box);
        s.key("Escape");
        // Snow falls from the top; wait until a flake (a white square, six
        // scene pixels a side) is where the box stands.
        const auto flake_under_box = [&] {
            const std::vector<std::uint32_t> under = s.pixels_in(box);
            if (under.size() != static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h)) return false;
            const auto white = [&](int x, int y) {
                return under[static_cast<std::size_t>(y) * static_cast<std::size_t>(box.w) + static_cast<std::size_t>(x)] == 0xffffffu;
            };
            const int side = 5 * c.factor;
            for (int y = 0; y + side <= box.h; ++y)
                for (int x = 0; x + side <= box.w; ++x) {
                    bool all = true;
                    for (int dy = 0; dy < side && all; ++dy)
                        for (int dx = 0; dx < side && all; ++dx) all = white(x + dx, y + dy);
                    if (all) return true;
                }
            return false;
        };
        bool snow = false;
        for (int i = 0; i < 300 && !snow; ++i) {
            snow = flake_under_box();
            if (!snow) Session::pause_ms(200);
        }
        ASSERT_TRUE(snow) << "no snow came down to the box";
        s.key("Escape");
        ASSERT_EQ(s.state()["game"]["menu"]["page"], "quit");
        const std::vector<std::uint32_t> after = s.pixels_in(box);
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
        EXPECT_EQ(changed, 0) << "pixels of the quit question changed with the snow under it";

        s.key("Return");
        st = s.state();
        EXPECT_EQ(st["game"]["menu"]["page"], "closed") << "Enter on the quit question did not stay";
        ASSERT_EQ(s.wait_exit(0), std::nullopt) << "Enter on the quit question quit";
        const auto [tile_x, tile_y] = s.window_point(64 + 28, 52 + 28);
        s.move(tile_x, tile_y);
        Rect size;
        const std::vector<std::uint32_t> map_shown = s.pixels(&size);
        s.key("r");
        ASSERT_EQ(s.state()["window"]["modal"], "No finished run of this level has been kept yet.");
        const std::optional<Rect> told = message_box_strip(s, c.factor);
        ASSERT_TRUE(told) << "no message box";
        int map_under = 0;  // the box hides something
        for (int y = told->y; y < told->y + told->h; ++y)
            for (int x = told->x; x < told->x + told->w; ++x)
                map_under += map_shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.w) + static_cast<std::size_t>(x)] != 0x1e1828;
        EXPECT_GT(map_under, 0);
        EXPECT_EQ(pixels_not(s.pixels_in(*told), 0x1e1828), 0) << "pixels of another colour in the message box over the snow";
        s.key("Return");
        EXPECT_TRUE(s.state()["window"]["modal"].is_null());
    }
}

}  // namespace
