// The pause menu over a level (resume, restart, back to the map, settings,
// quit), the quit question on a level map, and the settings screen. Escape
// opens and closes them; the arrows choose and Enter (or Space, or a
// controller's A) takes the choice, each acting when the key is let go; the
// pointer chooses the line it is over and a click takes it (a tap arrives
// as a click). On a level map, R over an open tile (or with it chosen by
// the arrows) replays its best run.
//
// The menu reads the frame's events as typed; while it is open the world is
// paused, so the events change nothing else.
#include <algorithm>
#include <array>

#include "campaign/campaign.h"
#include "core/controller.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

using Page = PauseMenu::Page;
using engine::Key;

int map_of(const Game& g) { return g.level_active_overworld_no > 0 ? static_cast<int>(g.level_active_overworld_no) : 1; }

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

// The settings page, line by line: the sound, the picture, a line for each
// input's keys and one for its controller buttons, then resetting and
// leaving. Each line has a short help shown under the page while it is
// chosen.
enum class Row { volume, music, mute, fullscreen, scaling, key, pad, reset, back };
struct SettingsLine {
    Row row;
    int input = -1;  // key and pad lines: the input, in game_inputs order
};
std::vector<SettingsLine> settings_lines() {
    std::vector<SettingsLine> l = {{Row::volume}, {Row::music}, {Row::mute}, {Row::fullscreen}, {Row::scaling}};
    for (int i = 0; i < static_cast<int>(game_input_count); ++i) l.push_back({Row::key, i});
    for (int i = 0; i < static_cast<int>(game_input_count); ++i) l.push_back({Row::pad, i});
    l.push_back({Row::reset});
    l.push_back({Row::back});
    return l;
}
SettingsLine settings_line(int choice) {
    const std::vector<SettingsLine> l = settings_lines();
    return choice >= 0 && choice < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(choice)] : SettingsLine{Row::back};
}
std::string settings_text(const Game& g, SettingsLine line) {
    const Settings& s = g.settings;
    const auto on = [](bool b) { return std::string(b ? "on" : "off"); };
    const std::string input = line.input >= 0 ? std::string(game_inputs[static_cast<std::size_t>(line.input)].name) : "";
    switch (line.row) {
        case Row::volume: return "Effects volume: " + std::to_string(s.volume);
        case Row::music: return "Music volume: " + std::to_string(s.music_volume);
        case Row::mute: return "Mute: " + on(s.mute);
        case Row::fullscreen: return "Fullscreen: " + on(s.fullscreen);
        case Row::scaling: return std::string("Scaling: ") + (s.smooth_scaling ? "smooth" : "integer");
        case Row::key:
            return "Key " + input + ": " +
                   (g.menu.capture == line.input ? std::string("press a key") : joined(s.keys[static_cast<std::size_t>(line.input)]));
        case Row::pad: return "Pad " + input + ": " + joined(s.buttons[static_cast<std::size_t>(line.input)]);
        case Row::reset: return "Reset to defaults";
        case Row::back: return "Back";
    }
    return {};
}

std::string_view settings_help(const Game& g, SettingsLine line) {
    switch (line.row) {
        case Row::volume: return "The sound effects' loudness: Left and Right";
        case Row::music: return "The music's loudness: Left and Right";
        case Row::mute: return "Silences effects and music; M does it in play";
        case Row::fullscreen: return "The whole screen or a window; F11 does it too";
        case Row::scaling: return "Integer keeps pixels sharp, smooth fills the window";
        case Row::key:
            return g.menu.capture == line.input ? "A new key adds it, one it has removes it; Escape: none"
                                           : "Enter, then a key: it is added, or removed if there";
        case Row::pad: return "Left and Right choose its controller button";
        case Row::reset: return "Every setting back as it was at first";
        case Row::back: return "Back to the menu";
    }
    return {};
}

// The lines of the open page; settings lines show their values.
std::vector<std::string> lines_of(const Game& g) {
    switch (g.menu.page) {
        case Page::pause: return {"Resume", "Restart level", "Back to the level map", "Settings", "Quit"};
        case Page::quit: return {"Quit the game", "Stay"};
        case Page::settings: {
            std::vector<std::string> l;
            for (const SettingsLine& line : settings_lines()) l.push_back(settings_text(g, line));
            return l;
        }
        case Page::closed: break;
    }
    return {};
}

