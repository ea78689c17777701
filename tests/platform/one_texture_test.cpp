// The window's canvas draws the artwork and most texts from one texture, and
// clears straight to the background when the scene fills the window. Both
// are only worth having if nothing on screen changes: here frames of the
// level maps and of levels are drawn through the window's renderer (OpenGL on
// a virtual display) both ways and compared pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/runner.h"
#include "session/game.h"
#include "engine/draw_list.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_owned.h"
#include "platform/sdl/shelf_space.h"
#include "support/virtual_display.h"

namespace {

using platform::SdlOwned;

// A hidden window with the renderer the game's window gets, showing a scene
// with the head-up bar above it at a whole scale.
struct Window {
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> renderer;
    int width = 0, height = 0;

    Window(int w, int h) : width(w), height(h) {
        window.reset(SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    bool accelerated() const {
        SDL_RendererInfo info;
        return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    }
    // The whole back buffer as drawn so far.
    std::vector<std::uint32_t> pixels() {
        SDL_RenderSetViewport(renderer.get(), nullptr);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4);
        return out;
    }
};

// One display for the tests of this file run in one process. SDL's video
// stays up to the end of the process: shutting it down unloads the GL
// driver, and the sanitizer build would report what the driver never frees
// as leaks of unknown code.
class OneTexture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display = new fixture::VirtualDisplay(); }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(display->ok()) << display->why();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static fixture::VirtualDisplay* display;
};
fixture::VirtualDisplay* OneTexture::display = nullptr;

// Where two pictures differ, for the failure message.
std::string first_difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (count++ == 0) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "first at (%d, %d): %08x against %08x", static_cast<int>(i) % width,
                          static_cast<int>(i) / width, a[i], b[i]);
            first = buf;
        }
    }
    return std::to_string(count) + " pixels differ, " + first;
}

std::unique_ptr<game::Game> game_in(const std::string& scene) {
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.data_dir = ::testing::TempDir();
    app::Setup setup = app::set_up_game(options);
    EXPECT_EQ(setup.error, "");
    if (setup.game) setup.game->start(0);
    return std::move(setup.game);
}

// Frames of the level maps (snow, swaying glyphs, tiles with their numbers)
// and of busy levels, at the window's first size and at twice it.
TEST_F(OneTexture, FramesLookTheSameAsWithATextureForEachText) {
    const int bar = engine::head_up_bar_height;
    for (const char* scene : {"Overworld1", "Overworld2", "mechanisms_demo", "creatures_demo"}) {
        std::size_t texts_from_one = 0;
        std::unique_ptr<game::Game> g = game_in(scene);
        ASSERT_TRUE(g);
        for (int frame = 0; frame < 60; ++frame) g->run_unseen_frame({});  // into the scene
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(scene) + " at scale " + std::to_string(scale));
            Window w(g->scene_width() * scale, (g->scene_height() + bar) * scale);
            ASSERT_TRUE(w.accelerated()) << "no accelerated renderer on the virtual display: " << SDL_GetError();
            SDL_RenderSetLogicalSize(w.renderer.get(), g->scene_width(), g->scene_height() + bar);
            SDL_RenderSetIntegerScale(w.renderer.get(), SDL_TRUE);
            platform::SdlCanvas each(w.renderer.get(), g->pictures, "/nonexistent");
            platform::SdlCanvas one(w.renderer.get(), g->pictures, "/nonexistent");
            each.set_bar_height(bar);
            one.set_bar_height(bar);
            one.set_one_texture(true);
            engine::DrawList frame;
            frame.set_bar_height(bar);
            for (int f = 0; f < 24; ++f) {
                frame.clear();
                g->run_frame({}, frame);
                if (f % 3 != 0) continue;
                frame.replay(each);
                const std::vector<std::uint32_t> want = w.pixels();
                frame.replay(one);
                const std::vector<std::uint32_t> got = w.pixels();
                ASSERT_TRUE(want == got) << "frame " << f << ": " << first_difference(want, got, w.width);
            }
            texts_from_one += one.texts_in_one_texture();
        }
        // At the first size every text of these scenes lies half a pixel off
        // the grid; at twice it they all lie on it.
        EXPECT_GT(texts_from_one, 0u) << scene << ": no text was drawn from the one texture";
    }
}

