// Choosing on a level map without the pointer, for a keyboard or a
// controller alone: an arrow (a controller's d-pad or stick) moves a frame
// from the thing a click would open to the nearest one in that direction,
// and Enter or Space (a controller's A) opens it as a click does. The things
// are the level tiles, the tutorial tiles and the two map-switching buttons;
// the delete button is left to the pointer. The first arrow chooses the
// first open level without a star yet; moving the pointer hands the choice
// back to it.
#include <cmath>
#include <limits>

#include "campaign/campaign.h"
#include "session/game.h"

namespace game {

namespace {

constexpr std::string_view choosable_kinds[] = {"o_jump_to_level", "o_jump_to_tutorial", "o_levelgroup_pre",
                                                "o_levelgroup_next"};

std::vector<engine::Object*> choosables(Game& g) {
    std::vector<engine::Object*> out;
    for (std::string_view name : choosable_kinds) {
        const GameKind* kind = g.kind(name);
        if (!kind) continue;
        for (engine::Object* o : g.objects_of(*kind))
            if (o->alive && o->active && o->visible) out.push_back(o);
    }
    return out;
}

bool is_tile(const Game& g, const engine::Object& o) { return o.kind == g.k_level_tile; }

bool pointer_over(const Game& g, const engine::Object& o) {
    const engine::World::Area a = g.drawn_area(o);
    const auto px = static_cast<float>(g.input().pointer_x()), py = static_cast<float>(g.input().pointer_y());
    return px >= a.x && px < a.x + a.w && py >= a.y && py < a.y + a.h;
}

// The tile shows its label while chosen (an open one), as under the pointer.
void choose(Game& g, PauseMenu& c, const std::vector<engine::Object*>& all, int next) {
    if (next == c.map_choice) return;
    if (c.map_choice >= 0 && c.map_choice < static_cast<int>(all.size())) {
        engine::Object& before = *all[static_cast<std::size_t>(c.map_choice)];
        if (is_tile(g, before)) static_cast<SceneThing&>(before).show_name = pointer_over(g, before) ? 1 : 0;
    }
    c.map_choice = next;
    if (next < 0) return;
    engine::Object& now = *all[static_cast<std::size_t>(next)];
    if (is_tile(g, now)) {
        auto& tile = static_cast<SceneThing&>(now);
        tile.show_name = tile.level_unlocked ? 1 : 0;
    }
    g.play_sound(Sound::menu_move);
}

// The open level tile with the lowest number and no star, or else the open
// one with the lowest number, or else the first thing.
int first_choice(const Game& g, const std::vector<engine::Object*>& all) {
    int best = -1;
    std::int64_t best_key = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!is_tile(g, *all[i])) continue;
        const auto& tile = static_cast<const SceneThing&>(*all[i]);
        if (!tile.level_unlocked) continue;
        const std::int64_t key = (tile.stars > 0 ? std::int64_t{1} << 40 : 0) + tile.level_no;
        if (key < best_key) {
            best_key = key;
            best = static_cast<int>(i);
        }
    }
    return best >= 0 || all.empty() ? best : 0;
}

// The nearest thing ahead in the direction (dx, dy): its centre ahead and
// no further to the side than ahead, a step to the side counting twice a
// step ahead. Nothing there: the choice stays.
int next_choice(const Game& g, const std::vector<engine::Object*>& all, int from, int dx, int dy) {
    const Point here = centre_of(g, static_cast<const Thing&>(*all[static_cast<std::size_t>(from)]));
    int best = from;
    float best_cost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Point there = centre_of(g, static_cast<const Thing&>(*all[i]));
        const float ahead = (there.x - here.x) * static_cast<float>(dx) + (there.y - here.y) * static_cast<float>(dy);
        const float aside = std::abs((there.x - here.x) * static_cast<float>(dy) - (there.y - here.y) * static_cast<float>(dx));
        if (ahead < 1 || aside > ahead) continue;
        if (const float cost = ahead + 2 * aside; cost < best_cost) {
            best_cost = cost;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

bool map_choice_key(Game& g, engine::Key key, bool down) {
    PauseMenu& c = g.menu;
    if (!on_level_map(g)) return false;
    int dx = 0, dy = 0;
    switch (key) {
        case engine::Key::left: dx = -1; break;
        case engine::Key::right: dx = 1; break;
        case engine::Key::up: dy = -1; break;
        case engine::Key::down: dy = 1; break;
        case engine::Key::enter:
        case engine::Key::space: {
            if (down) return true;
            engine::Object* chosen = map_chosen(g);
            if (!chosen || !chosen->kind->pointer_released) return false;
            chosen->kind->pointer_released(g, *chosen, engine::Button::left);
            return true;
        }
        default: return false;
    }
    if (!down) return true;
    const std::vector<engine::Object*> all = choosables(g);
    if (all.empty()) return true;
    const bool none = c.map_choice < 0 || c.map_choice >= static_cast<int>(all.size());
    choose(g, c, all, none ? first_choice(g, all) : next_choice(g, all, c.map_choice, dx, dy));
    return true;
}

void map_choice_pointer_moved(Game& g) {
    PauseMenu& c = g.menu;
    if (c.map_choice < 0) return;
    choose(g, c, choosables(g), -1);
}

engine::Object* map_chosen(Game& g) {
    const PauseMenu& c = g.menu;
    if (!on_level_map(g) || c.map_choice < 0) return nullptr;
    const std::vector<engine::Object*> all = choosables(g);
    return c.map_choice < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(c.map_choice)] : nullptr;
}

void map_choice_draw(Game& g, engine::Canvas& canvas) {
    const engine::Object* chosen = map_chosen(g);
    if (!chosen) return;
    const engine::World::Area a = g.drawn_area(*chosen);
    const engine::Colour gold{250, 210, 40, 255};
    canvas.rect(a.x - 4, a.y - 4, a.w + 8, a.h + 8, gold, false);
    canvas.rect(a.x - 3, a.y - 3, a.w + 6, a.h + 6, gold, false);
}

}  // namespace game