// Lines are at least min_row apart; a page with more than its scene holds
// shows as many as fit, from first_shown on, and scrolls to keep the chosen
// line in view.
constexpr float min_row = 24;
struct Layout {
    float x, y, w, row;
    float help;  // the height under the lines kept for the help (0: none)
    int first, shown;  // the lines drawn
};
Layout layout_of(const Game& g, std::size_t lines, bool with_help) {
    const float w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    const float help = with_help ? text_font_size + 14 : 0;
    const float room = h - 40 - help;
    const int count = static_cast<int>(std::max<std::size_t>(1, lines));
    const int shown = std::clamp(static_cast<int>(room / min_row), 1, count);
    const float row = std::min(30.0f, room / static_cast<float>(shown));
    const int first = std::clamp(g.menu.first_shown, 0, count - shown);
    const float box_w = std::min(w - 20, 460.0f);
    return {(w - box_w) / 2, (h - row * static_cast<float>(shown) - help) / 2, box_w, row, help, first, shown};
}
Layout layout_of(const Game& g) { return layout_of(g, lines_of(g).size(), g.menu.page == Page::settings); }

// Scrolls as little as keeps the chosen line among those drawn.
void keep_in_view(Game& g) {
    const Layout l = layout_of(g);
    int first = l.first;
    if (g.menu.choice < first) first = g.menu.choice;
    if (g.menu.choice >= first + l.shown) first = g.menu.choice - l.shown + 1;
    g.menu.first_shown = std::max(0, first);
}

// The line a page opens on: the safe one, so that a reflexive Enter on the
// quit question stays.
constexpr int quit_stay = 1;

void open(Game& g, Page p) {
    g.menu.page = p;
    g.menu.choice = p == Page::quit ? quit_stay : 0;
    g.menu.first_shown = 0;
    g.menu.capture = -1;
    g.pause();
}

void close(Game& g) {
    g.menu.page = Page::closed;
    g.menu.capture = -1;
    g.resume();
}

void settings_changed(Game& g) {
    g.set_key_bindings(key_bindings_of(g.settings));
    g.services()->apply_settings(g.settings.volume, g.settings.mute, g.settings.fullscreen, g.settings.smooth_scaling);
    g.services()->set_music_volume(g.settings.music_volume);
    save_settings(g);
}

// Left (-1) or right (+1) on a settings line.
void adjust(Game& g, int dir) {
    Settings& s = g.settings;
    const SettingsLine line = settings_line(g.menu.choice);
    switch (line.row) {
        case Row::volume: s.volume = std::clamp(s.volume + 10 * dir, 0, 100); break;
        case Row::music: s.music_volume = std::clamp(s.music_volume + 10 * dir, 0, 100); break;
        case Row::mute: s.mute = !s.mute; break;
        case Row::fullscreen: s.fullscreen = !s.fullscreen; break;
        case Row::scaling: s.smooth_scaling = !s.smooth_scaling; break;
        case Row::pad: {
            // The next button in the list, in place of the first one.
            auto& list = s.buttons[static_cast<std::size_t>(line.input)];
            const auto n = static_cast<int>(std::size(pad_buttons));
            int at = 0;
            if (!list.empty())
                at = static_cast<int>(std::find(std::begin(pad_buttons), std::end(pad_buttons), list.front()) - std::begin(pad_buttons));
            list = {std::string(pad_buttons[static_cast<std::size_t>(((at + dir) % n + n) % n)])};
            break;
        }
        default: return;
    }
    g.play_sound(Sound::menu_move);
    settings_changed(g);
}

// Every setting back to its first value; the map played last and whether a
// level was ever opened are not settings and stay.
void reset_settings(Game& g) {
    const std::string last_map = g.settings.last_map;
    const bool opened = g.settings.opened_a_level;
    g.settings = default_settings();
    g.settings.last_map = last_map;
    g.settings.opened_a_level = opened;
    settings_changed(g);
}

