// The pause menu over a level (resume, restart, back to the map, settings,
// quit), the quit question on a level map, and the settings screen. Escape
// opens and closes them; the arrows choose and Enter (or Space, or a
// controller's A) takes the choice, each acting when the key is let go; the
// pointer chooses the line it is over and a click takes it (a tap arrives
// as a click). On a level map, R over an open tile replays its best run.
//
// The menu reads the frame's events as typed; while it is open the world is
// paused, so the events change nothing else.
#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/comforts.h"
#include "core/controller.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

using Page = Comforts::Page;
using engine::Key;

int map_of(const Game& g) { return g.level_active_overworld_no > 0 ? static_cast<int>(g.level_active_overworld_no) : 1; }

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

// The lines of the open page; settings lines show their values.
std::vector<std::string> lines_of(const Comforts& c) {
    switch (c.page) {
        case Page::pause: return {"Resume", "Restart level", "Back to the level map", "Settings", "Quit"};
        case Page::quit: return {"Quit the game", "Stay"};
        case Page::settings: {
            const Settings& s = c.settings;
            std::vector<std::string> l = {
                "Volume: " + std::to_string(s.volume), std::string("Mute: ") + (s.mute ? "on" : "off"),
                std::string("Fullscreen: ") + (s.fullscreen ? "on" : "off"),
                std::string("Scaling: ") + (s.smooth_scaling ? "smooth" : "integer")};
            for (std::size_t i = 0; i < game_input_count; ++i)
                l.push_back("Key " + std::string(game_inputs[i].name) + ": " +
                            (c.capture == static_cast<int>(i) ? std::string("press a key") : joined(s.keys[i])));
            for (std::size_t i = 0; i < game_input_count; ++i)
                l.push_back("Pad " + std::string(game_inputs[i].name) + ": " + joined(s.buttons[i]));
            l.push_back("Back");
            return l;
        }
        case Page::closed: break;
    }
    return {};
}

constexpr int settings_first_key = 4;
constexpr int settings_first_pad = settings_first_key + static_cast<int>(game_input_count);
constexpr int settings_back = settings_first_pad + static_cast<int>(game_input_count);

struct Layout {
    float x, y, w, row;
};
Layout layout_of(const Game& g, std::size_t lines) {
    const float w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    const float row = std::min(30.0f, (h - 40) / static_cast<float>(std::max<std::size_t>(1, lines)));
    const float box_w = std::min(w - 20, 420.0f);
    return {(w - box_w) / 2, (h - row * static_cast<float>(lines)) / 2, box_w, row};
}

void open(Game& g, Comforts& c, Page p) {
    c.page = p;
    c.choice = 0;
    c.capture = -1;
    g.pause();
}

void close(Game& g, Comforts& c) {
    c.page = Page::closed;
    c.capture = -1;
    g.resume();
}

void settings_changed(Game& g, Comforts& c) {
    g.set_key_bindings(key_bindings_of(c.settings));
    g.services()->apply_settings(c.settings.volume, c.settings.mute, c.settings.fullscreen, c.settings.smooth_scaling);
    save_settings(g);
}

// Left (-1) or right (+1) on a settings line.
void adjust(Game& g, Comforts& c, int dir) {
    Settings& s = c.settings;
    if (c.choice == 0) s.volume = std::clamp(s.volume + 10 * dir, 0, 100);
    else if (c.choice == 1) s.mute = !s.mute;
    else if (c.choice == 2) s.fullscreen = !s.fullscreen;
    else if (c.choice == 3) s.smooth_scaling = !s.smooth_scaling;
    else if (c.choice >= settings_first_pad && c.choice < settings_back) {
        // The next button in the list, in place of the first one.
        auto& list = s.buttons[static_cast<std::size_t>(c.choice - settings_first_pad)];
        const auto n = static_cast<int>(std::size(pad_buttons));
        int at = 0;
        if (!list.empty())
            at = static_cast<int>(std::find(std::begin(pad_buttons), std::end(pad_buttons), list.front()) - std::begin(pad_buttons));
        list = {std::string(pad_buttons[static_cast<std::size_t>(((at + dir) % n + n) % n)])};
    } else {
        return;
    }
    settings_changed(g, c);
}

void take(Game& g, Comforts& c) {
    switch (c.page) {
        case Page::pause:
            if (c.choice == 0) close(g, c);
            else if (c.choice == 1) {
                close(g, c);
                g.restart_scene();  // the player's own restart: the level's settings run again
            } else if (c.choice == 2) {
                close(g, c);
                clear_level_results(g);
                buttons_into_action(g);
                g.goto_scene(map_of(g));
            } else if (c.choice == 3) {
                c.page = Page::settings;
                c.choice = 0;
            } else {
                g.request_quit();
            }
            break;
        case Page::quit:
            if (c.choice == 0) g.request_quit();
            else close(g, c);
            break;
        case Page::settings:
            if (c.choice == settings_back) {
                c.page = on_level_map(g) ? Page::quit : Page::pause;
                c.choice = 3;
                if (c.page == Page::quit) c.choice = 0;
            } else if (c.choice >= settings_first_key && c.choice < settings_first_pad) {
                c.capture = c.choice - settings_first_key;
            } else {
                adjust(g, c, 1);
            }
            break;
        case Page::closed: break;
    }
}

