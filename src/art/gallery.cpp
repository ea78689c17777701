// The gallery's pictures. Everything is drawn on the 16 x 16 grid and doubled
// at the end, except compositions that show a part at half size inside its
// holder, which are put together at the final size.
#include "art/gallery.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "art/lettering.h"
#include "art/sprites.h"
#include "campaign/text_effect.h"

namespace art {

namespace {

// Most helpers below work in this unit, and bevel, rounded and the tile loops take it for granted,
// so they suit 16 x 16 images and not enlarged ones.
constexpr int grid = 16;  // the drawing grid
constexpr int cell = 32;  // the picture size

constexpr Argb outline = rgb(20, 16, 28), shine = rgb(255, 255, 235);
// These greys stand behind the letters g, h and j of every palette, and the amoeba bomb below is
// made by exchanging exactly these values.
constexpr Argb grey_light = rgb(176, 176, 188), grey_mid = rgb(118, 118, 132), grey_dark = rgb(64, 64, 80);

// Four shades of one material. The constants below run from the lightest, c1, to the darkest, c4,
// and the tiles count on it: c1 serves as lit edge, c2 as face, c3 and c4 as shade and joints.
struct Ramp {
    Argb c1, c2, c3, c4;
};

constexpr Ramp emerald{rgb(140, 255, 150), rgb(50, 200, 80), rgb(20, 140, 60), rgb(10, 80, 40)};
constexpr Ramp diamond{rgb(235, 255, 255), rgb(160, 230, 250), rgb(90, 170, 220), rgb(50, 110, 170)};
constexpr Ramp ruby{rgb(255, 150, 160), rgb(230, 50, 70), rgb(160, 20, 45), rgb(100, 10, 30)};
constexpr Ramp sapphire{rgb(150, 180, 255), rgb(60, 100, 240), rgb(30, 55, 170), rgb(20, 30, 110)};
constexpr Ramp red{rgb(255, 120, 110), rgb(220, 50, 50), rgb(150, 25, 30), rgb(90, 15, 20)};
constexpr Ramp green{rgb(140, 240, 120), rgb(60, 180, 60), rgb(30, 120, 40), rgb(15, 70, 25)};
constexpr Ramp blue{rgb(130, 170, 255), rgb(60, 100, 230), rgb(30, 60, 160), rgb(20, 35, 100)};
constexpr Ramp white{rgb(255, 255, 255), rgb(215, 215, 225), rgb(160, 160, 175), rgb(110, 110, 125)};
constexpr Ramp gold{rgb(255, 240, 140), rgb(240, 200, 50), rgb(190, 140, 20), rgb(120, 80, 10)};
constexpr Ramp earth{rgb(176, 124, 74), rgb(139, 94, 52), rgb(104, 68, 38), rgb(72, 46, 26)};
constexpr Ramp nutshell{rgb(220, 170, 100), rgb(180, 125, 60), rgb(130, 85, 40), rgb(85, 55, 25)};
constexpr Ramp shell{rgb(255, 200, 90), rgb(235, 140, 30), rgb(170, 80, 20), rgb(100, 45, 15)};
constexpr Ramp wing{rgb(255, 170, 230), rgb(220, 90, 200), rgb(150, 50, 150), rgb(90, 30, 100)};
constexpr Ramp fur{rgb(170, 130, 100), rgb(120, 85, 60), rgb(80, 55, 40), rgb(50, 35, 25)};
constexpr Ramp slime{rgb(190, 255, 120), rgb(120, 220, 60), rgb(70, 150, 40), rgb(40, 90, 25)};
constexpr Ramp spirit{rgb(255, 255, 255), rgb(225, 225, 245), rgb(180, 180, 215), rgb(130, 130, 170)};
constexpr Ramp skin{rgb(255, 225, 150), rgb(245, 190, 80), rgb(200, 140, 40), rgb(140, 90, 20)};
constexpr Ramp rubber{rgb(255, 170, 210), rgb(250, 80, 160), rgb(190, 40, 110), rgb(120, 20, 70)};
constexpr Ramp amoeba_plain{rgb(190, 210, 110), rgb(140, 170, 60), rgb(95, 120, 40), rgb(60, 80, 25)};
constexpr Ramp brick{rgb(210, 110, 80), rgb(170, 70, 50), rgb(125, 48, 36), rgb(80, 30, 24)};
constexpr Ramp violet{rgb(210, 150, 255), rgb(150, 80, 210), rgb(100, 50, 150), rgb(60, 30, 95)};
constexpr Ramp stone{rgb(150, 150, 160), rgb(110, 110, 122), rgb(80, 80, 92), rgb(50, 50, 62)};
constexpr Ramp glow{rgb(255, 255, 200), rgb(255, 230, 120), rgb(250, 180, 60), rgb(220, 120, 30)};
constexpr Ramp cyanglow{rgb(220, 255, 255), rgb(120, 230, 240), rgb(60, 170, 200), rgb(30, 100, 140)};
constexpr Ramp teal{rgb(170, 240, 230), rgb(90, 190, 190), rgb(50, 130, 140), rgb(30, 80, 90)};

// Maps the letters of a sprite's pixel map to colours: 1 to 4 are the main ramp, a to c the first
// three shades of the second, and the other letters are the same for every sprite. The second
// ramp's c4 has no letter. One map can so be drawn in many colours, as the keys, doors and drops
// are.
Palette palette(const Ramp& main, const Ramp& second = gold) {
    return {{'k', outline},       {'e', outline},        {'w', shine},          {'1', main.c1},
            {'2', main.c2},       {'3', main.c3},        {'4', main.c4},        {'a', second.c1},
            {'b', second.c2},     {'c', second.c3},      {'g', grey_light},     {'h', grey_mid},
            {'j', grey_dark},     {'r', rgb(214, 52, 52)}, {'y', rgb(252, 214, 70)}, {'o', rgb(244, 136, 40)},
            {'p', rgb(240, 140, 170)}};
}

Image sprite(std::string_view name, const Ramp& main, const Ramp& second = gold) {
    return from_text(sprite_map(name), palette(main, second));
}

// A fixed scatter: the same texture every run, a different one per seed.
std::uint32_t hash(int x, int y, int seed) {
    // The sums are unsigned, so they wrap on overflow, and a negative coordinate would be
    // converted in a defined way too. The result depends on nothing but the three arguments, which
    // is what lets animation frames share a texture by passing the same ones.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Folds the high bits into the low ones, because callers take small remainders such as % 16 or
    // % 3.
    return h ^ (h >> 16);
}

Image blank() { return Image(grid, grid); }
Image fill(Argb c) {
    Image i = blank();
    for (Argb& p : i.pixels) p = c;
    return i;
}
// The factor is cell / grid = 2, so a 16 x 16 drawing becomes 32 x 32. Images already drawn at
// cell size must not go through here.
Image big(const Image& small) { return enlarged(small, cell / grid); }

// A pixel is filled when its centre lies within r of (cx, cy), with whole coordinates falling on
// the corners between pixels. So centre (8, 8) is the middle of the grid, and a radius of 1 there
// fills the four pixels around it: their centres are 0.71 away, the next ones 1.58.
void disc(Image& img, float cx, float cy, float r, Argb c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) img.set(x, y, c);
        }
}