// More texts than the one texture holds: once it is full they all go and
// are made anew, and a text drawn after that is still the right one.
TEST_F(OneTexture, TextsThatOverflowItAreMadeAnew) {
    engine::Pictures pictures;
    Window w(640, 480);
    ASSERT_TRUE(w.accelerated()) << SDL_GetError();
    platform::SdlCanvas each(w.renderer.get(), pictures, "/nonexistent");
    platform::SdlCanvas one(w.renderer.get(), pictures, "/nonexistent");
    one.set_one_texture(true);
    engine::DrawList frame;
    std::size_t most = 0;
    for (int round = 0; round < 12; ++round) {
        frame.clear();
        frame.begin_frame(640, 480);
        for (int i = 0; i < 400; ++i) {
            engine::TextDraw t;
            const std::string text = "line " + std::to_string(round * 400 + i) + " of many";
            t.text = text;
            t.font = i % 3;
            t.x = static_cast<float>((i % 5) * 128);
            t.y = static_cast<float>((i / 5) * 6 % 460);
            frame.text(t);
        }
        frame.end_frame();
        frame.replay(each);
        const std::vector<std::uint32_t> want = w.pixels();
        frame.replay(one);
        const std::vector<std::uint32_t> got = w.pixels();
        ASSERT_TRUE(want == got) << "round " << round << ": " << first_difference(want, got, w.width);
        most = std::max(most, one.texts_in_one_texture());
        if (round > 0 && one.texts_in_one_texture() < most) return;  // emptied and filled anew, and still right
    }
    FAIL() << "the one texture never filled up (it held " << most << " texts)";
}

// Clearing to the background when the scene fills the window, against a
// window one pixel wider, which keeps a black column at its right edge and is
// drawn by clearing to black and filling the scene and its bar.
TEST_F(OneTexture, ClearingToTheBackgroundShowsWhatFillingDid) {
    std::unique_ptr<game::Game> g = game_in("Overworld1");
    ASSERT_TRUE(g);
    for (int frame = 0; frame < 60; ++frame) g->run_unseen_frame({});
    const int bar = engine::head_up_bar_height, w = g->scene_width(), h = g->scene_height() + bar;
    Window exact(w, h), wider(w + 1, h);
    ASSERT_TRUE(exact.accelerated() && wider.accelerated()) << SDL_GetError();
    engine::DrawList frame;
    frame.set_bar_height(bar);
    g->run_frame({}, frame);
    std::vector<std::uint32_t> pictures[2];
    Window* windows[2] = {&exact, &wider};
    for (int i = 0; i < 2; ++i) {
        SDL_RenderSetLogicalSize(windows[i]->renderer.get(), w, h);
        SDL_RenderSetIntegerScale(windows[i]->renderer.get(), SDL_TRUE);
        platform::SdlCanvas canvas(windows[i]->renderer.get(), g->pictures, "/nonexistent");
        canvas.set_bar_height(bar);
        frame.replay(canvas);
        pictures[i] = windows[i]->pixels();
    }
    std::vector<std::uint32_t> cropped;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cropped.push_back(pictures[1][static_cast<std::size_t>(y * (w + 1) + x)]);
    EXPECT_TRUE(pictures[0] == cropped) << first_difference(pictures[0], cropped, w);
    EXPECT_EQ(pictures[1][static_cast<std::size_t>(w)], 0xff000000u) << "the wider window's extra column is black";
}

// The room for texts: spots never overlap, fill shelves left to right, and
// come again after a clear.
TEST(ShelfSpace, HandsOutSpotsThatNeverOverlap) {
    platform::ShelfSpace space(10, 20, 100, 40);
    std::vector<platform::ShelfSpace::Spot> spots;
    const int sizes[][2] = {{30, 10}, {30, 8}, {50, 10}, {30, 12}, {101, 5}, {0, 5}, {20, 30}, {40, 10}};
    for (auto [w, h] : sizes)
        if (auto s = space.place(w, h)) spots.push_back(*s);
    // 101 wide and 0 wide never fit; 20 x 30 no longer fits under two shelves.
    ASSERT_EQ(spots.size(), 5u);
    EXPECT_EQ(spots[0], (platform::ShelfSpace::Spot{10, 20, 30, 10}));
    EXPECT_EQ(spots[1], (platform::ShelfSpace::Spot{40, 20, 30, 8}));  // beside the first: 8 is within its slack
    EXPECT_EQ(spots[2], (platform::ShelfSpace::Spot{10, 30, 50, 10}));  // no room left beside them
    EXPECT_EQ(spots[3], (platform::ShelfSpace::Spot{10, 40, 30, 12}));  // too tall for both shelves
    EXPECT_EQ(spots[4], (platform::ShelfSpace::Spot{70, 20, 40, 10}));  // the last room on the first
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const auto& a = spots[i];
        EXPECT_TRUE(a.x >= 10 && a.y >= 20 && a.x + a.w <= 110 && a.y + a.h <= 60) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const auto& b = spots[j];
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << i << " and " << j;
        }
    }
    space.clear();
    EXPECT_EQ(space.place(100, 40), (platform::ShelfSpace::Spot{10, 20, 100, 40}));
}

}  // namespace
