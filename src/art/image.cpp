// Pixel maps and composition.
#include "art/image.h"

#include <stdexcept>
#include <string>

namespace art {

// At t = 0 the result is a, at 255 it is b, and alpha is mixed like the colours. A channel going
// from 100 to 200 at t = 51 becomes 120.
Argb mix(Argb a, Argb b, int t) {
    auto ch = [t](int x, int y) { return x + (y - x) * t / 255; };
    return rgb(ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)), ch(blue_of(a), blue_of(b)),
               ch(alpha_of(a), alpha_of(b)));
}

Image from_text(std::string_view map, const Palette& palette) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    // A last row without a newline sets end to the map's size, so start becomes size + 1 and the
    // loop ends. For "ab\ncd" start goes 0, 3, 6.
    while (start <= map.size()) {
        std::size_t end = map.find('\n', start);
        if (end == std::string_view::npos) end = map.size();
        rows.push_back(map.substr(start, end - start));
        start = end + 1;
    }
    while (!rows.empty() && rows.front().find_first_not_of(' ') == std::string_view::npos) rows.erase(rows.begin());
    while (!rows.empty() && rows.back().find_first_not_of(' ') == std::string_view::npos) rows.pop_back();
    // Blank lines are trimmed only at the two ends, so a raw string may open and close with a
    // newline. Rows of dots aren't blank and keep their place as margins.
    if (rows.empty()) throw std::logic_error("empty pixel map");
    // The first remaining row sets the width; a later row of another length throws, including an
    // empty line in the middle.
    const int w = static_cast<int>(rows.front().size());
    Image img(w, static_cast<int>(rows.size()));
    for (int y = 0; y < img.height; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        if (static_cast<int>(row.size()) != w)
            throw std::logic_error("pixel map row " + std::to_string(y) + " is not " + std::to_string(w) + " wide");
        for (int x = 0; x < w; ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            // Dots and spaces are skipped before the palette is searched, so an entry for either
            // has no effect.
            if (c == '.' || c == ' ') continue;
            bool found = false;
            // The first entry with the key wins if the palette holds it twice.
            for (const auto& [key, colour] : palette) {
                if (key != c) continue;
                img.set(x, y, colour);
                found = true;
                break;
            }
            if (!found) throw std::logic_error(std::string("pixel map uses a character outside its palette: ") + c);
        }
    }
    return img;
}

void over(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            const Argb s = src.at(x, y);
            const int a = alpha_of(s);
            if (a == 0) continue;
            const Argb d = dst.at(x + ox, y + oy);
            // Copying is exact when the source is opaque or nothing lies beneath, and spares the
            // blend its rounding.
            if (a == 255 || alpha_of(d) == 0) {
                dst.set(x + ox, y + oy, s);
                continue;
            }
            // Source over destination, straight alpha.
            const int da = alpha_of(d) * (255 - a) / 255;
            // Since a is at least 1 here, the division by oa can't be by zero. With a = 128 over
            // an opaque pixel, da is 127 and oa 255, so a channel of 200 over 100 gives 150.
            const int oa = a + da;
            auto ch = [&](int sc, int dc) { return (sc * a + dc * da) / oa; };
            dst.set(x + ox, y + oy,
                    rgb(ch(red_of(s), red_of(d)), ch(green_of(s), green_of(d)), ch(blue_of(s), blue_of(d)), oa));
        }
    }
}

Image recoloured(const Image& src, std::initializer_list<std::pair<Argb, Argb>> swaps) {
    Image out = src;
    for (Argb& p : out.pixels) {
        // Pixels are compared with their alpha, and the first match ends the search, so swaps
        // don't chain: with A to B and B to C, an A pixel becomes B.
        for (const auto& [from, to] : swaps) {
            if (p == from) {
                p = to;
                break;
            }
        }
    }
    return out;
}

Image tinted(const Image& src, Argb tint, int t) {
    Image out = src;
    for (Argb& p : out.pixels) {
        if (alpha_of(p) == 0) continue;
        const Argb m = mix(p, tint, t);
        // The mix also shifted alpha towards the tint's, so the pixel's own alpha is put back and
        // the outline stays as it was.
        p = (m & 0x00ffffffu) | (p & 0xff000000u);
    }
    return out;
}

Image faded(const Image& src, int a) {
    Image out = src;
    // Alpha is scaled, not replaced, so soft edges stay softer than the rest: 200 faded by 128
    // becomes 100. A value of 255 changes nothing.
    for (Argb& p : out.pixels) p = (p & 0x00ffffffu) | (static_cast<Argb>(alpha_of(p) * a / 255) << 24);
    return out;
}

Image enlarged(const Image& src, int factor) {
    Image out(src.width * factor, src.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, src.at(x / factor, y / factor));
    return out;
}

Image halved(const Image& src) {
    // Keeps the top-left pixel of each two-by-two block without averaging, so no new colours
    // appear. An odd last row or column is dropped: width 5 gives 2, read from columns 0 and 2.
    Image out(src.width / 2, src.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, src.at(x * 2, y * 2));
    return out;
}

Image mirrored(const Image& src) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.set(src.width - 1 - x, y, src.at(x, y));
    return out;
}

Image turned_left(const Image& src) {
    // Width and height change places for a quarter turn anticlockwise. In a picture 3 wide and 2
    // high, the top right pixel (2, 0) lands at (0, 0) and the top left at (0, 2).
    Image out(src.height, src.width);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.set(y, src.width - 1 - x, src.at(x, y));
    return out;
}

}  // namespace art
