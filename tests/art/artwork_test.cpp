// The game's artwork: every kind has a picture of its own (no labelled
// stand-in), every picture belongs to a kind, the sheet holds every frame
// where the catalogue says and nowhere else, and pixel maps reject faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "art/atlas.h"
#include "art/gallery.h"
#include "art/image.h"
#include "art/look.h"
#include "core/rule_pictures.h"
#include "session/game.h"
#include "support/fixture.h"
#include "support/source_scan.h"

namespace {

TEST(Artwork, EveryKindThatShowsAPictureHasArtwork) {
    game::Game g;
    int with_picture = 0;
    for (const game::GameKind& k : g.all_kinds()) {
        if (k.picture.empty()) continue;
        ++with_picture;
        const engine::PictureInfo* info = g.pictures.find(k.picture);
        ASSERT_NE(info, nullptr) << k.name;
        EXPECT_TRUE(info->in_sheet) << k.name << " is drawn as a labelled tile";
    }
    // Every grid element kind shows a picture.
    for (const game::GameKind& k : g.all_kinds()) {
        if (!k.element || k.name == "o_levelobject") continue;
        EXPECT_FALSE(k.picture.empty()) << k.name;
    }
    EXPECT_GT(with_picture, 0);
}

// Pictures the rules switch elements to (a magic wall running, lit dynamite
// about to blow) and the session draws (the level map's stars) are drawn in
// the sheet, not as labelled tiles; so is any picture a kind's table or the
// code names in the sources, so that a new one without artwork shows here.
TEST(Artwork, EveryPictureTheCodeNamesIsInTheSheet) {
    game::Game g;
    std::set<std::string> names = fixture::quoted_after("picture =");
    ASSERT_TRUE(names.contains("touch_controller"));  // the scan reads the kinds' tables
    names.insert(game::rule_pictures.begin(), game::rule_pictures.end());
#define GLEAMHOLLOW_SESSION_PICTURE_NAME(member, name) names.insert(name);
    GLEAMHOLLOW_SESSION_PICTURES(GLEAMHOLLOW_SESSION_PICTURE_NAME)
#undef GLEAMHOLLOW_SESSION_PICTURE_NAME
    for (const std::string& n : names) {
        const engine::PictureInfo* info = g.pictures.find(n);
        EXPECT_TRUE(info && info->in_sheet) << n;
    }
}

TEST(Artwork, EveryPictureBelongsToAKindAndHasOneName) {
    game::Game g;
    std::set<std::string> seen;
    for (const art::GalleryPicture& p : art::build_gallery()) {
        EXPECT_TRUE(seen.insert(p.strip.name).second) << p.strip.name << " is drawn twice";
        EXPECT_TRUE(g.kind(p.owner)) << p.strip.name << " of " << p.owner;
    }
}

struct Rect {
    int x, y, w, h;
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Packs, then checks that the strips are disjoint, inside the sheet, and
// hold exactly their frames' pixels.
void expect_sound_packing(const std::vector<art::Strip>& strips, int sheet_width) {
    const art::Packed packed = art::pack(strips, sheet_width);
    ASSERT_EQ(packed.pictures.size(), strips.size());
    const engine::Sheet& sheet = packed.sheet;
    ASSERT_EQ(sheet.pixels.size(), static_cast<std::size_t>(sheet.width * sheet.height));
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const engine::PictureInfo& info = packed.pictures[i];
        EXPECT_EQ(info.name, strips[i].name);
        EXPECT_EQ(info.frames, static_cast<int>(strips[i].frames.size()));
        const Rect r{info.sheet_x, info.sheet_y, info.width * info.frames, info.height};
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= sheet.width && r.y + r.h <= sheet.height) << info.name;
        for (std::size_t j = 0; j < rects.size(); ++j)
            EXPECT_FALSE(r.overlaps(rects[j])) << info.name << " overlaps " << packed.pictures[j].name;
        rects.push_back(r);
        for (int f = 0; f < info.frames; ++f) {
            const art::Image& img = strips[i].frames[static_cast<std::size_t>(f)];
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    const auto at = static_cast<std::size_t>((r.y + y) * sheet.width + r.x + f * info.width + x);
                    ASSERT_EQ(sheet.pixels[at], img.at(x, y)) << info.name << " frame " << f;
                }
        }
    }
}

TEST(Atlas, TheGalleryPacksWithoutOverlap) {
    std::vector<art::Strip> strips;
    for (art::GalleryPicture& p : art::build_gallery()) strips.push_back(std::move(p.strip));
    expect_sound_packing(strips, 1024);
}

TEST(Atlas, StripsOfMixedSizesFillShelvesOfANarrowSheet) {
    auto solid = [](int w, int h, art::Argb c) {
        art::Image img(w, h);
        for (art::Argb& p : img.pixels) p = c;
        return img;
    };
    std::vector<art::Strip> strips = {
        {"a", {solid(8, 8, art::rgb(255, 0, 0)), solid(8, 8, art::rgb(0, 255, 0))}, 0},
        {"b", {solid(20, 12, art::rgb(0, 0, 255))}, 0},
        {"c", {solid(16, 4, art::rgb(9, 9, 9)), solid(16, 4, art::rgb(8, 8, 8))}, 3},
        {"d", {solid(32, 32, art::rgb(1, 2, 3))}, 0},
        {"e", {solid(5, 7, art::rgb(4, 5, 6))}, 0},
    };
    expect_sound_packing(strips, 32);
}

