// The campaign's pictures: the level maps' tiles, the delete button, the on-screen and map buttons, the tutorial plaque, the
// hint marker and the text effect's glyphs. Each has the size the campaign
// lays its texts and stars out in, drawn on a grid of half that size and
// doubled, like every other picture. Texts a picture carries (a tile's
// number, "Delete SaveGame", "Tutorial") are drawn by the campaign over it,
// so those plates leave their middles plain.
#include <algorithm>
#include <string>

#include "art/gallery.h"
#include "art/image.h"
#include "art/lettering.h"
#include "campaign/text_effect.h"

namespace art {

namespace {

constexpr Argb outline = rgb(20, 16, 28), shine = rgb(255, 255, 235);

// A plate's colours: its lit edge, its face, its shaded edge.
struct Plate {
    Argb light, face, shade;
};
constexpr Plate sand{rgb(246, 232, 180), rgb(214, 192, 124), rgb(156, 128, 70)};
constexpr Plate parchment{rgb(250, 244, 222), rgb(232, 220, 190), rgb(180, 164, 126)};
constexpr Plate navy{rgb(120, 160, 240), rgb(52, 84, 168), rgb(28, 44, 104)};
constexpr Plate moss{rgb(130, 220, 130), rgb(44, 142, 72), rgb(22, 84, 40)};
constexpr Plate maroon{rgb(190, 80, 70), rgb(112, 34, 34), rgb(64, 18, 20)};

constexpr Argb gold_light = rgb(255, 240, 140), gold = rgb(240, 200, 50), gold_dark = rgb(190, 140, 20),
               gold_deep = rgb(120, 80, 10);

// A w x h plate on the drawing grid: an outline with its corners cut, the
// lit edge at the top and left, the shaded one at the bottom and right.
Image plate(int w, int h, const Plate& p) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner) continue;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            Argb c = p.face;
            if (edge) c = outline;
            else if (y == 1 || x == 1) c = p.light;
            else if (y == h - 2 || x == w - 2) c = p.shade;
            img.set(x, y, c);
        }
    return img;
}

// A symbol read from a small pixel map, '#' lit in `ink`.
Image symbol(std::string_view rows, Argb ink) { return from_text(rows, {{'#', ink}}); }

// A 5 x 7 glyph of the lettering in `ink`.
Image letter(char c, Argb ink) {
    const std::string_view rows = glyph_rows(c);
    Image img(5, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[static_cast<std::size_t>(y * 6 + x)] == '#') img.set(x, y, ink);
    return img;
}

// Lays a light symbol on a plate with a dark shadow below and to the right,
// so it reads on any face.
void stamp(Image& dst, const Image& sym, int x, int y) {
    Image shadow = sym;
    for (Argb& px : shadow.pixels)
        if (alpha_of(px)) px = outline;
    over(dst, shadow, x + 1, y + 1);
    over(dst, sym, x, y);
}

// Letters and symbols side by side, one pixel apart, centred on the plate.
void stamp_row(Image& dst, const std::vector<Image>& parts) {
    int w = -1, h = 0;
    for (const Image& p : parts) {
        w += p.width + 1;
        h = std::max(h, p.height);
    }
    int x = (dst.width - w) / 2;
    for (const Image& p : parts) {
        stamp(dst, p, x, (dst.height - h) / 2);
        x += p.width + 1;
    }
}

constexpr std::string_view arrow_right = R"(
....#...
....##..
#######.
########
#######.
....##..
....#...
)";

constexpr std::string_view chevron_right = R"(
#...
##..
.##.
..##
.##.
##..
#...
)";

// The map button's mark: the rows of tiles a level map shows.
constexpr std::string_view tiles_mark = R"(
###.###.###
###.###.###
...........
###.###.###
###.###.###
...........
###.###.###
)";

// The win button's mark: a gold star.
Image win_mark() {
    return from_text(R"(
...##...
..#ww#..
###ww###
#wwwwww#
.#wwww#.
.#w##w#.
#w#..#w#
##....##
)",
                     {{'#', gold_deep}, {'w', gold_light}});
}

Image level_tile() {
    Image img = plate(28, 28, sand);
    // An inner frame and four studs, the middle left plain for the number.
    for (int i = 4; i < 24; ++i) {
        img.set(i, 3, sand.shade);
        img.set(3, i, sand.shade);
        img.set(i, 24, sand.light);
        img.set(24, i, sand.light);
    }
    for (auto [x, y] : {std::pair{2, 2}, std::pair{25, 2}, std::pair{2, 25}, std::pair{25, 25}}) {
        img.set(x, y, gold_light);
        img.set(x + 1, y, gold);
        img.set(x, y + 1, gold);
        img.set(x + 1, y + 1, gold_deep);
    }
    return img;
}

// A dark red plate with a sunken line along its length: its text is as
// wide as the plate, so nothing else fits on it.
Image delete_button() {
    Image img = plate(88, 16, maroon);
    for (int x = 3; x < 85; ++x) {
        img.set(x, 3, maroon.shade);
        img.set(x, 12, maroon.light);
    }
    return img;
}

