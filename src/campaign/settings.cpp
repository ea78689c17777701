// settings.json: reading it strictly (anything unexpected makes it another
// program's file or a damaged one), writing it whole, and the key bindings
// it gives.
#include "campaign/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "campaign/campaign.h"
#include "campaign/saving.h"
#include "session/game.h"

namespace game {

namespace {

// Converts Settings to and from JSON text, turns them into key and button lookups, and keeps
// g.settings in step with the disk. Bindings are matched by position: row i of keys and buttons
// belongs to game_inputs[i] in every function here. Loading starts from the defaults, replaces
// them only with a file that passes every check, and installs the key bindings last. Later changes
// go through small functions that save only when a value really changed.
constexpr std::string_view format_name = "gleamhollow settings 1";

bool known_button(std::string_view b) { return std::find(std::begin(pad_buttons), std::end(pad_buttons), b) != std::end(pad_buttons); }

}  // namespace

// The rows must stay in the order of game_inputs, since nothing but position ties them to an
// input. An input may have several names, as the fifth has buttons b and x.
Settings default_settings() {
    Settings s;
    s.keys = {{"left", "a"}, {"right", "d"}, {"up", "w"}, {"down", "s"}, {"ctrl"}, {"space"}};
    s.buttons = {{"dpleft"}, {"dpright"}, {"dpup"}, {"dpdown"}, {"b", "x"}, {"a"}};
    return s;
}

// Escape and enter are refused so that no binding can overwrite their entries in key_bindings_of;
// none and count are not real keys.
bool bindable_key(engine::Key k) {
    using engine::Key;
    return k != Key::none && k != Key::escape && k != Key::enter && k != Key::count;
}

std::string settings_to_json(const Settings& s) {
    nlohmann::json j;
    j["format"] = format_name;
    j["volume"] = s.volume;
    j["music_volume"] = s.music_volume;
    j["mute"] = s.mute;
    j["fullscreen"] = s.fullscreen;
    j["scaling"] = s.smooth_scaling ? "smooth" : "integer";
    nlohmann::json keys = nlohmann::json::object(), buttons = nlohmann::json::object();
    for (std::size_t i = 0; i < game_input_count; ++i) {
        const std::string name(game_inputs[i].name);
        // A missing row is written as an empty list, because settings_from_json rejects a file
        // that lacks any input's name.
        keys[name] = i < s.keys.size() ? s.keys[i] : std::vector<std::string>{};
        buttons[name] = i < s.buttons.size() ? s.buttons[i] : std::vector<std::string>{};
    }
    j["keys"] = keys;
    j["buttons"] = buttons;
    j["last_map"] = s.last_map;
    j["opened_a_level"] = s.opened_a_level;
    // The replace handler substitutes invalid UTF-8, for example in last_map, where the default
    // handler would throw.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// All or nothing: the first bad value discards the whole file, so a caller never gets half-read
// settings. Members with unfamiliar names are ignored.
std::optional<Settings> settings_from_json(std::string_view text) {
    // Passing false turns off exceptions; bad JSON comes back as a discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto text_at = [&](const char* key) -> const nlohmann::json* {
        auto it = j.find(key);
        return it != j.end() ? &*it : nullptr;
    };
    const nlohmann::json* format = text_at("format");
    if (!format || !format->is_string() || format->get<std::string>() != format_name) return std::nullopt;
    // Not default_settings(): the rows pushed below would land after the default ones and lose
    // their match with game_inputs.
    Settings s;
    const nlohmann::json *volume = text_at("volume"), *mute = text_at("mute"), *full = text_at("fullscreen"),
                         *scaling = text_at("scaling"), *keys = text_at("keys"), *buttons = text_at("buttons"),
                         *last = text_at("last_map");
    // Types are checked before any get(), which throws on a mismatch. A volume of 50.0 is refused,
    // as it is not stored as an integer.
    if (!volume || !volume->is_number_integer() || !mute || !mute->is_boolean() || !full || !full->is_boolean() ||
        !scaling || !scaling->is_string() || !keys || !keys->is_object() || !buttons || !buttons->is_object() ||
        !last || !last->is_string())
        return std::nullopt;
    // Read as 64 bits so that the range check sees the real number; narrowed to 32 bits first,
    // 4294967396 would typically pass as 100.
    const auto v = volume->get<std::int64_t>();
    const std::string how = scaling->get<std::string>();
    if (v < 0 || v > 100 || (how != "smooth" && how != "integer")) return std::nullopt;
    s.volume = static_cast<int>(v);
    // Files from before the music had a volume of its own lack it, and the
    // mark of a level opened: they keep the defaults.
    if (const nlohmann::json* opened = text_at("opened_a_level")) {
        // Absence is accepted, but a wrong type still rejects the file.
        if (!opened->is_boolean()) return std::nullopt;
        s.opened_a_level = opened->get<bool>();
    }
    if (const nlohmann::json* music = text_at("music_volume")) {
        if (!music->is_number_integer()) return std::nullopt;
        const auto m = music->get<std::int64_t>();
        if (m < 0 || m > 100) return std::nullopt;
        s.music_volume = static_cast<int>(m);
    }
    s.mute = mute->get<bool>();
    s.fullscreen = full->get<bool>();
    s.smooth_scaling = how == "smooth";
    s.last_map = last->get<std::string>();
    // Every input listed, with names that mean something; a key bound twice
    // would stand for two inputs at once.
    std::vector<engine::Key> used;
    // Walking game_inputs, not the file's members, gives the rows their order whatever the order
    // in the file. An empty list is valid and leaves that input unbound.
    for (const GameInput& in : game_inputs) {
        const std::string name(in.name);
        auto k = keys->find(name);
        auto b = buttons->find(name);
        if (k == keys->end() || !k->is_array() || b == buttons->end() || !b->is_array()) return std::nullopt;
        std::vector<std::string> ks, bs;
        for (const nlohmann::json& e : *k) {
            if (!e.is_string()) return std::nullopt;
            const engine::Key key = engine::key_from_name(e.get<std::string>());
            // The used list spans all inputs, so "a" under both left and right, or twice under
            // left, rejects the file.
            if (!bindable_key(key) || std::find(used.begin(), used.end(), key) != used.end()) return std::nullopt;
            used.push_back(key);
            ks.push_back(e.get<std::string>());
        }
        for (const nlohmann::json& e : *b) {
            // Repeated buttons are not refused; input_of_button settles them by taking the first
            // input that lists the button.
            if (!e.is_string() || !known_button(e.get<std::string>())) return std::nullopt;
            bs.push_back(e.get<std::string>());
        }
        s.keys.push_back(std::move(ks));
        s.buttons.push_back(std::move(bs));
    }
    return s;
}

// Keys start as themselves, then every input's own key is silenced, then the chosen keys are
// mapped. Clearing must come before mapping, or it would wipe a binding that uses an input's own
// key. With the defaults, the entry for "a" ends up as game_inputs[0].key.
engine::KeyBindings key_bindings_of(const Settings& s) {
    engine::KeyBindings b = engine::identity_bindings();
    for (const GameInput& in : game_inputs) b[static_cast<std::size_t>(in.key)] = engine::Key::none;
    for (std::size_t i = 0; i < game_input_count && i < s.keys.size(); ++i)
        for (const std::string& name : s.keys[i])
            if (const engine::Key k = engine::key_from_name(name); bindable_key(k)) b[static_cast<std::size_t>(k)] = game_inputs[i].key;
    return b;
}

// Gives Key::none for a button that no input lists.
engine::Key input_of_button(const Settings& s, std::string_view button) {
    for (std::size_t i = 0; i < game_input_count && i < s.buttons.size(); ++i)
        for (const std::string& name : s.buttons[i])
            if (name == button) return game_inputs[i].key;
    return engine::Key::none;
}

void load_settings(Game& g) {
    g.settings = default_settings();
    if (g.files.exists(settings_file)) {
        const std::optional<std::string> text = g.files.read(settings_file, max_settings_bytes);
        std::optional<Settings> read = text ? settings_from_json(*text) : std::nullopt;
        if (read) {
            g.settings = *read;
        } else {
            // Only stored here; show_settings_report displays it later. The save that follows
            // replaces the rejected file with the defaults.
            g.settings_report = std::string(settings_damaged_message);
            save_settings(g);
        }
    }
    // Earlier versions kept F11's choice in a file of its own, and played
    // fullscreen when either file said so: taken over once, then gone.
    // The settings are written at once here, before play, so that the old
    // file goes only once they are on the disk.
    if (g.files.exists(old_window_file)) {
        if (const std::optional<std::string> text = g.files.read(old_window_file, 4096);
            text && text->find("fullscreen 1") != std::string::npos && !g.settings.fullscreen) {
            g.settings.fullscreen = true;
        }
        // If this write fails, the old file stays and the next load tries the takeover again.
        if (g.files.write(settings_file, settings_to_json(g.settings))) g.files.remove(old_window_file);
    }
    // Done on every path, so defaults and loaded settings alike take effect.
    g.set_key_bindings(key_bindings_of(g.settings));
}

void remember_fullscreen(Game& g, bool fullscreen) {
    Settings& s = g.settings;
    if (s.fullscreen == fullscreen) return;
    s.fullscreen = fullscreen;
    save_settings(g);
}

void remember_mute(Game& g, bool muted) {
    if (g.settings.mute == muted) return;
    g.settings.mute = muted;
    save_settings(g);
}

// Always writes the complete settings, so changing one value also rewrites the rest from
// g.settings.
void save_settings(Game& g) { save_file(g, settings_file, settings_to_json(g.settings)); }

void show_settings_report(Game& g) {
    if (g.settings_report.empty()) return;
    const std::string report = std::move(g.settings_report);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; doing so before
    // the message opens keeps the report from being shown twice.
    g.settings_report.clear();
    g.show_message(report);
}

// Does nothing off the level maps or when the map is already the remembered one, which avoids a
// save on each return to it.
void remember_map_played(Game& g) {
    if (!on_level_map(g) || g.settings.last_map == g.scene().name) return;
    g.settings.last_map = g.scene().name;
    save_settings(g);
}

}  // namespace game