TEST(Atlas, RejectsStripsItCannotLay) {
    const art::Image small(4, 4), other(4, 5), wide(40, 4);
    const std::vector<std::vector<art::Strip>> faulty = {
        {{"no frames", {}, 0}},
        {{"mixed sizes", {small, other}, 0}},
        {{"too wide", {wide}, 0}},
    };
    for (const auto& strips : faulty) EXPECT_THROW(art::pack(strips, 32), std::logic_error) << strips[0].name;
}

TEST(PixelMap, ReadsRowsThroughThePaletteAndRejectsFaults) {
    const art::Palette palette = {{'x', art::rgb(10, 20, 30)}, {'y', art::rgb(40, 50, 60, 128)}};
    const art::Image img = art::from_text("\n\nx.y\n yx\n\n", palette);
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    EXPECT_EQ(img.at(0, 0), art::rgb(10, 20, 30));
    EXPECT_EQ(img.at(1, 0), 0u);
    EXPECT_EQ(img.at(2, 0), art::rgb(40, 50, 60, 128));
    EXPECT_EQ(img.at(0, 1), 0u);
    EXPECT_EQ(img.at(2, 1), art::rgb(10, 20, 30));
    for (const char* faulty : {"xx\nx", "xz", "", "\n \n"})
        EXPECT_THROW(art::from_text(faulty, palette), std::logic_error) << '"' << faulty << '"';
}

TEST(Compose, HalvingTurningAndLayingOverKeepThePixelsInPlace) {
    art::Image a(4, 2);
    a.set(0, 0, art::rgb(1, 1, 1));
    a.set(2, 0, art::rgb(2, 2, 2));
    a.set(3, 1, art::rgb(3, 3, 3));
    const art::Image half = art::halved(a);
    EXPECT_EQ(half.width, 2);
    EXPECT_EQ(half.at(0, 0), art::rgb(1, 1, 1));
    EXPECT_EQ(half.at(1, 0), art::rgb(2, 2, 2));
    const art::Image turned = art::turned_left(a);  // counterclockwise: the right column goes on top
    EXPECT_EQ(turned.width, 2);
    EXPECT_EQ(turned.at(1, 0), art::rgb(3, 3, 3));
    EXPECT_EQ(turned.at(0, 3), art::rgb(1, 1, 1));
    art::Image base(4, 2);
    for (art::Argb& p : base.pixels) p = art::rgb(200, 0, 0);
    art::Image glass(1, 1);
    glass.set(0, 0, art::rgb(0, 0, 200, 128));
    art::over(base, glass, 1, 1);
    art::over(base, a);
    EXPECT_EQ(base.at(0, 0), art::rgb(1, 1, 1));      // opaque part replaces
    EXPECT_EQ(base.at(1, 0), art::rgb(200, 0, 0));    // transparent part leaves it
    const art::Argb mixed = base.at(1, 1);
    EXPECT_NEAR(art::red_of(mixed), 100, 2);
    EXPECT_NEAR(art::blue_of(mixed), 100, 2);
}

TEST(Look, ThePlayerFacesItsWayAndOpensItsMouthWhileDigging) {
    struct Case {
        int from_x, from_y, to_x, to_y, steps, try_x, try_y, frame;
    };
    const Case cases[] = {
        {64, 64, 64, 64, 0, 0, 0, 0},    // resting, nothing wanted: ahead
        {64, 64, 64, 64, 0, -1, 0, 1},   // resting, wants left
        {64, 64, 64, 64, 0, 0, 1, 4},    // resting, wants down
        {64, 64, 32, 64, 5, 0, 0, 6},    // gliding left: digging, left
        {64, 64, 96, 64, 5, -1, 0, 7},   // gliding right: its glide, not its wish
        {64, 64, 64, 32, 3, 0, 0, 8},    // gliding up
        {64, 64, 64, 96, 9, 0, 0, 9},    // gliding down
        {64, 64, 96, 64, 0, 0, -1, 3},   // arrived: its wish again
    };
    for (const Case& c : cases) {
        game::Thing p;
        p.old_x = c.from_x;
        p.old_y = c.from_y;
        p.new_x = c.to_x;
        p.new_y = c.to_y;
        p.pixel_steps = static_cast<std::int16_t>(c.steps);
        p.try_move_x = static_cast<std::int16_t>(c.try_x);
        p.try_move_y = static_cast<std::int16_t>(c.try_y);
        EXPECT_EQ(game::player_frame(p), c.frame) << c.from_x << "," << c.from_y << " -> " << c.to_x << "," << c.to_y;
    }
}

}  // namespace

namespace {

// The player's step right is drawn as a glide over ten frames, the same at
// every game speed: never backwards, never more than a tenth of a cell a
// frame, and at rest in its new cell at the end.
TEST(Look, AStepGlidesOverTenFramesAtEveryGameSpeed) {
    for (int rate : {5, 30, 60, 240}) {
        fixture::Scene s(
            "scene t\nsize 4 3\nmap\n####\n#P #\n####\nend\n");
        s.ticks(1);
        s->set_frame_rate(rate);
        game::Thing* p = s.at(1, 1);
        ASSERT_NE(p, nullptr);
        p->try_move_x = 1;
        const std::int64_t goal = s->ticks_in_visit + 1;
        while (s->ticks_in_visit < goal) s.frames(1);
        std::vector<float> drawn{p->x};
        for (int f = 0; f < 12; ++f) {
            s.frames(1);
            drawn.push_back(p->x);
        }
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            EXPECT_GE(drawn[i], drawn[i - 1]) << "rate " << rate << " frame " << i;
            EXPECT_LE(drawn[i] - drawn[i - 1], 3.2f + 0.01f) << "rate " << rate << " frame " << i;
        }
        EXPECT_LT(drawn[8], 64.0f) << "rate " << rate;
        EXPECT_EQ(drawn.back(), 64.0f) << "rate " << rate;
    }
}

}  // namespace
