// The text effect's glyph table, for the text effect (text_effect.cpp) and
// its tests.
#pragma once

#include <string_view>

namespace game {

// The glyph picture of one character or of one picture code ("_" and a
// letter): letters, a few punctuation marks and twelve pictures; every other
// text, digits included, gets the blank glyph "_space".
std::string_view char2sprite_image(std::string_view code);

}  // namespace game
