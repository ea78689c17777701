// The amoeba of each colour, for rules outside the amoeba's own: gravity
// calls it when a falling drop lands and turns into the amoeba of its colour.
#pragma once

#include <string_view>

#include "core/cave.h"

namespace game {

// The amoeba kind of a colour ("amoba", "amoba blue", ...); plain amoeba for
// any colour outside the strains.
const GameKind& amoeba_of_colour(const Cave& g, std::string_view colour);

}  // namespace game
