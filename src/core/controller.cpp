// The level controller o_Level_Logic: made once in the start scene and kept
// for the whole game. At every scene start it fills the grid (every element
// flies in from the controller to its cell) and arms the tick; its clock
// counts the level time down once a second; it draws the head-up display and
// takes the two speed keys.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/controller.h"
#include "core/cave.h"
#include "core/rule_pictures.h"
#include "core/tick.h"

namespace game {

namespace {

constexpr int clock_timer = 10;
constexpr int tick_timer = 0;

void controller_create(engine::World& w, engine::Object& o) {
    Cave& g = static_cast<Cave&>(w);
    // There is one controller for the whole game: entering the start scene
    // again must not start the globals afresh.
    if (Thing* existing = g.controller(); existing && existing != &o) {
        g.remove(o);
        return;
    }
    Globals& gl = g;
    gl = Globals{};
    g.maxdx = g.scene_width() / cell_size + 2;
    g.maxdy = g.scene_height() / cell_size + 2;
    g.CPUowner = o.handle;
    g.level_active_overworld_no = g.scene_number();
    g.const_default_room_speed = g.frame_rate();
    g.const_room_speed = g.const_default_room_speed;
    g.set_timer(o, clock_timer, 1);
}

bool holds_others(const Thing& t) { return t.typus == "container" || t.typus == "ice"; }
bool is_growing_container(const Thing& t) { return t.typus == "container" && t.colour == "growing item"; }

// Starts a glide of 10 frames from (from_x, from_y) to cell (c, r), with the
// element drawn at the start point now.
void fly(Cave& g, Thing& t, float from_x, float from_y, std::int64_t c, std::int64_t r) {
    t.pixel_steps = 10;
    t.new_x = static_cast<std::int32_t>(c * cell_size);
    t.new_y = static_cast<std::int32_t>(r * cell_size);
    t.old_x = static_cast<std::int32_t>(from_x);
    t.old_y = static_cast<std::int32_t>(from_y);
    t.x = from_x;
    t.y = from_y;
    t.posx = static_cast<std::int32_t>(c);
    t.posy = static_cast<std::int32_t>(r);
    g.wake(t);
}

void controller_timer(engine::World& w, engine::Object& o, int timer) {
    Cave& g = static_cast<Cave&>(w);
    if (timer == tick_timer) run_tick(g);
    else if (timer == clock_timer) clock_step(g, static_cast<Thing&>(o));
}

void controller_key(engine::World& w, engine::Object&, engine::Key key, bool pressed) {
    if (pressed) return;
    if (key == engine::Key::kp_minus && w.frame_rate() > 1) w.set_frame_rate(w.frame_rate() - 1);
    if (key == engine::Key::kp_plus) w.set_frame_rate(w.frame_rate() + 1);
}

void draw_lines(engine::Canvas& canvas, const std::vector<std::string>& lines,
                const std::vector<std::pair<int, int>>& at, int ox, int oy, engine::Colour colour) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::TextDraw t;
        t.font = 0;
        t.x = static_cast<float>(at[i].first + ox);
        t.y = static_cast<float>(at[i].second + oy);
        t.text = lines[i];
        t.colour = colour;
        canvas.text(t);
    }
}

void controller_draw_screen(engine::World& w, engine::Object&) { draw_head_up_display(static_cast<Cave&>(w)); }

}  // namespace

