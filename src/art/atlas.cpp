// Shelf packing of picture strips into one sheet.
#include "art/atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace art {

// All strips are checked before anything is placed, so a bad one throws before any position is
// worked out. Example with sheet_width 100 and strips A 40 x 10, B 50 x 30 and C 30 x 20: they are
// taken as B, C, A. B lies at (0, 0), C at (50, 0), and A would end at 120, so it opens a shelf at
// y = 30 and the sheet is 40 high.
Layout lay_out(const std::vector<Strip>& strips, int sheet_width) {
    Layout out;
    out.pictures.resize(strips.size());
    std::vector<std::size_t> order(strips.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (const Strip& s : strips) {
        if (s.frames.empty()) throw std::logic_error("picture " + s.name + " has no frames");
        for (const Image& f : s.frames)
            if (f.width != s.frames.front().width || f.height != s.frames.front().height)
                throw std::logic_error("picture " + s.name + " has frames of differing sizes");
        if (s.frames.front().width * static_cast<int>(s.frames.size()) > sheet_width)
            throw std::logic_error("picture " + s.name + " is wider than the sheet");
    }
    // Indices are sorted rather than strips, so pictures[i] still belongs to strips[i], which
    // draw_sheet relies on. The stable sort keeps strips of equal height in their given order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return strips[a].frames.front().height > strips[b].frames.front().height;
    });
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        const Strip& s = strips[i];
        const int w = s.frames.front().width * static_cast<int>(s.frames.size());
        const int h = s.frames.front().height;
        // A strip ending exactly at the sheet's edge still fits. After a break it starts at x = 0,
        // where the width check above guarantees it room.
        if (x + w > sheet_width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        engine::PictureInfo& info = out.pictures[i];
        info.name = s.name;
        info.width = s.frames.front().width;
        info.height = h;
        info.frames = static_cast<int>(s.frames.size());
        info.in_sheet = true;
        info.sheet_x = x;
        info.sheet_y = y;
        info.period = s.period;
        info.rest = s.rest;
        x += w;
        shelf = std::max(shelf, h);
    }
    out.sheet_width = sheet_width;
    // The last shelf is still open here, so its height is added; with no strips the height is 0.
    out.sheet_height = y + shelf;
    return out;
}

engine::Sheet draw_sheet(const std::vector<Strip>& strips, const Layout& layout) {
    engine::Sheet sheet;
    sheet.width = layout.sheet_width;
    sheet.height = layout.sheet_height;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height), 0);
    for (std::size_t i = 0; i < strips.size() && i < layout.pictures.size(); ++i) {
        const engine::PictureInfo& info = layout.pictures[i];
        for (std::size_t f = 0; f < strips[i].frames.size(); ++f) {
            const Image& img = strips[i].frames[f];
            const int fx = info.sheet_x + static_cast<int>(f) * info.width;
            for (int py = 0; py < img.height; ++py)
                for (int px = 0; px < img.width; ++px)
                    sheet.pixels[static_cast<std::size_t>((info.sheet_y + py) * sheet.width + fx + px)] = img.at(px, py);
        }
    }
    return sheet;
}

Packed pack(const std::vector<Strip>& strips, int sheet_width) {
    Layout layout = lay_out(strips, sheet_width);
    Packed out;
    out.sheet = draw_sheet(strips, layout);
    // Moved out after draw_sheet has read the layout, which needs these entries.
    out.pictures = std::move(layout.pictures);
    return out;
}

}  // namespace art
