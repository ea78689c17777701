// Hooks the campaign's kinds onto the game, and the layout helpers the
// campaign's objects share.
#include "campaign/campaign.h"
#include "session/game.h"

namespace game {

// The middle of the area as drawn, so labels and bursts follow a scaled picture and not its grid
// cell.
Point centre_of(const Game& g, const Thing& t) {
    const engine::World::Area a = g.drawn_area(t);
    return {a.x + a.w / 2, a.y + a.h / 2};
}

// Font 0 is also the one hint_draw_screen measures with; changing it here alone would leave hint
// panels misfitting their text.
void draw_centred_text(Game& g, float x, float y, std::string_view text, engine::Colour colour) {
    engine::Canvas* canvas = g.canvas();
    if (!canvas || text.empty()) return;
    engine::TextDraw t;
    t.font = 0;
    t.x = x;
    t.y = y;
    t.text = text;
    t.colour = colour;
    t.halign = engine::HAlign::centre;
    t.valign = engine::VAlign::middle;
    canvas->text(t);
}

// enter_level_map records the map's number, so this turns false in any other scene; scene 0 never
// counts.
bool on_level_map(const Game& g) { return g.scene_number() > 0 && g.level_active_overworld_no == g.scene_number(); }

bool plays_a_level(const Game& g) {
    if (g.scene_number() == 0 || !g.k_player) return false;
    // Reads the scene's placements, not live objects, so a player who has died or moved changes
    // nothing.
    for (const engine::PlacedObject& p : g.scene().placed)
        if (p.kind == g.k_player) return true;
    return false;
}

void install_campaign(Game& g) {
    install_buttons(g);
    install_level_maps(g);
    install_hints(g);
    install_text_effects(g);
    install_decorations(g);
}

}  // namespace game