void fill_grid(Cave& g) {
    Thing& ctl = *g.controller();
    const std::int64_t w = g.maxdx, h = g.maxdy;
    g.reset_grid();

    // Elements by the cell whose pixel point their drawn area holds; elements
    // above the visible area (the yam-yam templates) by their cell as well.
    // Most cells hold one placed element: a flat table keeps those, and the
    // few cells shared by several keep their lists on the side.
    std::vector<Thing*> only(static_cast<std::size_t>(w * h), nullptr);
    std::unordered_map<std::int64_t, std::vector<Thing*>> shared, outside;
    auto cell_key = [](std::int64_t c, std::int64_t r) { return (c << 32) ^ (r & 0xffffffff); };
    for (engine::Object* o : g.all_objects()) {
        if (!game_kind(*o->kind).element) continue;
        Thing& t = static_cast<Thing&>(*o);
        const auto c = static_cast<std::int64_t>(std::ceil(t.x / cell_size));
        const auto r = static_cast<std::int64_t>(std::ceil(t.y / cell_size));
        if (!g.in_grid(c, r)) {
            outside[cell_key(c, r)].push_back(&t);
            continue;
        }
        Thing*& first = only[static_cast<std::size_t>(c * h + r)];
        if (!first) {
            first = &t;
            continue;
        }
        auto& list = shared[c * h + r];
        if (list.empty()) list.push_back(first);
        list.push_back(&t);
    }
    std::vector<Thing*> single(1);
    auto elements_at = [&](std::int64_t c, std::int64_t r) -> const std::vector<Thing*>& {
        const std::size_t i = static_cast<std::size_t>(c * h + r);
        if (auto it = shared.find(c * h + r); it != shared.end()) return it->second;
        single.assign(only[i] ? 1 : 0, only[i]);
        return single;
    };
    auto pick = [](const std::vector<Thing*>& here) -> Thing* {
        Thing* chosen = nullptr;
        for (Thing* t : here) {
            if (here.size() > 1 && holds_others(*t)) return t;
            chosen = t;  // the last placed one stands on top
        }
        return chosen;
    };

    const auto cx = static_cast<std::int32_t>(ctl.x), cy = static_cast<std::int32_t>(ctl.y);
    for (std::int64_t c = 0; c < w; ++c) {
        for (std::int64_t r = 0; r < h; ++r) {
            const auto& here = elements_at(c, r);
            Thing* e = pick(here);
            const auto px = static_cast<std::int32_t>(c * cell_size), py = static_cast<std::int32_t>(r * cell_size);
            Thing* captured = nullptr;
            if (e && is_growing_container(*e)) {
                for (Thing* t : here)
                    if (t != e && t->x == e->x && t->y == e->y) captured = t;
                if (captured) {
                    // The content stays where it stands, under its container.
                    e->content = e->next_item_to_suck_in = captured->handle;
                    g.set_dirty(*captured, 1);
                    captured->owner = e->handle;
                    fly(g, *captured, e->x, e->y, c, r);
                } else {
                    g.remove(*e);
                    e = nullptr;
                }
            }
            // A growing container in a cell that another container or an ice
            // block claims would stand outside the grid for good, capturing
            // nothing and never leaving: it goes.
            if (here.size() > 1) {
                for (Thing* t : here)
                    if (t != e && t != captured && t->alive && is_growing_container(*t)) g.remove(*t);
            }
            if (!e) e = &g.make_element(*g.k_empty, static_cast<float>(px), static_cast<float>(py));
            g.set_dirty(*e, 1);
            g.set_cell(c, r, *e);
            e->owner = ctl.handle;
            fly(g, *e, ctl.x, ctl.y, c, r);
            if (e->typus == "container" && e->colour == "tunnel4rocks") {
                // A filled tunnel's rock flies in with it.
                if (Thing* content = g.content_of(*e); content && content != e) {
                    const std::int32_t steps = content->pixel_steps;
                    fly(g, *content, ctl.x, ctl.y, c, r);
                    content->pixel_steps = steps;
                }
            }
        }
    }

    g.set_timer(ctl, tick_timer, 30);

    g.const_yamyam_content_cycle_max = 0;
    g.const_yamyam_content_cycle = 0;
    g.yamyam.clear();
    int i = 0;
    for (engine::Object* holder : g.objects_of(*g.k_yamyam_content)) {
        YamYamTemplate tpl;
        tpl.holder = holder->handle;
        for (int tc = 0; tc < 3; ++tc) {
            for (int tr = 0; tr < 3; ++tr) {
                Thing* t = nullptr;
                auto it = outside.find(cell_key(tc + 1 + 4 * i, tr - 5));
                if (it != outside.end() && !it->second.empty()) t = pick(it->second);
                if (!t) t = &g.make_element(*g.k_empty, ctl.x, ctl.y);
                g.set_dirty(*t, 1);
                t->owner = ctl.handle;
                t->pixel_steps = 10;
                t->new_x = t->old_x = cx;
                t->new_y = t->old_y = cy;
                t->x = ctl.x;
                t->y = ctl.y;
                g.wake(*t);
                t->posx = tc;
                t->posy = tr;
                t->visible = false;  // templates wait unseen at the controller
                // A template never takes part in play: a timer its creation
                // armed (an explosion's, a lit fuse's) would fire inside the
                // level, so every one is disarmed.
                for (int k = 0; k < engine::timer_count; ++k) g.set_timer(*t, k, 0);
                tpl.grid[static_cast<std::size_t>(tc)][static_cast<std::size_t>(tr)] = t->handle;
            }
        }
        g.yamyam.push_back(tpl);
        ++i;
    }
    g.const_yamyam_content_cycle_max = static_cast<std::int64_t>(g.yamyam.size());
    g.magic_wall_started = 0;
}