// The key chosen for an input takes the place of its keys and leaves every
// other input it stood for.
void bind_captured(Game& g, Comforts& c, Key k) {
    const std::string name(engine::key_name(k));
    for (auto& keys : c.settings.keys) keys.erase(std::remove(keys.begin(), keys.end(), name), keys.end());
    c.settings.keys[static_cast<std::size_t>(c.capture)] = {name};
    c.capture = -1;
    settings_changed(g, c);
}

void replay_hovered_tile(Game& g) {
    const engine::Object* o = g.find_at(g.kind_ref("o_jump_to_level"), static_cast<float>(g.input().pointer_x()),
                                        static_cast<float>(g.input().pointer_y()));
    if (!o) return;
    const auto& tile = static_cast<const SceneThing&>(*o);
    if (!tile.level_unlocked || tile.var_room_ID < 0 || tile.var_room_ID >= static_cast<int>(g.scenes.size())) return;
    const std::string run = best_run_of(g, g.scenes[static_cast<std::size_t>(tile.var_room_ID)].name);
    if (run.empty()) {
        g.show_message("No finished run of this level has been kept yet.");
        return;
    }
    if (std::string why = start_replay(g, run, true); !why.empty()) g.show_message("The kept run cannot be replayed: " + why);
}

}  // namespace

void menu_frame(Game& g, std::span<const engine::InputEvent> events) {
    Comforts& c = comforts(g);
    for (const engine::InputEvent& e : events) {
        const bool up = e.type == engine::EventType::key_up, down = e.type == engine::EventType::key_down;
        if (c.page == Page::closed) {
            if (!up) continue;
            if (e.key == Key::escape && plays_a_level(g)) open(g, c, Page::pause);
            else if (e.key == Key::escape && on_level_map(g)) open(g, c, Page::quit);
            else if (e.key == Key::r && on_level_map(g)) replay_hovered_tile(g);
            continue;
        }
        const int count = static_cast<int>(lines_of(c).size());
        if (c.capture >= 0) {
            if (down && e.key == Key::escape) c.capture = -1;
            else if (down && bindable_key(e.key) && !e.as_input) bind_captured(g, c, e.key);
            continue;
        }
        if (e.type == engine::EventType::pointer || e.type == engine::EventType::button_up) {
            const Layout l = layout_of(g, static_cast<std::size_t>(count));
            const float px = static_cast<float>(e.x), py = static_cast<float>(e.y);
            const int row = static_cast<int>((py - l.y) / l.row);
            const bool inside = px >= l.x && px < l.x + l.w && py >= l.y && row >= 0 && row < count;
            if (inside) c.choice = row;
            if (inside && e.type == engine::EventType::button_up && e.button == engine::Button::left) take(g, c);
            continue;
        }
        if (down && e.key == Key::up) c.choice = (c.choice + count - 1) % count;
        else if (down && e.key == Key::down) c.choice = (c.choice + 1) % count;
        else if (down && c.page == Page::settings && e.key == Key::left) adjust(g, c, -1);
        else if (down && c.page == Page::settings && e.key == Key::right) adjust(g, c, 1);
        else if (up && (e.key == Key::enter || e.key == Key::space)) take(g, c);
        else if (up && e.key == Key::escape) {
            if (c.page == Page::settings) {
                c.page = on_level_map(g) ? Page::quit : Page::pause;
                c.choice = 0;
            } else {
                close(g, c);
            }
        }
    }
}

std::pair<float, float> menu_line_centre(Game& g, int line) {
    const Layout l = layout_of(g, lines_of(comforts(g)).size());
    return {l.x + l.w / 2, l.y + l.row * (static_cast<float>(line) + 0.5f)};
}

void menu_draw(Game& g, engine::Canvas& canvas) {
    const Comforts& c = comforts(g);
    if (c.page == Page::closed) return;
    const std::vector<std::string> lines = lines_of(c);
    const Layout l = layout_of(g, lines.size());
    canvas.rect(0, 0, static_cast<float>(g.scene_width()), static_cast<float>(g.scene_height()), engine::Colour{0, 0, 0, 140}, true);
    canvas.rect(l.x, l.y - 10, l.w, l.row * static_cast<float>(lines.size()) + 20, engine::Colour{20, 20, 40, 230}, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = l.y + l.row * static_cast<float>(i);
        const bool chosen = static_cast<int>(i) == c.choice;
        if (chosen) canvas.rect(l.x + 4, y, l.w - 8, l.row, engine::Colour{250, 210, 40, 255}, false);
        draw_centred_text(g, l.x + l.w / 2, y + l.row / 2, lines[i], chosen ? engine::Colour{250, 210, 40, 255} : engine::white);
    }
}

}  // namespace game