// Here r is the outer radius and the thickness reaches inward. The inner limit itself is left out,
// so a ring of radius r and one of radius r - thickness meet without sharing a pixel.
void ring(Image& img, float cx, float cy, float r, float thickness, Argb c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r && d > r - thickness) img.set(x, y, c);
        }
}

// Takes one step per pixel along the longer axis and sets both end points. The division truncates
// toward zero, so a shallow line bends late: from (8, 9) to (11, 8) the rows are 9, 9, 9, 8.
void line(Image& img, int x0, int y0, int x1, int y1, Argb c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        // Equal end points give no steps; the test avoids dividing by zero and the single point is
        // still drawn.
        const int x = steps ? x0 + (x1 - x0) * i / steps : x0;
        const int y = steps ? y0 + (y1 - y0) * i / steps : y0;
        img.set(x, y, c);
    }
}

// Outlines every visible pixel's transparent neighbours.
Image outlined(const Image& src) {
    // Neighbours are read from src while the outline is written to the copy; in one image, each
    // new outline pixel would count as visible and the outline would spread. The picture does not
    // grow, so a shape touching its border gets no outline on that side, and diagonal neighbours
    // do not count. The reads reach one pixel beyond each border, which Image::at has to accept.
    Image out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            if (alpha_of(src.at(x, y)) != 0) continue;
            if (alpha_of(src.at(x - 1, y)) || alpha_of(src.at(x + 1, y)) || alpha_of(src.at(x, y - 1)) ||
                alpha_of(src.at(x, y + 1)))
                out.set(x, y, outline);
        }
    return out;
}

// Light on the top and left edges, shade on the bottom and right.
void bevel(Image& img, Argb light, Argb dark) {
    // Two corners are written twice. At i = 0 the top right and bottom left are shaded, at i = 15
    // they are lit again, so both end up light and the bottom right one dark.
    for (int i = 0; i < grid; ++i) {
        img.set(i, 0, light);
        img.set(0, i, light);
        img.set(i, grid - 1, dark);
        img.set(grid - 1, i, dark);
    }
}

// Cuts the corners round, as falling matter rolls off such a cell.
Image rounded(const Image& src) {
    Image out = src;
    // How many pixels go from each of the first four rows, counted from the corner; the loop
    // mirrors the cut to all four corners.
    constexpr int cut[] = {4, 2, 1, 1};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < cut[i]; ++j) {
            out.set(j, i, 0);
            out.set(grid - 1 - j, i, 0);
            out.set(j, grid - 1 - i, 0);
            out.set(grid - 1 - j, grid - 1 - i, 0);
        }
    // The outline falls inside the cut. Of the eight pixels taken from a corner of a filled tile,
    // the five that touch the tile turn dark and the three nearest the corner stay transparent.
    return outlined(out);
}

Image speckled(const Ramp& r, int seed) {
    Image img = fill(r.c2);
    for (int y = 0; y < grid; ++y)
        for (int x = 0; x < grid; ++x) {
            // Of the sixteen values, three give c3, one c4, two c1, and the remaining ten leave
            // the c2 base. The tests run upward, so each one covers just the values the test
            // before it left.
            const std::uint32_t h = hash(x, y, seed) % 16;
            if (h < 3) img.set(x, y, r.c3);
            else if (h < 4) img.set(x, y, r.c4);
            else if (h < 6) img.set(x, y, r.c1);
        }
    return img;
}

// ---- ground ------------------------------------------------------------

Image earth_tile() {
    // The seed is fixed, so the plain, rounded and grassy earth all show the same grain and
    // pebbles.
    Image img = speckled(earth, 1);
    // A few pebbles.
    for (auto [x, y] : std::array<std::pair<int, int>, 3>{{{3, 4}, {11, 9}, {6, 12}}}) {
        img.set(x, y, grey_mid);
        img.set(x + 1, y, grey_light);
        img.set(x, y + 1, grey_dark);
    }
    return img;
}

Image grass_tile() {
    Image img = earth_tile();
    const Ramp& g = green;
    for (int x = 0; x < grid; ++x) {
        // Each column gets its own depth of 3 to 5 pixels, so the grass ends in a ragged lower
        // edge over the earth.
        const int height = 3 + static_cast<int>(hash(x, 0, 7) % 3);
        for (int y = 0; y < height; ++y) img.set(x, y, y == 0 ? g.c1 : (y + x) % 3 == 0 ? g.c3 : g.c2);
    }
    return img;
}

Image steel_tile() {
    Image img = fill(stone.c2);
    // The one-pixel margin is left for the bevel. Inside it the lighter streaks are the diagonals
    // where x + y is 7, 14, 21 or 28.
    for (int y = 1; y < grid - 1; ++y)
        for (int x = 1; x < grid - 1; ++x)
            if ((x + y) % 7 == 0) img.set(x, y, stone.c1);
    // Drawn before the rivets, whose shaded pixels reach 14 at most and so stay clear of the
    // border at 15.
    bevel(img, stone.c1, stone.c4);
    for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{2, 2}, {13, 2}, {2, 13}, {13, 13}}}) {
        img.set(x, y, shine);
        img.set(x + 1, y + 1, stone.c4);
    }
    return img;
}

// Four courses of four rows, three of brick and one of mortar; a brick is 7 pixels wide with a
// joint of 1. The four shades of the ramp are the only colours used, so the spent magic wall can
// be made by exchanging just those four.
Image brick_tile(const Ramp& r) {
    Image img = fill(r.c4);  // mortar
    for (int row = 0; row < 4; ++row) {
        const int offset = row % 2 ? 4 : 0;
        // Counting starts at -1 for the shifted courses: there x0 is -4, and the brick's last
        // three pixels fill columns 0 to 2. The bricks overhang the picture on both sides, so
        // Image::set has to ignore points outside it.
        for (int b = -1; b < 3; ++b) {
            const int x0 = b * 8 + offset;
            for (int y = row * 4; y < row * 4 + 3; ++y)
                for (int x = x0; x < x0 + 7; ++x) img.set(x, y, y == row * 4 ? r.c1 : x == x0 + 6 ? r.c3 : r.c2);
        }
    }
    return img;
}

