// Drawing through the SDL canvas into an off-screen image and reading the
// pixels back: placeholders, image strips, rotation, texts and shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/pictures.h"
#include "platform/sdl/offscreen.h"

namespace {

namespace fs = std::filesystem;
using engine::Colour;

// Taken from the canvas itself, so the checks for untouched pixels follow along if its background
// colour is ever changed.
constexpr Colour background = platform::SdlCanvas::background;
constexpr Colour red{220, 30, 30, 255};
constexpr Colour green{30, 200, 60, 255};
constexpr Colour blue{30, 40, 230, 255};

// Each test has its own empty assets folder (tests run in parallel processes).
class OffscreenCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps tests of this fixture apart, the process id keeps apart two runs
        // of the same test at the same time.
        assets = fs::temp_directory_path() /
                 ("gleamhollow-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        // Process ids come round again, so a folder left by a run that was killed could still hold
        // pictures that this test would then load.
        fs::remove_all(assets);
        fs::create_directories(assets / "pictures");
    }
    void TearDown() override {
        // The overload with an error code does not throw: a folder that cannot be removed leaves
        // the test's result as it was.
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
    fs::path assets;
};

// Compares each channel by itself, alpha included, so that rounding in blending does not matter. A
// difference of exactly the tolerance still counts as near.
bool near(Colour a, Colour b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Pixels in [x0, x1) x [y0, y1) that differ from the colour beneath.
int ink(platform::OffscreenRenderer& r, int x0, int y0, int x1, int y1, Colour beneath = background) {
    // The tolerance here is 8, wider than near()'s usual 3, so only pixels that clearly stand out
    // from the colour beneath are counted. The upper bounds are left out: x from 0 to 10 looks at
    // columns 0 to 9.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!near(r.pixel(x, y), beneath, 8)) ++count;
    return count;
}

// Draws a strip of coloured 8 x 8 frames and saves it as pictures/NAME.png.
void write_strip(const fs::path& assets, const std::string& name, std::initializer_list<Colour> frames) {
    // The strip is made of plain rectangles, so the renderer needs no pictures of its own. Two
    // colours give an image of 16 x 8, the second frame starting at x = 8.
    engine::Pictures none;
    platform::OffscreenRenderer r(8 * static_cast<int>(frames.size()), 8, none, assets);
    r.canvas().begin_frame(r.width(), r.height());
    int x = 0;
    for (Colour c : frames) {
        r.canvas().rect(static_cast<float>(x), 0, 8, 8, c, true);
        x += 8;
    }
    std::string error;
    // An ASSERT leaves only the function it stands in, which must return void. If saving fails,
    // the calling test is marked as failed but still runs on.
    ASSERT_TRUE(r.save_png(assets / "pictures" / (name + ".png"), error)) << error;
}

TEST_F(OffscreenCanvas, PlaceholderTextAndRectLandWhereDrawn) {
    engine::Pictures pictures;
    // The assets folder holds no earth.png, so the tile is drawn as a placeholder from the colour
    // and label given here.
    pictures.add({"earth", 32, 32, 1, {150, 100, 40, 255}, "E"});
    platform::OffscreenRenderer r(160, 120, pictures, assets);
    auto& c = r.canvas();
    c.begin_frame(160, 120);
    engine::PictureDraw p;
    p.name = "earth";
    p.x = 10;
    p.y = 10;
    c.picture(p);
    c.rect(100, 10, 20, 20, red, true);
    engine::TextDraw t;
    t.text = "Hollow";
    t.x = 10;
    t.y = 80;
    c.text(t);

    EXPECT_TRUE(near(r.pixel(14, 14), {150, 100, 40, 255}));  // inside the tile, clear of its label
    // The outline is the fill at three fifths: 150, 100, 40 becomes 90, 60, 24. The tile is 32
    // wide from x = 10, so its last column is 41 and 42 is already background.
    EXPECT_TRUE(near(r.pixel(10, 10), {90, 60, 24, 255}));    // the darker outline
    EXPECT_TRUE(near(r.pixel(41, 25), {90, 60, 24, 255}));
    EXPECT_TRUE(near(r.pixel(42, 25), background));           // just right of the tile
    EXPECT_GT(ink(r, 18, 18, 34, 34, {150, 100, 40, 255}), 5);  // the label in the middle
    EXPECT_TRUE(near(r.pixel(110, 20), red));
    EXPECT_TRUE(near(r.pixel(121, 20), background));
    EXPECT_GT(ink(r, 10, 80, 90, 105), 40);                    // the text's glyphs
    EXPECT_EQ(ink(r, 0, 80, 10, 105), 0);                      // nothing left of it
    EXPECT_TRUE(near(r.pixel(150, 110), background));
}

TEST_F(OffscreenCanvas, UnknownPictureIsAMagentaSquare) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(80, 80, pictures, assets);
    r.canvas().begin_frame(80, 80);
    engine::PictureDraw p;
    p.name = "no-such-picture";
    p.x = 20;
    p.y = 20;
    r.canvas().picture(p);
    r.canvas().picture(p);  // reported once, drawn every time
    // The square is 32 x 32 although no size is registered for the name: from 20 it reaches to 51,
    // and 52 is clear.
    EXPECT_TRUE(near(r.pixel(20, 20), {255, 0, 255, 255}));
    EXPECT_TRUE(near(r.pixel(51, 51), {255, 0, 255, 255}));
    EXPECT_TRUE(near(r.pixel(52, 52), background));
}

TEST_F(OffscreenCanvas, ImageStripFramesScaleAndBlend) {
    write_strip(assets, "gem", {red, blue});
    engine::Pictures pictures;
    // The black placeholder colour is unlike both frames, so red or blue pixels below can only
    // have come from the saved strip.
    pictures.add({"gem", 8, 8, 2, {0, 0, 0, 255}, "G"});
    platform::OffscreenRenderer r(64, 32, pictures, assets);
    auto& c = r.canvas();
    c.begin_frame(64, 32);
    engine::PictureDraw p;
    p.name = "gem";
    p.image = 1;
    p.xscale = p.yscale = 2;
    c.picture(p);  // 16 x 16 at (0, 0), blue
    p.image = 2;   // wraps round to the first frame
    p.x = 20;
    c.picture(p);
    p.image = 0;
    p.x = 40;
    p.xscale = p.yscale = 1;
    // The blend multiplies each channel as a share of 255: red's 220 x 128 / 255 is about 110,
    // while 30 x 255 / 255 stays 30.
    p.blend = {128, 255, 255, 255};
    c.picture(p);

    EXPECT_TRUE(near(r.pixel(15, 15), blue));
    EXPECT_TRUE(near(r.pixel(16, 16), background));
    EXPECT_TRUE(near(r.pixel(25, 5), red));
    EXPECT_TRUE(near(r.pixel(44, 4), {111, 30, 30, 255}, 4));  // red with its red halved
}

TEST_F(OffscreenCanvas, RotationIsCounterclockwiseAboutTheCentre) {
    write_strip(assets, "half", {red, green});
    engine::Pictures pictures;
    // The file holds two squares of 8 x 8, but it is registered as a single frame 16 wide, so both
    // colours turn together as one picture.
    pictures.add({"half", 16, 8, 1, {0, 0, 0, 255}, ""});  // red left, green right
    platform::OffscreenRenderer r(48, 48, pictures, assets);
    r.canvas().begin_frame(48, 48);
    engine::PictureDraw p;
    p.name = "half";
    p.x = 16;
    p.y = 20;
    p.rotation = 90;
    r.canvas().picture(p);
    // Turned a quarter counterclockwise about (24, 24): the right half is on top.
    EXPECT_TRUE(near(r.pixel(24, 18), green));
    EXPECT_TRUE(near(r.pixel(24, 29), red));
    // Unturned, the picture covers x 16 to 31 and would include this pixel. Turned, it is 8 wide
    // and 16 high, covering x 20 to 27 and y 16 to 31.
    EXPECT_TRUE(near(r.pixel(18, 24), background));
}

TEST_F(OffscreenCanvas, TextAlignsToItsAnchor) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(200, 100, pictures, assets);
    r.canvas().begin_frame(200, 100);
    engine::TextDraw t;
    t.text = "MMM";
    t.font = 2;
    t.x = 120;
    t.y = 60;
    t.halign = engine::HAlign::right;
    t.valign = engine::VAlign::bottom;
    r.canvas().text(t);
    EXPECT_GT(ink(r, 60, 20, 120, 60), 100);
    // The anchor's own column, 120, and below its own row, 60, must be blank too: right and bottom
    // alignment end the text just before the anchor.
    EXPECT_EQ(ink(r, 120, 0, 200, 100), 0);  // nothing right of the anchor
    EXPECT_EQ(ink(r, 0, 60, 200, 100), 0);   // nor below it
}