void take(Game& g) {
    g.play_sound(Sound::menu_take);
    switch (g.menu.page) {
        case Page::pause:
            if (g.menu.choice == 0) close(g);
            else if (g.menu.choice == 1) {
                if (!g.may_leave_scene()) break;
                close(g);
                g.restart_scene();  // the player's own restart: the level's settings run again
            } else if (g.menu.choice == 2) {
                if (!g.may_leave_scene()) break;
                close(g);
                clear_level_results(g);
                buttons_into_action(g);
                g.goto_scene(map_of(g));
            } else if (g.menu.choice == 3) {
                g.menu.page = Page::settings;
                g.menu.choice = 0;
            } else {
                g.request_quit();
            }
            break;
        case Page::quit:
            if (g.menu.choice == 0) g.request_quit();
            else close(g);
            break;
        case Page::settings: {
            const SettingsLine line = settings_line(g.menu.choice);
            if (line.row == Row::back) {
                g.menu.page = on_level_map(g) ? Page::quit : Page::pause;
                g.menu.choice = g.menu.page == Page::quit ? quit_stay : 3;
            } else if (line.row == Row::key) {
                g.menu.capture = line.input;
            } else if (line.row == Row::reset) {
                reset_settings(g);
            } else if (line.row != Row::volume && line.row != Row::music) {
                adjust(g, 1);
            }
            break;
        }
        case Page::closed: break;
    }
}

// A key chosen for an input is added to its keys, leaving any other input
// it stood for; a key it has already is taken off it.
void bind_captured(Game& g, Key k) {
    const std::string name(engine::key_name(k));
    auto& mine = g.settings.keys[static_cast<std::size_t>(g.menu.capture)];
    if (std::find(mine.begin(), mine.end(), name) != mine.end()) {
        mine.erase(std::remove(mine.begin(), mine.end(), name), mine.end());
        g.play_sound(Sound::menu_back);
    } else {
        for (auto& keys : g.settings.keys) keys.erase(std::remove(keys.begin(), keys.end(), name), keys.end());
        mine.push_back(name);
        g.play_sound(Sound::menu_take);
    }
    g.menu.capture = -1;
    settings_changed(g);
}

void replay_hovered_tile(Game& g) {
    const engine::Object* o = map_chosen(g);
    if (!o || o->kind != g.k_level_tile)
        o = g.find_at(*g.k_level_tile, static_cast<float>(g.input().pointer_x()), static_cast<float>(g.input().pointer_y()));
    if (!o) return;
    const auto& tile = static_cast<const SceneThing&>(*o);
    if (!tile.level_unlocked || tile.var_room_ID < 0 || tile.var_room_ID >= static_cast<int>(g.scenes.size())) return;
    std::string refused;
    const std::string run = best_run_of(g, g.scenes[static_cast<std::size_t>(tile.var_room_ID)].name, refused);
    if (!refused.empty()) {
        g.show_message("The kept run cannot be replayed: " + refused);
        return;
    }
    if (run.empty()) {
        g.show_message("No finished run of this level has been kept yet.");
        return;
    }
    if (std::string why = start_replay(g, run, true); !why.empty()) g.show_message("The kept run cannot be replayed: " + why);
}

}  // namespace

void menu_scene_entering(Game& g) {
    g.menu.page = Page::closed;
    g.menu.capture = -1;
    g.menu.map_choice = -1;
}

