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
    g.add_catalogue(catalogue_rows());
    // Creation steps beyond plain values.
    g.kind_for_install("o_coin").own_record = true;
    g.kind_for_install("o_eis_rock_with_real_object").content_kind = g.kind("o_rock");
    g.kind_for_install("o_eis_rock_with_real_object").prototype.my_type = g.kind("o_ice");
    g.kind_for_install("o_tunnel4rocks_filled").content_kind = g.kind("o_rock");
    GameKind& lit = g.kind_for_install("o_dynamite_lit");
    lit.creation_timer1 = 1;
    lit.creation_kill_frames = 2;
    lit.creation_kill_seconds = true;
    GameKind& explosion = g.kind_for_install("o_explosion");
    explosion.creation_timer1 = 0;
    explosion.creation_kill_frames = 10;
    explosion.creation_kill_seconds = false;

    install_physics(g);
    install_player(g);
    install_creatures(g);
    install_destruction(g);
    install_mechanisms(g);
    g.copy_behaviour_from_models();
}

}  // namespace game