void controller_scene_start(Cave& g, Thing& ctl) {
    g.const_room_speed = g.const_default_room_speed;
    g.player_key_red = g.player_key_blue = g.player_key_green = 0;
    g.player_keys = 0;
    g.player_dynamite = 0;
    g.maxdx = g.scene_width() / cell_size + 2;
    g.maxdy = g.scene_height() / cell_size + 2;
    // The fly-in starts from the middle of the scene.
    ctl.x = static_cast<float>(g.scene_width() / 2 - cell_size / 2);
    ctl.y = static_cast<float>(g.scene_height() / 2 - cell_size / 2);
    fill_grid(g);
}

void clock_step(Cave& g, Thing& ctl) {
    if (g.game_running != 1) return;
    g.set_timer(ctl, clock_timer, g.frame_rate());
    if (g.level_time > 0) {
        --g.level_time;
        if (g.level_time_hard > 0) --g.level_time_hard;
        // The last ten seconds tick aloud, the last three higher.
        if (g.level_time > 0 && g.level_time <= 10) g.play_sound(g.level_time <= 3 ? Sound::time_tick_last : Sound::time_tick);
        if (g.magic_wall_started != 0) {
            --g.const_magic_wall_time;
            if (g.const_magic_wall_time < 1) {
                if (const GameKind* wall = g.k_magic_wall) {
                    g.for_each(*wall, [&](engine::Object& o) {
                        Thing& t = static_cast<Thing&>(o);
                        if (t.colour != "magic wall") return;
                        t.colour = "magic wall used";
                        t.picture = magic_wall_used_picture;
                        t.next_item_to_suck_in = t.handle;
                    });
                }
            }
        }
    }
    // The tick of this frame may have taken the player through the exit: the
    // way back to the map it asked for wins over the timeout.
    if (g.level_time == 0 && !g.scene_change_pending()) g.restart_scene();
}

bool in_level_scene(const Cave& g) {
    return g.scene_number() >= g.find_scene("dirt_and_emeralds").value_or(3);
}

void clear_level_results(Cave& g) {
    g.level_stars_earned = 0;
    g.level_star1 = g.level_star2 = g.level_star3 = 0;
}

std::vector<std::string> level_stats_lines(const Cave& g, std::vector<std::pair<int, int>>* positions) {
    std::vector<std::string> lines;
    auto add = [&](std::string text, int x, int y) {
        lines.push_back(std::move(text));
        if (positions) positions->emplace_back(x, y);
    };
    if (!in_level_scene(g)) {
        add("Level stars: " + std::to_string(g.level_stars_total), 10, 20);
        return lines;
    }
    add("Level: " + std::to_string(g.scene_number()), 10, 15);
    add("exit@" + std::to_string(g.emeraldscore) + " blue star@" + std::to_string(g.emeraldscore_hard), 10, 40);
    if (g.level_time >= 0) {
        if (g.level_time_hard > 0)
            add("time: " + std::to_string(g.level_time) + " green star:" + std::to_string(g.level_time_hard), 10, 65);
        else
            add("time: " + std::to_string(g.level_time), 10, 65);
    }
    if (g.player_dynamite > 0) add("dynamite: " + std::to_string(g.player_dynamite), 10, 90);
    return lines;
}

// The lines over the field: black up-left, grey down-right, white between
// them.
void draw_head_up_display(Cave& g) {
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    std::vector<std::pair<int, int>> at;
    const std::vector<std::string> lines = level_stats_lines(g, &at);
    draw_lines(*canvas, lines, at, 0, 0, engine::black);
    draw_lines(*canvas, lines, at, 4, 4, engine::Colour{128, 128, 128, 255});
    draw_lines(*canvas, lines, at, 2, 2, engine::white);
}

void draw_level_stats(Cave& g, int ox, int oy, engine::Colour colour) {
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    std::vector<std::pair<int, int>> at;
    const std::vector<std::string> lines = level_stats_lines(g, &at);
    draw_lines(*canvas, lines, at, ox, oy, colour);
}

void install_controller(Cave& g) {
    GameKind ctl;
    ctl.name = "o_Level_Logic";
    ctl.persistent = true;
    ctl.create = controller_create;
    ctl.timer = controller_timer;
    ctl.key = controller_key;
    ctl.draw_screen = controller_draw_screen;
    ctl.scene_start = [](engine::World& w, engine::Object& o) {
        controller_scene_start(static_cast<Cave&>(w), static_cast<Thing&>(o));
    };
    g.k_controller = &g.add_kind(ctl);

    GameKind holder;
    holder.name = "YamYam_content";
    g.k_yamyam_content = &g.add_kind(holder);

    g.pictures.add_placeholder(std::string(magic_wall_used_picture), 32, 32, engine::Colour{70, 50, 80, 255}, "used");
}

}  // namespace game
