// Small RGBA images for building the game's artwork in code: pixel maps
// written as text (one character per pixel, looked up in a palette), and the
// few operations that compose pictures from parts (laying one image over
// another, recolouring, shrinking a part to show it inside a holder).
//
// Artwork is drawn on a 16 x 16 grid and doubled into the 32 x 32 cell, so
// every picture shares one pixel size and scales crisply by whole factors.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

using Argb = std::uint32_t;  // 0xAARRGGBB

constexpr Argb rgb(int r, int g, int b, int a = 255) {
    return (static_cast<Argb>(a) << 24) | (static_cast<Argb>(r) << 16) | (static_cast<Argb>(g) << 8) |
           static_cast<Argb>(b);
}
constexpr int alpha_of(Argb c) { return static_cast<int>(c >> 24); }
constexpr int red_of(Argb c) { return static_cast<int>((c >> 16) & 0xff); }
constexpr int green_of(Argb c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int blue_of(Argb c) { return static_cast<int>(c & 0xff); }

// Mixes a toward b by t/255.
Argb mix(Argb a, Argb b, int t);

struct Image {
    int width = 0, height = 0;
    std::vector<Argb> pixels;  // row by row; 0 is transparent

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0) {}
    Argb at(int x, int y) const {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0 : pixels[static_cast<std::size_t>(y * width + x)];
    }
    void set(int x, int y, Argb c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<std::size_t>(y * width + x)] = c;
    }
};

// A palette entry: the character in a pixel map and its colour. '.' and ' '
// are always transparent.
using Palette = std::vector<std::pair<char, Argb>>;

// Reads a pixel map: rows separated by newlines (blank leading and trailing
// lines ignored), every row as wide as the first. A character missing from
// the palette is a fault in the map and throws std::logic_error, so a typo
// cannot silently leave a hole.
Image from_text(std::string_view map, const Palette& palette);

// Lays src over dst at (x, y), blending by src's alpha.
void over(Image& dst, const Image& src, int x = 0, int y = 0);
// Every pixel whose colour is `from` becomes `to`.
Image recoloured(const Image& src, std::initializer_list<std::pair<Argb, Argb>> swaps);
// Every visible pixel mixed toward `tint` by t/255, alpha kept.
Image tinted(const Image& src, Argb tint, int t);
// Every visible pixel's alpha scaled by a/255.
Image faded(const Image& src, int a);
// Whole-factor scaling up (each pixel becomes factor x factor).
Image enlarged(const Image& src, int factor);
// Halved by taking every second pixel: a part shown small inside a holder.
Image halved(const Image& src);
Image mirrored(const Image& src);  // left to right
// A quarter turn counterclockwise.
Image turned_left(const Image& src);

}  // namespace art
