// The text effect's glyph table, for the text effect (text_effect.cpp) and
// its tests.
#pragma once

#include <string_view>

namespace game {

// The twelve picture codes. Each shows a small picture of one of the cave's
// own things, drawn from its cell picture at half size: a glyph sways by
// its own picture's size, and half a cell keeps a line of them on its map.
struct PictureGlyph {
    std::string_view code, picture, source;
};
inline constexpr PictureGlyph picture_glyphs[] = {
    {"_B", "fx_bomb", "o_bomb"},         {"_b", "fx_bug", "o_bug_L"},         {"_p", "fx_player", "o_player"},
    {"_d", "fx_diamond", "gem_diamond"}, {"_m", "fx_magic_wall", "o_magic_wall"}, {"_w", "fx_wall", "o_wall"},
    {"_r", "fx_rock", "o_rock"},         {"_s", "fx_saphire", "gem_saphire"}, {"_h", "fx_ghost", "o_ghost"},
    {"_j", "fx_yum_yum", "o_yum_yum"},   {"_k", "fx_key_red", "o_key_red"},   {"_g", "fx_emerald", "gem_emerald"},
};

// The glyph picture of one character or of one picture code ("_" and a
// letter): letters, a few punctuation marks and twelve pictures; every other
// text, digits included, gets the blank glyph "_space".
std::string_view char2sprite_image(std::string_view code);

}  // namespace game