// Extra layers of a brick wall show as studs of steel on its face.
Image layered_wall(int layers) {
    Image img = brick_tile(brick);
    // One stud for each layer beyond the first, so a single layer would be plain brick. Four
    // layers put studs at x = 3, 8 and 13, the last ending at column 15; a fifth would fall
    // outside the tile.
    for (int i = 0; i < layers - 1; ++i) {
        const int x = 3 + i * 5;
        for (int y = 6; y < 10; ++y) {
            img.set(x, y, grey_light);
            img.set(x + 1, y, grey_mid);
            img.set(x + 2, y, grey_dark);
        }
    }
    return img;
}

// ---- compositions --------------------------------------------------------

// A holder with its part shown at half size in a dark niche at its centre.
Image with_part_inside(const Image& holder32, const Image& part32) {
    // Both images are at the final 32 x 32 size. The niche covers 6 to 25 each way, and the part,
    // halved to 16 x 16, lies at 8 to 23 inside it. Where the part is transparent the niche shows
    // through, not the holder.
    Image img = holder32;
    for (int y = 6; y < 26; ++y)
        for (int x = 6; x < 26; ++x) img.set(x, y, (x == 6 || y == 6) ? outline : rgb(40, 22, 18));
    over(img, halved(part32), 8, 8);
    return img;
}

Image ice_over(const Image& content32, bool empty) {
    Image img = content32;
    // The ice is drawn on a sheet of its own and laid over the content in one go. Set straight
    // into the picture, its half-transparent pixels would replace the content instead of tinting
    // it.
    Image sheet(cell, cell);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            // Two pixels at this size match one pixel of the doubled drawings around it. An empty
            // block gets a denser face, 200 against 110, since there is nothing inside to be seen.
            const bool edge = x < 2 || y < 2 || x >= cell - 2 || y >= cell - 2;
            sheet.set(x, y, edge ? rgb(230, 250, 255, 230) : rgb(170, 220, 255, empty ? 200 : 110));
        }
    // The glare: a bright diagonal from (5, 14) up to (12, 7) with a fainter one beside it, and a
    // steeper streak that moves one column for every two rows.
    for (int i = 0; i < 8; ++i) {
        sheet.set(5 + i, 14 - i, rgb(255, 255, 255, 220));
        sheet.set(6 + i, 14 - i, rgb(255, 255, 255, 160));
        sheet.set(18 + i / 2, 27 - i, rgb(255, 255, 255, 170));
    }
    over(img, sheet);
    return img;
}

Image bubble_over(const Image& content32) {
    Image img = content32;
    Image b(cell, cell);
    // Around centre (16, 16), a radius of 15.5 just misses the outermost pixels, whose centres are
    // at least 15.51 away. The bubble is so 30 pixels wide with a clear margin of one, and the
    // ring then replaces the rim of the faint disc.
    disc(b, 16, 16, 15.5f, rgb(200, 170, 255, 70));
    ring(b, 16, 16, 15.5f, 2, rgb(230, 200, 255, 230));
    for (int i = 0; i < 5; ++i) b.set(7 + i, 6 - i / 2, shine);
    b.set(6, 8, shine);
    over(img, b);
    return img;
}

// ---- creatures and the player ---------------------------------------------

Image face(const Ramp& r, int look_x, int look_y, bool mouth_open) {
    // The features are drawn over the plain head, moved by the direction of the look. The gallery
    // passes -2, 0 or 2 for look_x and -2, 0 or 1 for look_y.
    Image img = sprite("head", r);
    const int ey = 6 + look_y;
    for (int ex : {5 + look_x, 9 + look_x}) {
        img.set(ex, ey, shine);
        img.set(ex + 1, ey, shine);
        img.set(ex, ey + 1, shine);
        img.set(ex + 1, ey + 1, shine);
        // The pupil takes one pixel of the 2 x 2 eye: the right column when looking right, the
        // lower row when looking down, and the top left pixel otherwise. Looking left or up
        // therefore shows mainly by the shift of the whole face.
        img.set(ex + (look_x > 0 ? 1 : 0), ey + (look_y > 0 ? 1 : 0), outline);
    }
    const int mx = 6 + look_x, my = 10 + look_y;
    if (mouth_open) {
        for (int x = mx; x < mx + 4; ++x) {
            img.set(x, my, outline);
            img.set(x, my + 1, rgb(150, 30, 40));
        }
    } else {
        // A shut mouth uses the lower of the open mouth's two rows, so opening it adds a row
        // above.
        for (int x = mx; x < mx + 4; ++x) img.set(x, my + 1, outline);
    }
    return img;
}

// ---- machines ---------------------------------------------------------------

Image wheel(int step) {  // step of eight per half turn
    Image img = blank();
    disc(img, 8, 8, 7.5f, teal.c2);
    ring(img, 8, 8, 7.5f, 1.2f, outline);
    ring(img, 8, 8, 6.3f, 1, teal.c1);
    for (int spoke = 0; spoke < 3; ++spoke) {
        // A step turns the wheel by 15 degrees, and the spokes are 120 degrees apart. After eight
        // steps each spoke stands where the next one began, so steps 0 to 7 repeat without a jump.
        // The sine is subtracted because y runs downward, which makes the wheel turn
        // anticlockwise.
        const double a = (spoke * 120.0 + step * 15.0) * 3.14159265358979 / 180.0;
        line(img, 8, 8, 8 + static_cast<int>(std::lround(5.5 * std::cos(a))),
             8 - static_cast<int>(std::lround(5.5 * std::sin(a))), teal.c4);
    }
    // The hub comes last, to cover the point where the spokes meet.
    disc(img, 8, 8, 1.6f, grey_light);
    return img;
}

Image lava_frame(int f) {
    Image img = blank();
    for (int y = 0; y < grid; ++y)
        for (int x = 0; x < grid; ++x) {
            // Dividing by 3 gives patches of up to 3 x 3 pixels with one value from 0 to 7, and f
            // * 2 moves them up two pixels a frame. The sine adds -2 to 2, so wave runs from -2 to
            // 9: above 7 is the brightest, 1 and below the dark crust.
            const int wave = static_cast<int>(hash(x / 3, (y + f * 2) / 3, 11) % 8) +
                             static_cast<int>(std::lround(2.0 * std::sin((x + f) * 0.8)));
            img.set(x, y, wave > 7 ? rgb(255, 240, 120) : wave > 4 ? rgb(255, 150, 30) : wave > 1 ? rgb(220, 70, 20) : rgb(150, 30, 20));
        }
    return img;
}

