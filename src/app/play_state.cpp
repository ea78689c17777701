// The state file's game part (see play_state.h).
#include "app/play_state.h"

#include <nlohmann/json.hpp>

#include "core/dump.h"
#include "session/game.h"

namespace app {

// Starts from the dump of the game state and adds keys for the scene, the menu, the level card,
// the clickable objects and the map choice, then returns it all as one JSON text. Positions come
// from the game's own layout calls, so a reader can aim clicks by them.
std::string play_state_json(game::Game& g) {
    nlohmann::json j = game::dump_state(g);
    j["scene_width"] = g.scene_width();
    j["scene_height"] = g.scene_height();
    j["title"] = engine::title_of(g.scene());
    j["paused"] = g.paused();
    j["editing"] = g.game_running == 0;
    // Indexed by the number of the menu page, so the names must stay in the enum's order, and a
    // new page needs a name here.
    const char* pages[] = {"closed", "pause", "quit", "settings"};
    nlohmann::json menu;
    menu["page"] = pages[static_cast<int>(g.menu.page)];
    menu["choice"] = g.menu.choice;
    nlohmann::json lines = nlohmann::json::array();
    const std::vector<std::string> texts = game::menu_lines(g);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto [x, y] = game::menu_line_centre(g, static_cast<int>(i));
        lines.push_back({{"text", texts[i]}, {"centre", {x, y}}});
    }
    menu["lines"] = std::move(lines);
    // The key is absent while the menu is closed; map_choice below is written as null instead.
    if (g.menu.page != game::PauseMenu::Page::closed) menu["area"] = game::menu_box(g);
    j["menu"] = std::move(menu);
    j["card"] = g.card.until >= 0;
    j["card_top"] = g.card.top;
    nlohmann::json areas = nlohmann::json::array();
    for (const engine::Object* o : g.all_objects()) {
        if (!o->active || !o->visible || o->picture.empty()) continue;
        const auto& kind = static_cast<const game::GameKind&>(*o->kind);
        // A handler for either half of a click is enough to be listed.
        if (!o->kind->pointer_released && !o->kind->pointer_pressed) continue;
        if (kind.element) continue;
        const engine::World::Area a = g.drawn_area(*o);
        areas.push_back({{"kind", std::string(o->kind->name)}, {"area", {a.x, a.y, a.w, a.h}}});
    }
    j["clickable"] = std::move(areas);
    if (const engine::Object* chosen = game::map_chosen(g)) {
        const engine::World::Area a = g.drawn_area(*chosen);
        j["map_choice"] = {{"kind", std::string(chosen->kind->name)}, {"area", {a.x, a.y, a.w, a.h}}};
    } else {
        j["map_choice"] = nullptr;
    }
    return j.dump();
}

}  // namespace app
