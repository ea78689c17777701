// A drawn fixture cave against its stored picture, within a small tolerance:
// a broken sheet, a shifted bar or a picture drawn in the wrong place shows
// here. After a deliberate change of the artwork, run the test once with
// GLEAMHOLLOW_UPDATE_SCREENSHOTS=1 to store the new picture, and look at it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_owned.h"
#include "player/caves.h"

namespace {

namespace fs = std::filesystem;

TEST(Screenshot, AFixtureCaveLooksAsStored) {
    fixture::Scene s(caves::scene({"##########", "#P.*DRS  #", "#O n B W:#", "#1 4 5 EX#", "#< { A a=#",
                                   "##########"},
                                  "set emeraldscore 4\nset emeraldscore_hard 9\nset level_time 120\n"));
    s->scenes[1].name = "dirt_and_emeralds";  // shown as a level
    // At rest as placed: the fly-in is over and no creature has walked yet,
    // so the picture shows the look and not the creatures' rules.
    caves::settle(s);
    const int bar = engine::head_up_bar_height;
    platform::OffscreenRenderer shot(s->scene_width(), s->scene_height() + bar, s->pictures, "/nonexistent");
    shot.canvas().set_bar_height(bar);
    s->render(shot.canvas());

    const fs::path stored = fs::path(GLEAMHOLLOW_SOURCE_DIR) / "tests" / "data" / "fixture_cave.png";
    if (const char* update = std::getenv("GLEAMHOLLOW_UPDATE_SCREENSHOTS"); update && *update == '1') {
        std::string why;
        ASSERT_TRUE(shot.save_png(stored, why)) << why;
    }
    platform::SdlOwned<SDL_Surface> loaded(IMG_Load(stored.string().c_str()));
    ASSERT_TRUE(loaded) << "cannot read " << stored << ": " << IMG_GetError();
    platform::SdlOwned<SDL_Surface> expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->w, shot.width());
    ASSERT_EQ(expected->h, shot.height());
    int differing = 0;
    for (int y = 0; y < expected->h; ++y)
        for (int x = 0; x < expected->w; ++x) {
            Uint32 value = 0;
            std::memcpy(&value, static_cast<const Uint8*>(expected->pixels) + y * expected->pitch + x * 4, 4);
            engine::Colour want;
            SDL_GetRGBA(value, expected->format, &want.r, &want.g, &want.b, &want.a);
            const engine::Colour got = shot.pixel(x, y);
            if (std::abs(want.r - got.r) > 12 || std::abs(want.g - got.g) > 12 || std::abs(want.b - got.b) > 12)
                ++differing;
        }
    // Room for a renderer's rounding at the edges of scaled pictures; one
    // sprite redrawn is already more.
    EXPECT_LE(differing, expected->w * expected->h / 2000) << "pixels unlike the stored picture";
}

}  // namespace