Image teleporter_frame(int f) {
    Image img = fill(rgb(30, 10, 50));
    for (int i = 0; i < 4; ++i) {
        // Four rings two pixels apart, each growing by one pixel a frame and starting again at the
        // centre after 7.5. At f = 0 the radii are 0.5, 2.5, 4.5 and 6.5. A frame f = 4 would have
        // the same radii in the same colours, so four frames close the loop.
        const float r = static_cast<float>((i * 2 + f) % 8) + 0.5f;
        ring(img, 8, 8, r, 1, i % 2 ? violet.c1 : violet.c2);
    }
    // After the rings, so that the border covers what the widest of them leaves at the edge.
    bevel(img, violet.c3, violet.c4);
    disc(img, 8, 8, 1, shine);
    return img;
}

Image burst(int f, int frames) {
    Image img = blank();
    // The radius grows from 3 to 9 over the run: with five frames it is 3, 4.5, 6, 7.5 and 9.
    // There must be at least two frames, or this divides by zero.
    const float r = 3.0f + 6.0f * static_cast<float>(f) / static_cast<float>(frames - 1);
    // The last frame is translucent grey smoke instead of fire. The pale core is already gone one
    // frame earlier, so with five frames it shows in frames 0 to 2.
    const Argb outer = f < frames - 1 ? rgb(230, 80, 30) : rgb(90, 80, 80, 200);
    disc(img, 8, 8, r + 1, outer);
    disc(img, 8, 8, r, f < frames - 1 ? rgb(250, 160, 40) : rgb(120, 110, 110, 180));
    if (f < frames - 2) disc(img, 8, 8, r * 0.55f, rgb(255, 240, 160));
    for (int i = 0; i < 10; ++i) {
        // The frame number goes into the hash, so the sparks jump to new places each frame. Column
        // and row come from different bits, which keeps the sparks from lining up.
        const std::uint32_t h = hash(i, f, 3);
        img.set(static_cast<int>(h % 16), static_cast<int>((h >> 8) % 16), f < frames - 1 ? rgb(255, 220, 80) : grey_mid);
    }
    return img;
}

Image flame(int f) {
    Image img = blank();
    for (int x = 2; x < 14; ++x) {
        // Each column's height is drawn anew for each frame, 6 to 12 pixels near the middle and up
        // to 3 less toward the left side. The frames are separate flickers, not a movement from
        // one to the next.
        const int h = 6 + static_cast<int>(hash(x, f, 5) % 7) - std::abs(x - 8) / 2;
        for (int y = 0; y < h; ++y) {
            const int py = 15 - y;
            // Coloured from the foot up. For h = 10, y = 0 to 5 are red, 6 and 7 orange, and the
            // two pixels at the tip pale.
            img.set(x, py, y > h - 3 ? rgb(255, 240, 150) : y > h / 2 ? rgb(255, 170, 40) : rgb(230, 70, 20));
        }
    }
    return img;
}

constexpr std::string_view star_rows = R"(
.......kk.......
.......kk.......
......k11k......
......k11k......
.kkkkk1111kkkkk.
.k111111111111k.
..k1111111111k..
...k11111111k...
....k111111k....
....k111111k....
...k111kk111k...
...k11k..k11k...
..k11k....k11k..
..kkk......kkk..
................
................
)";

Image star_shape(Argb fill_colour, Argb edge) {
    return from_text(star_rows, {{'k', edge}, {'1', fill_colour}});
}

Image arrow_up(Argb c) {
    Image img = blank();
    for (int y = 3; y < 13; ++y) {
        img.set(7, y, c);
        img.set(8, y, c);
    }
    // The head's four rows widen from two pixels at the tip to eight, spreading evenly from the
    // two-pixel shaft.
    for (int i = 0; i < 4; ++i) {
        line(img, 7 - i, 3 + i, 7, 3 + i, c);
        line(img, 8, 3 + i, 8 + i, 3 + i, c);
    }
    return img;
}

// ---- the pixel font -----------------------------------------------------------

Image glyph(std::string_view rows) {
    Image img(glyph_width, glyph_height);
    // A glyph's rows are five characters and a line break, hence the step of 6. Pixels beyond the
    // 5 x 7 lettering stay transparent and space the letters.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[static_cast<std::size_t>(y * 6 + x)] == '#') img.set(x, y, shine);
    return img;
}

// ---- the list -------------------------------------------------------------------

struct Builder {
    // The list being built, shared with build_gallery, so pictures appended to it directly are
    // found by first() as well.
    std::vector<GalleryPicture>& out;
    void add(std::string name, std::string owner, std::vector<Image> frames, int period = 0, int rest = 0) {
        out.push_back({Strip{std::move(name), std::move(frames), period, rest}, std::move(owner)});
    }
    // The picture's name doubles as its owner. Where another object owns it, the caller changes
    // out.back().owner straight after, before anything else is added.
    void still(std::string name, const Image& small16) { add(name, name, {big(small16)}); }
    // The first frame of a picture already in the list.
    const Image& first(std::string_view name) const {
        // The reference returned points into the list, which may move when a picture is added, so
        // it has to be used or copied before the next add.
        for (const GalleryPicture& p : out)
            if (p.strip.name == name) return p.strip.frames.front();
        // A holder listed before its part stops the build here instead of being drawn without
        // content.
        throw std::logic_error("the gallery has no picture " + std::string(name) + " yet");
    }
};

// A gem at rest, then a glint running over it in three steps; the gallery
// holds the gem at rest for a long while between glints.
std::vector<Image> glinting(const Image& gem16) {
    std::vector<Image> frames;
    for (int f = 0; f < 4; ++f) {
        Image img = gem16;
        if (f >= 1) {
            // The centre of the small cross of light: (4, 4), (7, 5) and (10, 6) in frames 1 to 3.
            // Frame 0 is the bare gem, which is also what the containers show, since they take the
            // first frame.
            const int x = 4 + (f - 1) * 3, y = 4 + (f - 1);
            img.set(x, y, shine);
            img.set(x - 1, y, shine);
            img.set(x + 1, y, shine);
            img.set(x, y - 1, shine);
            img.set(x, y + 1, shine);
        }
        frames.push_back(big(img));
    }
    return frames;
}

