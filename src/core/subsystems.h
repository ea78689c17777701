// Each subsystem hooks its kinds and handlers onto the game when a Game is
// built. They run in this order, after the catalogue's kinds exist; a later
// installer may add kinds of its own with Game::add_kind.
#pragma once

namespace game {

class Game;

void install_controller(Game& g);   // core: o_Level_Logic, templates
void install_physics(Game& g);      // drift, gravity, containers
void install_player(Game& g);       // player, pickups, input, touch
void install_creatures(Game& g);
void install_destruction(Game& g);  // explosions, bombs, amoeba, walls
void install_mechanisms(Game& g);   // machines, alien wheel, lava, teleporters
void install_campaign(Game& g);     // roster, maps, menus, hints
void install_editor(Game& g);
// Last: the artwork replaces the placeholder pictures the others named.
void install_art(Game& g);

}  // namespace game