void menu_frame(Game& g, std::span<const engine::InputEvent> events) {
    for (const engine::InputEvent& e : events) {
        const bool up = e.type == engine::EventType::key_up, down = e.type == engine::EventType::key_down;
        if (g.menu.page == Page::closed) {
            if (e.type == engine::EventType::pointer) map_choice_pointer_moved(g);
            if ((up || down) && map_choice_key(g, e.key, down)) continue;
            if (!up) continue;
            if (e.key == Key::escape && plays_a_level(g)) open(g, Page::pause);
            else if (e.key == Key::escape && on_level_map(g)) open(g, Page::quit);
            else if (e.key == Key::r && on_level_map(g)) replay_hovered_tile(g);
            continue;
        }
        const int count = static_cast<int>(lines_of(g).size());
        if (g.menu.capture >= 0) {
            if (down && e.key == Key::escape) {
                g.menu.capture = -1;
                g.play_sound(Sound::menu_back);
            } else if (down && bindable_key(e.key) && !e.as_input) {
                bind_captured(g, e.key);
            }
            continue;
        }
        // Every change of the chosen line is heard, however it was chosen.
        const auto choose = [&](int line) {
            if (line != g.menu.choice) g.play_sound(Sound::menu_move);
            g.menu.choice = line;
        };
        if (e.type == engine::EventType::pointer || e.type == engine::EventType::button_up) {
            const Layout l = layout_of(g);
            const float px = static_cast<float>(e.x), py = static_cast<float>(e.y);
            const int row = static_cast<int>((py - l.y) / l.row);
            const bool inside = px >= l.x && px < l.x + l.w && py >= l.y && row >= 0 && row < l.shown;
            if (inside) choose(l.first + row);
            if (inside && e.type == engine::EventType::button_up && e.button == engine::Button::left) take(g);
            continue;
        }
        if (down && e.key == Key::up) choose((g.menu.choice + count - 1) % count);
        else if (down && e.key == Key::down) choose((g.menu.choice + 1) % count);
        else if (down && g.menu.page == Page::settings && e.key == Key::left) adjust(g, -1);
        else if (down && g.menu.page == Page::settings && e.key == Key::right) adjust(g, 1);
        else if (up && (e.key == Key::enter || e.key == Key::space)) take(g);
        else if (up && e.key == Key::escape) {
            g.play_sound(Sound::menu_back);
            if (g.menu.page == Page::settings) {
                g.menu.page = on_level_map(g) ? Page::quit : Page::pause;
                g.menu.choice = g.menu.page == Page::quit ? quit_stay : 0;
            } else {
                close(g);
            }
        }
    }
    if (g.menu.page != Page::closed) keep_in_view(g);
}

std::vector<std::string> menu_lines(Game& g) { return lines_of(g); }

std::pair<float, float> menu_line_centre(Game& g, int line) {
    const Layout l = layout_of(g);
    return {l.x + l.w / 2, l.y + l.row * (static_cast<float>(line - l.first) + 0.5f)};
}

std::array<float, 4> menu_box(Game& g) {
    const Layout l = layout_of(g);
    return {l.x, l.y - 10, l.w, l.row * static_cast<float>(l.shown) + l.help + 20};
}

void menu_draw(Game& g, engine::Canvas& canvas) {
    if (g.menu.page == Page::closed) return;
    const std::vector<std::string> lines = lines_of(g);
    const Layout l = layout_of(g);
    canvas.rect(0, 0, static_cast<float>(g.scene_width()), static_cast<float>(g.scene_height()), engine::Colour{0, 0, 0, 140}, true);
    const float lines_h = l.row * static_cast<float>(l.shown);
    // Opaque: nothing of the scene (snow on a map) shows through the box.
    const auto [box_x, box_y, box_w, box_h] = menu_box(g);
    canvas.rect(box_x, box_y, box_w, box_h, engine::Colour{20, 20, 40, 255}, true);
    if (g.menu.page == Page::settings) {
        canvas.rect(l.x + 8, l.y + lines_h + 4, l.w - 16, 1, engine::Colour{90, 90, 130, 255}, true);
        draw_centred_text(g, l.x + l.w / 2, l.y + lines_h + 6 + l.help / 2, settings_help(g, settings_line(g.menu.choice)),
                          engine::Colour{170, 200, 255, 255});
    }
    // Arrows at the side say that more lines lie above or below.
    const engine::Colour faint{170, 200, 255, 255};
    const float ax = l.x + l.w - 16;
    if (l.first > 0) canvas.arrow(ax, l.y + l.row, ax, l.y + 2, 6, faint);
    if (l.first + l.shown < static_cast<int>(lines.size())) canvas.arrow(ax, l.y + lines_h - l.row, ax, l.y + lines_h - 2, 6, faint);
    for (std::size_t i = static_cast<std::size_t>(l.first); i < static_cast<std::size_t>(l.first + l.shown) && i < lines.size(); ++i) {
        const float y = l.y + l.row * static_cast<float>(static_cast<int>(i) - l.first);
        const bool chosen = static_cast<int>(i) == g.menu.choice;
        if (chosen) canvas.rect(l.x + 4, y, l.w - 8, l.row, engine::Colour{250, 210, 40, 255}, false);
        draw_centred_text(g, l.x + l.w / 2, y + l.row / 2, lines[i], chosen ? engine::Colour{250, 210, 40, 255} : engine::white);
    }
}

}  // namespace game