TEST_F(OffscreenCanvas, OutlinesLeaveTheirInsideEmpty) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(100, 100, pictures, assets);
    auto& c = r.canvas();
    c.begin_frame(100, 100);
    c.rect(10, 10, 30, 30, green, false);
    c.circle(70, 70, 15, blue);
    EXPECT_TRUE(near(r.pixel(10, 25), green));
    EXPECT_TRUE(near(r.pixel(25, 25), background));
    EXPECT_TRUE(near(r.pixel(70, 70), background));
    // The circle spans 55 to 85 both ways, so the box takes in all of it with a little room. As
    // the centre is empty, the pixels counted are the ring's.
    EXPECT_GT(ink(r, 53, 53, 88, 88), 60);
}

TEST_F(OffscreenCanvas, ArrowHeadSitsAtTheEndPoint) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(100, 60, pictures, assets);
    r.canvas().begin_frame(100, 60);
    r.canvas().arrow(10, 30, 80, 30, 10, red);
    EXPECT_TRUE(near(r.pixel(40, 30), red));
    // The boxes for the two strokes leave out rows 29 to 31, so that the shaft along y = 30 is not
    // counted as part of the head.
    EXPECT_GT(ink(r, 68, 22, 80, 29), 3);  // the upper stroke, back from the tip
    EXPECT_GT(ink(r, 68, 32, 80, 39), 3);  // the lower one
    EXPECT_EQ(ink(r, 10, 0, 60, 28), 0);   // no head at the start
}

