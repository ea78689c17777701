// The game's own message box, drawn off screen over a scene: the scene is
// dimmed, the panel stands in the middle and carries the message.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/message_box.h"
#include "engine/pictures.h"
#include "platform/sdl/offscreen.h"
#include "support/fixture.h"

namespace {

TEST(MessageBox, IsDrawnOverTheSceneWithItsText) {
    engine::Pictures pictures;
    const auto assets = fixture::scratch_dir("message_box_assets");
    platform::OffscreenRenderer r(320, 240, pictures, assets);
    engine::Canvas& c = r.canvas();
    c.begin_frame(320, 240);
    c.rect(0, 0, 320, 240, engine::Colour{200, 200, 200, 255}, true);
    engine::draw_message_box(c, 320, 240, "Savegame File is Corrupted!");
    c.end_frame();
    const engine::Colour corner = r.pixel(2, 2);
    EXPECT_LT(corner.r, 120);  // dimmed
    EXPECT_GT(corner.r, 40);   // but still showing the scene
    // The panel's middle row holds the message: light ink on the dark panel.
    int light = 0;
    for (int x = 40; x < 280; ++x) light += r.pixel(x, 120 - 48 + 38).r > 180 ? 1 : 0;
    EXPECT_GT(light, 20);
    const engine::Colour inside = r.pixel(162, 120 + 10);
    EXPECT_LT(inside.r, 60);
}

}  // namespace
