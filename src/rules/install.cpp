// install_rules: every rule subsystem's installer, then the behaviour that
// kinds take from the kinds they are modelled on.
#include "rules/rules.h"

#include "core/cave.h"
#include "creatures/creatures.h"
#include "destruction/destruction.h"
#include "mechanisms/mechanisms.h"
#include "physics/physics.h"
#include "player/player.h"

namespace game {

void install_rules(Cave& g) {
    install_physics(g);
    install_player(g);
    install_creatures(g);
    install_destruction(g);
    install_mechanisms(g);
    g.copy_behaviour_from_models();
}

}  // namespace game