Image tutorial_plaque() {
    Image img = plate(48, 20, parchment);
    for (int i = 3; i < 45; ++i) {
        img.set(i, 3, parchment.shade);
        img.set(i, 16, parchment.shade);
    }
    for (int i = 3; i < 17; ++i) {
        img.set(3, i, parchment.shade);
        img.set(44, i, parchment.shade);
    }
    return img;
}

// The hint's area, faintly, with a speech bubble holding a question mark.
Image hint_marker() {
    Image img(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const int dx = 2 * x + 1 - 48, dy = 2 * y + 1 - 48, d = dx * dx + dy * dy;
            if (d <= 46 * 46) img.set(x, y, d > 42 * 42 ? rgb(255, 230, 80, 150) : rgb(255, 255, 0, 40));
        }
    Image bubble = plate(13, 11, {rgb(255, 255, 255), rgb(255, 246, 190), rgb(230, 200, 90)});
    over(bubble, letter('?', outline), 4, 2);
    over(img, bubble, 17, 16);
    for (int i = 0; i < 3; ++i) img.set(20 - i, 27 + i, outline);
    img.set(20, 27, rgb(230, 200, 90));
    return img;
}

// A text effect glyph: each pixel of the lettering becomes a gold bead, lit
// at its top left and shaded at its bottom right, darker toward the foot.
Image bead_glyph(char c) {
    const std::string_view rows = glyph_rows(c);
    Image img(10, 14);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            if (rows[static_cast<std::size_t>(y * 6 + x)] != '#') continue;
            const bool low = y >= 4;
            img.set(2 * x, 2 * y, low ? gold : gold_light);
            img.set(2 * x + 1, 2 * y, low ? gold_dark : gold);
            img.set(2 * x, 2 * y + 1, low ? gold_dark : gold);
            img.set(2 * x + 1, 2 * y + 1, low ? gold_deep : gold_dark);
        }
    return img;
}

}  // namespace

std::vector<GalleryPicture> campaign_pictures() {
    std::vector<GalleryPicture> out;
    auto add = [&](std::string name, std::string owner, const Image& grid_image) {
        out.push_back({Strip{std::move(name), {enlarged(grid_image, 2)}, 0}, std::move(owner)});
    };

    add("level_tile", "o_jump_to_level", level_tile());
    add("kill_savegame", "o_KILL_SAVEGAME", delete_button());
    add("o_jump_to_tutorial", "o_jump_to_tutorial", tutorial_plaque());
    add("hint", "o_hint", hint_marker());

    // The on-screen buttons share the family's plate and carry a mark each.
    const Image button = plate(32, 12, navy);
    add("o_button", "o_button", button);
    const Image right = symbol(arrow_right, shine);
    const std::pair<const char*, Image> marked[] = {
        {"o_reboot", symbol(tiles_mark, shine)},
        {"o_prev_room", mirrored(right)},
        {"o_next_room", right},
        {"o_win_level", win_mark()},
    };
    for (const auto& [name, mark] : marked) {
        Image img = button;
        stamp_row(img, {mark});
        add(name, name, img);
    }

    // The map-switching buttons spell where they lead.
    const Image chevron = symbol(chevron_right, shine), back = mirrored(chevron);
    auto word = [](std::string_view text) {
        std::vector<Image> letters;
        for (char c : text) letters.push_back(letter(c, shine));
        return letters;
    };
    {
        Image img = plate(48, 12, moss);
        std::vector<Image> parts = word("NEXT");
        parts.push_back(Image(1, 1));
        parts.push_back(chevron);
        parts.push_back(chevron);
        stamp_row(img, parts);
        add("o_levelgroup_next", "o_levelgroup_next", img);
    }
    {
        Image img = plate(48, 12, moss);
        std::vector<Image> parts = {back, back, Image(1, 1)};
        for (Image& l : word("FIRST")) parts.push_back(std::move(l));
        stamp_row(img, parts);
        add("o_levelgroup_pre", "o_levelgroup_pre", img);
    }

    // The level editor's buttons, on a plate of their own colour so that they
    // stand apart from the navigation, and the palette's panel.
    {
        Image edit = plate(32, 12, sand);
        stamp_row(edit, word("EDIT"));
        add("editor_edit", "o_edit", edit);
        struct Tool {
            const char *picture, *kind, *label;
        };
        const Tool tools[] = {{"editor_load", "o_loadlevel", "LOAD"},
                              {"editor_save", "o_savelevel", "SAVE"},
                              {"editor_test", "o_testlevel", "TEST"}};
        for (const Tool& t : tools) {
            Image img = plate(32, 12, parchment);
            stamp_row(img, word(t.label));
            add(t.picture, t.kind, img);
        }
        add("editor_palette", "o_choose_item", plate(56, 28, navy));
    }

    // The text effect's glyphs under the names the text effect looks up; the
    // blank glyph shows nothing.
    // They are drawn at their own size, not doubled like the rest: a glyph
    // sways by its picture's size, and the maps' scale doubles them instead.
    auto add_glyph = [&](std::string name, const Image& img) {
        out.push_back({Strip{std::move(name), {img}, 0}, "o_FX_text"});
    };
    for (char c : std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@(){}/#=!.?^"))
        add_glyph(std::string(game::char2sprite_image(std::string_view(&c, 1))), bead_glyph(c));
    add_glyph(std::string(game::char2sprite_image(" ")), Image(10, 14));
    return out;
}

}  // namespace art