std::vector<Image> two(const Image& a16, const Image& b16) { return {big(a16), big(b16)}; }

std::vector<Image> breathing(const Ramp& r) {
    std::vector<Image> frames;
    for (int f = 0; f < 4; ++f) {
        Image img = blank();
        // The swell goes 0, 0.5, 1, 0.5, so the last frame leads back to the first.
        const float swell = f == 1 || f == 3 ? 0.5f : f == 2 ? 1.0f : 0.0f;
        for (int y = 0; y < grid; ++y)
            for (int x = 0; x < grid; ++x) {
                const std::uint32_t h = hash(x, y, 21);
                const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
                // The lumps depend on the place alone and not on f, so the uneven edge keeps its
                // shape while it swells by up to one pixel.
                const float lump = 7.0f + swell + static_cast<float>(h % 3) * 0.4f;
                if (dx * dx + dy * dy > lump * lump) continue;
                // Here f shifts the hash, so the spots drift one pixel to the left each frame. Of
                // eleven values one gives a light spot and two a dark one.
                const std::uint32_t spot = hash(x + f, y, 22) % 11;
                img.set(x, y, spot == 0 ? r.c1 : spot < 3 ? r.c3 : r.c2);
            }
        // Set after the loop so that no spot covers the highlight, which keeps its place in all
        // four frames.
        img.set(4, 4, shine);
        img.set(5, 4, r.c1);
        frames.push_back(big(outlined(img)));
    }
    return frames;
}

}  // namespace

