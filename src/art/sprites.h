// The hand-drawn pixel maps of the game's artwork, 16 x 16 characters each
// (a few frames of a creature are separate maps). The characters are roles,
// not colours: the gallery (gallery.cpp) gives each map a palette, so one
// key map becomes four keys and one gem cut four gems.
//
//   k outline     w highlight    1 2 3 4  main colour, light to dark
//   a b c  second colour, light to dark    g h j  greys, light to dark
//   r red   y yellow   o orange   p pink
#pragma once

#include <string_view>

namespace art {

// The map of that name; an unknown name throws std::logic_error.
std::string_view sprite_map(std::string_view name);

}  // namespace art
