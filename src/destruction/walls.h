// What a brick wall leaves when a blast takes it: the next thinner wall of a
// layered wall, or the element a content wall hides. Read by the rules and
// by the level check, which counts what a cave's walls can give.
#pragma once

#include <string_view>

namespace game {

// The kind a wall of this kind leaves, or empty for a plain brick wall and
// for any other kind.
std::string_view what_the_wall_leaves(std::string_view wall);

}  // namespace game
