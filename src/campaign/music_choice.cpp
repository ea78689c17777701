// Which music a scene plays: the level maps their own theme, a level the
// theme of what fills it. A level with anything mechanical in it (a lever's
// machine, an alien wheel, lava or teleporters) plays the machines' theme;
// else one with creatures or amoeba the creatures' theme; else the digging
// theme. Scenes of neither kind (the start scene) leave the music playing.
#include "campaign/campaign.h"
#include "session/game.h"

namespace game {

std::string_view music_theme_of(const Game& g) {
    if (on_level_map(g)) return "map";
    if (!plays_a_level(g)) return {};
    bool creatures = false;
    for (const engine::PlacedObject& p : g.scene().placed) {
        const auto* k = static_cast<const GameKind*>(p.kind);
        if (!k) continue;
        const Typus t = k->prototype.typus;
        // Lava and teleporters are placed as markers that unpack at the start.
        if (t == "machine" || t == "alienwheel" || t == "unpackme" || k == g.k_lava || k == g.k_teleporter)
            return "machines";
        if (t == "enemy" || t == "amoba") creatures = true;
    }
    return creatures ? "creatures" : "digging";
}

}  // namespace game