std::vector<GalleryPicture> build_gallery() {
    // Order matters in this list: floaters, ice blocks, filled walls, the dynamite button and the
    // picture glyphs fetch their parts through first(), so each part has to be added before
    // whatever shows it.
    std::vector<GalleryPicture> out;
    Builder b{out};

    // Ground and steel.
    Image empty = fill(rgb(16, 16, 24));
    empty.set(7, 7, rgb(40, 40, 56));
    empty.set(8, 8, rgb(40, 40, 56));
    b.still("o_empty", empty);
    b.still("o_dirt", earth_tile());
    b.still("o_dirt_round", rounded(earth_tile()));
    b.still("o_gras", grass_tile());
    b.still("o_solid", steel_tile());
    b.still("o_steel_round", rounded(steel_tile()));
    Image secret = steel_tile();
    // A bent crack in a shade only a little darker than the steel, the sole difference from the
    // plain tile.
    line(secret, 4, 5, 8, 9, stone.c3);
    line(secret, 8, 9, 11, 8, stone.c3);
    b.still("o_solid_secret", secret);

    // Gems.
    // Gems glint every eight seconds (a period of 6 frames, 76 held).
    b.add("gem_emerald", "gem_emerald", glinting(sprite("emerald", emerald)), 6, 76);
    // A glint cycle is 4 frames and 76 held periods of 6 game frames each: 80 x 6 = 480, or eight
    // seconds at 60 a second. The gem's ramp is passed as the second one too, so letters a to c do
    // not fall back to gold.
    b.add("gem_diamond", "gem_diamond", glinting(sprite("brilliant", diamond, diamond)), 6, 76);
    b.add("gem_rubin", "gem_rubin", glinting(sprite("brilliant", ruby, ruby)), 6, 76);
    b.add("gem_saphire", "gem_saphire", glinting(sprite("brilliant", sapphire, sapphire)), 6, 76);

    // Falling matter.
    b.still("o_rock", sprite("rock", stone));
    b.still("o_nut_emerald", sprite("nut", nutshell));
    {
        Image spark = sprite("bomb", stone);
        Image dim = spark;
        // In the second frame the spark loses its outer pixel and its tip turns orange, so the
        // fuse flickers.
        dim.set(11, 0, rgb(244, 136, 40));
        dim.set(12, 0, 0);
        b.add("o_bomb", "o_bomb", two(spark, dim), 6);
        // Exchanges just the three fixed greys of the bomb. The shades of the stone ramp are other
        // values and are left as they are.
        Image amoeba_bomb = recoloured(spark, {{grey_dark, slime.c3}, {grey_mid, slime.c2}, {grey_light, slime.c1}});
        b.still("o_amoba_bomb", amoeba_bomb);
    }

    // Amoeba and drops.
    b.add("o_amoba", "o_amoba", breathing(amoeba_plain), 10);
    b.add("o_amoba_blue", "o_amoba_blue", breathing(blue), 10);
    b.add("o_amoba_green", "o_amoba_green", breathing(green), 10);
    b.add("o_amoba_red", "o_amoba_red", breathing(red), 10);
    b.still("o_amoba_drop", sprite("drop", amoeba_plain));
    b.still("o_amoba_drop_blue", sprite("drop", blue));
    b.still("o_amoba_drop_green", sprite("drop", green));
    b.still("o_amoba_drop_red", sprite("drop", red));

    // Creatures, facing up; the rules turn them.
    b.add("o_bug_L", "o_bug_L", two(sprite("bug", shell), sprite("bug_step", shell)), 5);
    // The left and right variants share their drawings, so the pictures do not tell them apart.
    b.add("o_bug_R", "o_bug_R", two(sprite("bug", shell), sprite("bug_step", shell)), 5);
    b.add("o_butterfly_L", "o_butterfly_L",
          two(sprite("butterfly", wing, cyanglow), sprite("butterfly_flap", wing, cyanglow)), 4);
    b.add("o_butterfly_R", "o_butterfly_R",
          two(sprite("butterfly", wing, cyanglow), sprite("butterfly_flap", wing, cyanglow)), 4);
    b.add("o_mole_L", "o_mole_L", two(sprite("mole", fur), sprite("mole_dig", fur)), 6);
    b.add("o_alien", "o_alien", two(sprite("alien", slime), sprite("alien_step", slime)), 6);
    b.add("o_yum_yum", "o_yum_yum", two(sprite("yamyam", red), sprite("yamyam_shut", red)), 8);
    b.add("o_ghost", "o_ghost", two(sprite("ghost", spirit), sprite("ghost_wave", spirit)), 8);

    // The player: looking ahead, left, right, up, down; then the same with
    // the mouth open, digging.
    {
        std::vector<Image> frames;
        // The outer loop makes the frame number the direction plus five when digging: 0 ahead, 1
        // left, 2 right, 3 up, 4 down. Looking right while digging is frame 7. No period is given,
        // as these are poses and not steps of an animation.
        for (bool digging : {false, true})
            for (auto [lx, ly] : std::array<std::pair<int, int>, 5>{{{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 1}}})
                frames.push_back(big(face(skin, lx, ly, digging)));
        b.add("o_player", "o_player", frames);
    }

    // Pickups, doors and exits.
    const std::pair<const char*, const Ramp*> colours[] = {
        {"red", &red}, {"green", &green}, {"blue", &blue}, {"white", &white}};
    for (auto [name, ramp] : colours) {
        b.still(std::string("o_key_") + name, sprite("key", *ramp));
        b.still(std::string("o_door_") + name, sprite("door", *ramp));
    }
    b.still("o_exit", sprite("exit", stone));
    {
        std::vector<Image> frames;
        // The last entry is the glow ramp rotated by one, so the parts drawn in the darkest shade
        // light up for a moment. The four frames last 24 game frames together.
        const Ramp cycle[] = {glow, gold, glow, {glow.c2, glow.c3, glow.c4, glow.c1}};
        for (const Ramp& r : cycle) frames.push_back(big(sprite("exit", r)));
        b.add("o_exit_open", "o_exit_open", frames, 6);
    }
    {
        const Image coin = sprite("coin", gold);
        Image plain = coin;
        for (auto [x, y] : std::array<std::pair<int, int>, 5>{{{7, 5}, {6, 7}, {8, 7}, {7, 7}, {7, 9}}})
            plain.set(x, y, gold.c3);
        b.still("o_coin", plain);
        // Each kind of coin starts from a fresh copy of the bare one, so no marks carry over. This
        // one becomes a clock face with two hands.
        Image time = coin;
        ring(time, 7.5f, 7.5f, 4.5f, 1, gold.c4);
        line(time, 7, 7, 7, 4, gold.c4);
        line(time, 7, 7, 9, 7, gold.c4);
        b.still("o_coin_time", time);
        Image plus = coin;
        line(plus, 4, 7, 10, 7, gold.c4);
        line(plus, 7, 4, 7, 10, gold.c4);
        b.still("o_coin_speed_plus", plus);
        Image minus = coin;
        // The bar is two rows thick, while the plus has strokes of one.
        line(minus, 4, 7, 10, 7, gold.c4);
        line(minus, 4, 8, 10, 8, gold.c4);
        b.still("o_coin_speed_minus", minus);
    }
    {
        const Image stick = sprite("dynamite", red);
        b.still("o_dynamite_collectable", stick);
        // Lit: the spark at the fuse's end flickers; about to blow, the stick
        // glows and the spark has burnt down.
        std::vector<Image> lit;
        for (int f = 0; f < 4; ++f) {
            Image img = stick;
            // The spark moves down the fuse at half the frame rate: it sits at (10, 0) in frames 0
            // and 1 and at (9, 1) in 2 and 3. Odd frames use other colours and one more pixel on
            // the left, which makes the flicker.
            const int sx = 10 - f / 2, sy = f / 2;
            img.set(sx, sy, f % 2 ? rgb(255, 255, 200) : rgb(252, 214, 70));
            img.set(sx + 1, sy, f % 2 ? rgb(244, 136, 40) : shine);
            img.set(sx, sy + 1, rgb(244, 136, 40));
            if (f % 2) img.set(sx - 1, sy, rgb(252, 214, 70));
            lit.push_back(big(img));
        }
        // The same four frames go in under two names with one owner, so both names can be looked
        // up.
        b.add("dynamite_lit", "o_dynamite_lit", lit, 3);
        b.add("o_dynamite_lit", "o_dynamite_lit", lit, 3);
        Image hot = tinted(stick, rgb(255, 230, 120), 110);
        // The spark is set after the tint, which would otherwise change its colours too.
        hot.set(7, 3, shine);
        hot.set(6, 3, rgb(255, 255, 200));
        hot.set(7, 2, rgb(252, 214, 70));
        b.still("dynamit_before_explosion", hot);
        b.out.back().owner = "o_dynamite_lit";
    }

    // Explosions and their effects.
    {
        std::vector<Image> boom, fire, flash, crush;
        for (int f = 0; f < 5; ++f) boom.push_back(big(burst(f, 5)));
        for (int f = 0; f < 8; ++f) fire.push_back(big(flame(f)));  // the blast plays eight
        for (int f = 0; f < 3; ++f) {
            Image img = blank();
            // The flash shrinks while it fades: radius 8, 6 and 4 with alpha 230, 170 and 110.
            disc(img, 8, 8, 8.0f - static_cast<float>(f) * 2.0f, rgb(255, 255, 230, 230 - f * 60));
            flash.push_back(big(img));
        }
        for (int f = 0; f < 4; ++f) {
            Image img = blank();
            for (int i = 0; i < 8; ++i) {
                // The frame number is left out of the hash on purpose of the motion: each splinter
                // keeps its column and start, and f * 2 lets it fall two pixels a frame. The
                // lowest reaches row 13, so none leaves the picture, while the alpha drops by 50
                // each time.
                const std::uint32_t h = hash(i, 0, 9);
                const int x = static_cast<int>(h % 12) + 2, y = static_cast<int>((h >> 8) % 8) + f * 2;
                img.set(x, y, rgb(220, 245, 255, 230 - f * 50));
                img.set(x + 1, y, rgb(170, 220, 255, 200 - f * 50));
            }
            crush.push_back(big(img));
        }
        b.add("o_explosion", "o_explosion", boom, 2);
        b.add("o_fire_fx", "o_fire_fx", fire, 2);
        b.add("o_bomb_fx", "o_bomb_fx", flash, 3);
        b.add("o_ice_crush_fx", "o_ice_crush_fx", crush, 3);
    }

    // Machines and alien wheels.
    b.still("o_conveyer", sprite("gear", stone));
    b.still("o_replicator", sprite("replicator", cyanglow));
    b.still("o_machine_frame", sprite("frame", stone));
    b.still("o_lever", sprite("lever_off", stone, red));
    b.still("o_lever_on_state1", sprite("lever_on", stone, green));
    b.still("o_lever_on_state3", sprite("lever_mid", stone, gold));
    // The lever's switch shows these: thrown (a running state) or back up.
    b.still("lever_up", sprite("lever_off", stone, red));
    // Changes the entry that still() has just added; the lines must stay paired.
    b.out.back().owner = "o_lever";
    b.still("lever_down", sprite("lever_on", stone, green));
    b.out.back().owner = "o_lever";
    b.still("o_alien_wheel", wheel(0));
    {
        std::vector<Image> turning;
        // Eight steps of 15 degrees make the 120 degrees after which the three spokes look the
        // same again. At a period of 2 that takes 16 game frames.
        for (int f = 0; f < 8; ++f) turning.push_back(big(wheel(f)));
        b.add("o_alien_wheel_spinning", "o_alien_wheel_spinning", turning, 2);
    }

    // Lava and teleporters, and the markers that become them.
    {
        std::vector<Image> lava, tp;
        for (int f = 0; f < 4; ++f) lava.push_back(big(lava_frame(f)));
        for (int f = 0; f < 4; ++f) tp.push_back(big(teleporter_frame(f)));
        b.add("o_lava", "o_lava", lava, 8);
        b.add("o_TP", "o_TP", tp, 5);
        // The frames were passed to add by copy, so lava and tp are still filled here. Each marker
        // is the first frame of what it becomes and cannot be told from it while that frame shows.
        b.add("o_solidLava", "o_solidLava", {lava.front()});
        b.add("o_solidTP", "o_solidTP", {tp.front()});
    }

    // Containers.
    b.still("o_magic_wall", brick_tile(violet));
    {
        std::vector<Image> running;
        // Light diagonals cross the wall, eight pixels apart and moved by two each frame. After
        // four frames they have moved by exactly one gap, so the loop has no seam.
        for (int f = 0; f < 4; ++f) {
            Image img = brick_tile(violet);
            for (int y = 0; y < grid; ++y)
                for (int x = 0; x < grid; ++x)
                    if ((x + y + f * 2) % 8 == 0 && alpha_of(img.at(x, y))) img.set(x, y, rgb(255, 220, 255));
            running.push_back(big(img));
        }
        b.add("wall_magic", "o_magic_wall", running, 8);
        // The wall's four shades of violet are exchanged for those of stone, which keeps the brick
        // pattern, and two dark lines add a crack.
        Image used = recoloured(brick_tile(violet), {{violet.c1, stone.c1}, {violet.c2, stone.c2},
                                                     {violet.c3, stone.c3}, {violet.c4, stone.c4}});
        line(used, 3, 2, 7, 8, outline);
        line(used, 7, 8, 6, 13, outline);
        b.still("magic_wall_off", used);
        b.out.back().owner = "o_magic_wall";
    }
    {
        Image tunnel = fill(stone.c2);
        for (int y = 0; y < grid; ++y)
            for (int x = 4; x < 12; ++x) tunnel.set(x, y, rgb(24, 20, 30));
        // The sides are columns 0 to 3 and 12 to 15, each lit on its left edge and shaded on its
        // right, with a joint across every fourth row. Nothing closes the dark passage at the top
        // or bottom.
        for (int y = 0; y < grid; ++y) {
            tunnel.set(3, y, stone.c4);
            tunnel.set(12, y, stone.c1);
            tunnel.set(0, y, stone.c1);
            tunnel.set(15, y, stone.c4);
            if (y % 4 == 0) {
                line(tunnel, 1, y, 2, y, stone.c3);
                line(tunnel, 13, y, 14, y, stone.c3);
            }
        }
        b.still("o_tunnel4rocks", tunnel);
        // Filled and empty tunnels look alike: the picture does not give away that something is
        // inside.
        b.still("o_tunnel4rocks_filled", tunnel);
    }
    {
        Image grow = fill(teal.c4);
        bevel(grow, teal.c2, outline);
        // Laid over the tile, so the arrow's transparent surroundings leave the bevelled face
        // visible.
        over(grow, arrow_up(teal.c1));
        b.still("o_growing_container", grow);
    }

    // Balloons and floaters: a floater shows what it carries inside its bubble.
    b.still("o_balloon", sprite("balloon", rubber));
    {
        const Image none(cell, cell);
        // An empty floater is a bubble over a fully transparent cell, so whatever lies behind it
        // shows through.
        b.add("o_floater", "o_floater", {bubble_over(none)});
        const std::pair<const char*, const char*> carried[] = {
            {"o_floater_rock", "o_rock"},           {"o_floater_lever", "o_lever"},
            {"o_floater_replicator", "o_replicator"}, {"o_floater_bomb", "o_bomb"},
            {"o_floater_diamond", "gem_diamond"},    {"o_floater_emerald", "gem_emerald"}};
        // The bubble is drawn on a copy of the part before add changes the list, so the reference
        // from first() is not held across it. The part's first frame is used, and it stands still
        // inside.
        for (auto [name, part] : carried) b.add(name, name, {bubble_over(b.first(part))});
    }

    // Ice blocks show what they hold.
    {
        b.add("o_ice", "o_ice", {ice_over(Image(cell, cell), true)});
        const std::pair<const char*, const char*> held[] = {
            {"o_ice_rock", "o_rock"},         {"o_ice_bomb", "o_bomb"},
            {"o_ice_bug", "o_bug_L"},         {"o_ice_nut", "o_nut_emerald"},
            {"o_ice_amoba", "o_amoba_green"}, {"o_ice_tunnel4rocks", "o_tunnel4rocks"},
            {"o_ice_balloon", "o_balloon"},   {"o_ice_ghost", "o_ghost"},
            {"o_ice_mole", "o_mole_L"},       {"o_eis_rock_with_real_object", "o_rock"}};
        // Animated things freeze on their first frame, having a single picture here. The thinner
        // ice, alpha 110, lets them be recognised.
        for (auto [name, part] : held) b.add(name, name, {ice_over(b.first(part), false)});
    }

    // Brick walls: their layers, and what they hold in a niche.
    b.still("o_wall", brick_tile(brick));
    b.still("o_wall_round", rounded(brick_tile(brick)));
    b.still("o_wall_wall", layered_wall(2));
    b.still("o_wall_wall_wall", layered_wall(3));
    b.still("o_wall_wall_wall_wall", layered_wall(4));
    {
        // A copy, not a reference: the loop below adds to the list on every round, which could
        // leave a reference to the wall dangling.
        const Image wall = b.first("o_wall");
        const std::pair<const char*, const char*> held[] = {
            {"o_wall_emerald", "gem_emerald"}, {"o_wall_nut", "o_nut_emerald"},
            {"o_wall_diamond", "gem_diamond"}, {"o_wall_rubin", "gem_rubin"},
            {"o_wall_saphire", "gem_saphire"}, {"o_wall_rock", "o_rock"},
            {"o_wall_magicwall", "o_magic_wall"}, {"o_wall_tunnel4rocks", "o_tunnel4rocks"},
            {"o_wall_bomb", "o_bomb"},         {"o_wall_amoba", "o_amoba"},
            {"o_wall_yamyam", "o_yum_yum"},    {"o_wall_dynamite", "o_dynamite_collectable"}};
        for (auto [name, part] : held) b.add(name, name, {with_part_inside(wall, b.first(part))});
    }

    // The campaign's pictures; the stars: the head-up bar's (frames: none,
    // exit, blue, green) and the small ones under a level tile, drawn at
    // the grid's own size so the star keeps its points; the editor's cursor
    // and the palette's frame.
    for (GalleryPicture& p : campaign_pictures()) out.push_back(std::move(p));
    {
        // The large star further down repeats these four pairs of colours as its frames 0 to 3; a
        // change of colour has to be made in both places.
        b.add("star_unearned", "o_jump_to_level", {star_shape(rgb(50, 50, 60), grey_mid)});
        b.add("star_exit", "o_jump_to_level", {star_shape(gold.c2, gold.c4)});
        b.add("star_blue", "o_jump_to_level", {star_shape(blue.c1, blue.c3)});
        b.add("star_green", "o_jump_to_level", {star_shape(green.c1, green.c3)});
        b.add("star", "o_Level_Logic",
              {big(star_shape(rgb(50, 50, 60), grey_mid)), big(star_shape(gold.c2, gold.c4)),
               big(star_shape(blue.c1, blue.c3)), big(star_shape(green.c1, green.c3))});
        Image cursor = blank();
        // Four corner brackets with arms of five pixels, each point mirrored to all corners. The
        // cursor blinks by switching to a darkened copy every 15 game frames.
        for (int i = 0; i < 5; ++i)
            for (auto [x, y] : std::array<std::pair<int, int>, 8>{
                     {{i, 0}, {0, i}, {15 - i, 0}, {15, i}, {i, 15}, {0, 15 - i}, {15 - i, 15}, {15, 15 - i}}})
                cursor.set(x, y, rgb(255, 240, 80));
        b.add("o_cursor", "o_cursor", {big(cursor), big(tinted(cursor, outline, 120))}, 15);
        Image chosen = blank();
        // Here the lines run the whole length of the sides, giving a closed frame instead of
        // brackets.
        for (int i = 0; i < grid; ++i)
            for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{i, 0}, {0, i}, {i, 15}, {15, i}}})
                chosen.set(x, y, shine);
        b.still("o_choose_item", chosen);
    }

    // The pointer and touch helpers: direction pads, click markers, the
    // pointer bars, the dynamite button, the touch stick and its marker.
    {
        const Argb pad = rgb(250, 220, 60, 190);
        Image arrow = arrow_up(pad);
        // The arrow is translucent, but outlined() treats any alpha above zero as visible, so it
        // gets its dark edge like a solid shape.
        b.add("pl_arrow", "o_pl_parent", {big(outlined(arrow))});
        Image click(cell, cell), dbl(cell, cell);
        // From here on the markers are drawn at their final size, without doubling. A double click
        // is told from a click by its second ring and redder colour.
        ring(click, 16, 16, 9, 2, rgb(255, 140, 40, 210));
        ring(dbl, 16, 16, 11, 2, rgb(255, 70, 40, 220));
        ring(dbl, 16, 16, 6, 2, rgb(255, 70, 40, 220));
        b.add("pl_click", "o_pl_click", {click});
        b.add("pl_doubleclick", "o_pl_doubleclick", {dbl});
        Image bar_h(96, 4), bar_v(4, 96);
        for (Argb& px : bar_h.pixels) px = rgb(255, 255, 255, 90);
        for (Argb& px : bar_v.pixels) px = rgb(255, 255, 255, 90);
        b.add("mouse_h", "o_mouse_h", {bar_h});
        b.add("mouse_v", "o_mouse_v", {bar_v});
        Image button(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool edge = x < 2 || y < 2 || x >= 62 || y >= 30;
                button.set(x, y, edge ? outline : y < 16 ? rgb(90, 40, 40) : rgb(70, 30, 30));
            }
        // The dynamite is 32 pixels wide, so x = 16 centres it on the button of 64.
        over(button, b.first("o_dynamite_collectable"), 16, 0);
        b.add("button_dynamite", "o_button_dynamite", {button});
        Image stick(128, 128);
        ring(stick, 64, 64, 63, 3, rgb(255, 255, 255, 110));
        disc(stick, 64, 64, 20, rgb(255, 255, 255, 60));
        // Marks the four directions: the upward arrow is turned left once for each count, giving
        // up, left, down and right. Each is 32 pixels wide; 48 centres it on the pad of 128, and 8
        // or 88 keeps it 8 pixels from the rim.
        for (int turn = 0; turn < 4; ++turn) {
            Image mark = arrow_up(rgb(255, 255, 255, 140));
            for (int t = 0; t < turn; ++t) mark = turned_left(mark);
            const int mx = turn == 1 ? 8 : turn == 3 ? 88 : 48, my = turn == 0 ? 8 : turn == 2 ? 88 : 48;
            over(stick, big(mark), mx, my);
        }
        b.add("touch_controller", "o_touch_controller", {stick});
        Image finger(48, 48);
        // Five rings with radii 6, 10, 14, 18 and 22; the widest stays within the half width of
        // 24.
        for (int r = 6; r < 24; r += 4) ring(finger, 24, 24, static_cast<float>(r), 1.5f, rgb(255, 255, 255, 150));
        b.add("fingerprint", "o_fingerprint", {finger});
    }

    // The head-up bar's own icons and the pixel font.
    b.still("hud_time", [] {
        Image img = blank();
        // The clock's face is filled first, then its rim, then the hands, so that each lies over
        // the one before.
        disc(img, 8, 8, 7, shine);
        ring(img, 8, 8, 7, 1.3f, outline);
        line(img, 8, 8, 8, 3, outline);
        line(img, 8, 8, 11, 8, rgb(214, 52, 52));
        return img;
    }());
    b.out.back().owner = "o_Level_Logic";
    {
        // The frame order is font_glyphs'.
        std::vector<Image> frames;
        // A character's frame number is its position in font_glyphs, so reordering that string
        // reorders the frames. The glyphs keep their own size and are not doubled.
        for (char c : font_glyphs) frames.push_back(glyph(glyph_rows(c)));
        b.add("font", "o_Level_Logic", frames);
    }
    // The text effect's picture glyphs: cell pictures at half size.
    for (const game::PictureGlyph& g : game::picture_glyphs) b.add(std::string(g.picture), "o_FX_text", {halved(b.first(g.source))});
    // The picture glyphs just added were halved from pictures already in the list, so that loop
    // has to follow everything it names as a source.
    return out;
}

}  // namespace art
