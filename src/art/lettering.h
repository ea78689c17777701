// The game's lettering: five by seven glyphs for the head-up bar's pixel
// font (gallery.cpp) and the text effect's glyph pictures
// (campaign_pictures.cpp).
#pragma once

#include <string_view>

namespace art {

// Seven rows of five pixels, separated by spaces, '#' lit. Capital letters,
// digits, small letters (the small 'x' doubles as a times sign) and the
// marks " :@+-/!.?(){}#=^<>"; a character without a glyph throws
// std::logic_error, so a picture cannot silently lose a letter.
std::string_view glyph_rows(char c);

}  // namespace art
