// install_rules: the catalogue's kinds, every rule subsystem's installer,
// then the kinds the rules name, found once.
#include "rules/rules.h"

#include "core/cave.h"
#include "creatures/creatures.h"
#include "destruction/destruction.h"
#include "mechanisms/mechanisms.h"
#include "physics/physics.h"
#include "player/player.h"

namespace game {

void install_rules(Cave& g) {
    g.add_catalogue(catalogue_rows());
    install_physics(g);
    install_player(g);
    install_creatures(g);
    install_destruction(g);
    install_mechanisms(g);
    g.resolve_named_kinds();
}

}  // namespace game