TEST_F(OffscreenCanvas, TextCacheStaysBounded) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(100, 30, pictures, assets);
    engine::TextDraw t;
    // The count of different texts has to be above text_cache_limit, or nothing would be dropped
    // and the "0" drawn below would still be cached.
    for (int i = 0; i < 700; ++i) {
        const std::string score = std::to_string(i);
        t.text = score;
        r.canvas().text(t);
    }
    EXPECT_EQ(r.canvas().cached_texts(), platform::SdlCanvas::text_cache_limit);
    const std::size_t rendered = r.canvas().texts_rendered();
    t.text = "699";  // the latest stays
    r.canvas().text(t);
    // texts_rendered() counts the texts made anew, so an unchanged number means the draw was
    // served from the cache.
    EXPECT_EQ(r.canvas().texts_rendered(), rendered);
    t.text = "0";  // the least recently drawn went first
    r.canvas().text(t);
    EXPECT_EQ(r.canvas().texts_rendered(), rendered + 1);
    // Drawing "0" again had to push out another text, so the cache stays at its limit.
    EXPECT_EQ(r.canvas().cached_texts(), platform::SdlCanvas::text_cache_limit);
}

TEST_F(OffscreenCanvas, TextTexturesAreReusedUntilTheTextChanges) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(100, 60, pictures, assets);
    struct Case {
        const char* what;
        int font;
        const char* text;
        engine::HAlign halign;
        std::size_t rendered_after;
    };
    // The rows share one renderer and the counts add up, so their order matters. Alignment only
    // moves a single line, whose texture can be reused, but it shifts two lines against each
    // other, which needs a new one. That is why the count goes from 4 to 5 for "a\nb" and stays at
    // 1 for "Gems 3".
    const Case cases[] = {
        {"first draw", 0, "Gems 3", engine::HAlign::left, 1},
        {"same text again", 0, "Gems 3", engine::HAlign::left, 1},
        {"one line placed otherwise", 0, "Gems 3", engine::HAlign::right, 1},
        {"changed text", 0, "Gems 4", engine::HAlign::left, 2},
        {"other font", 1, "Gems 4", engine::HAlign::left, 3},
        {"two lines", 0, "a\nb", engine::HAlign::left, 4},
        {"two lines aligned otherwise", 0, "a\nb", engine::HAlign::centre, 5},
        {"earlier text, still cached", 0, "Gems 3", engine::HAlign::left, 5},
    };
    for (const Case& c : cases) {
        engine::TextDraw t;
        t.font = c.font;
        t.text = c.text;
        t.halign = c.halign;
        r.canvas().text(t);
        EXPECT_EQ(r.canvas().texts_rendered(), c.rendered_after) << c.what;
    }
}

TEST_F(OffscreenCanvas, MissingFontLeavesTextBlankButDrawsTheRest) {
    engine::Pictures pictures;
    pictures.add({"rock", 32, 32, 1, {120, 120, 130, 255}, "R"});
    // The last argument is the folder to take fonts from, here one that was never created.
    platform::OffscreenRenderer r(100, 60, pictures, assets, assets / "no-fonts-here");
    r.canvas().begin_frame(100, 60);
    engine::TextDraw t;
    t.text = "Hello";
    // Starting at 50 keeps the text's place clear of the rock, which covers x 0 to 31, so the two
    // can be checked apart.
    t.x = 50;
    r.canvas().text(t);
    engine::PictureDraw p;
    p.name = "rock";
    r.canvas().picture(p);
    EXPECT_EQ(ink(r, 45, 0, 100, 60), 0);
    // The box runs from 1 to 30 to leave out the darker outline at 0 and 31, which would count as
    // ink.
    EXPECT_EQ(ink(r, 1, 1, 31, 31, {120, 120, 130, 255}), 0);  // the label is blank too
}

TEST_F(OffscreenCanvas, SavesAPngOfItsSize) {
    engine::Pictures pictures;
    platform::OffscreenRenderer r(70, 45, pictures, assets);
    r.canvas().begin_frame(70, 45);
    std::string error;
    const fs::path file = assets / "shot.png";
    ASSERT_TRUE(r.save_png(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and name of 4 bytes
    // each, so the width is at byte 16 and the height at 20, both with the highest byte first. The
    // bytes are unsigned so that none turns negative when shifted.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // The stream also fails when the file has fewer than 24 bytes, so the checks below never look
    // at the zeros the array began with.
    ASSERT_TRUE(in);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 70);  // IHDR width
    EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 45);  // and height

    // Saving does not create folders: it returns false, and the message names the path.
    EXPECT_FALSE(r.save_png(assets / "missing-folder" / "shot.png", error));
    EXPECT_NE(error.find("missing-folder"), std::string::npos);
}

}  // namespace
