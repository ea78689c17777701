// Puts the creature section into the cave's table and hooks the creatures'
// kill handlers onto their kinds. Called once when the game is built
// (rules/install.cpp).
#include "creatures/creatures.h"

namespace game {

void install_creatures(Cave& g) {
    g.rules.creatures = rule_creatures;
    for (const char* name : {"o_bug_L", "o_bug_R", "o_mole_L"}) g.kind_for_install(name).kill = bug_kill;
    for (const char* name : {"o_butterfly_L", "o_butterfly_R", "o_alien"}) g.kind_for_install(name).kill = fiery_kill;
    g.kind_for_install("o_yum_yum").kill = yamyam_kill;
    g.kind_for_install("o_ghost").kill = ghost_kill;
}

}  // namespace game
