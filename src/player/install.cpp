// Hooks the player's kinds and handlers onto the game: the player element
// itself, the pickups and exits, the keyboard and pointer paths with their
// pads and markers, and the touch controller.
#include "core/cave.h"
#include "player/player.h"

namespace game {

void install_player(Cave& g) {
    g.rules.player = rule_player;
    install_player_input(g);
    install_touch(g);
}

}  // namespace game
