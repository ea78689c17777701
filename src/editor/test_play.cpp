// Test-play: the edited grid is remembered and played as a scene of its own
// (the scene file it would be shipped as), from a fixed random seed, while
// its input is recorded as an input script. Leaving the test in any way (the
// exit, a restart, the edit or test button) goes back to the scene it was
// edited in and brings the edited grid back in edit mode. A test that
// reached the exit is kept in the data folder, from which --export-level
// writes the level and its solution.
#include <cctype>
#include <fstream>
#include <sstream>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "core/controller.h"
#include "session/game.h"
#include "core/scene_file.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

namespace {

constexpr std::string_view test_scene_name = "editor_test_play";
constexpr std::int64_t test_seed = 1;

// The edited grid as a scene file, after its "scene NAME" line: the size,
// speed and settings of the scene it was edited in, the whole grid as map
// rows in the default legend, and put lines for kinds without a character.
std::string scene_body(const Game& g, int edited_scene) {
    const engine::SceneDef& def = g.scenes.at(static_cast<std::size_t>(edited_scene));
    std::ostringstream out;
    out << "size " << g.maxdx - 2 << ' ' << g.maxdy - 2 << '\n';
    out << "speed " << def.speed << '\n';
    for (const auto& [name, value] : def.settings) out << "set " << name << ' ' << value << '\n';
    std::ostringstream puts;
    out << "map\n";
    for (std::int64_t r = 0; r < g.maxdy; ++r) {
        std::string row;
        for (std::int64_t c = 0; c < g.maxdx; ++c) {
            const Thing* t = g.cell(c, r);
            const std::string_view kind = t ? t->kind->name : g.k_empty->name;
            char ch = kind == g.k_empty->name ? ' ' : default_legend_char(kind);
            if (ch == '\0') {
                puts << "put " << kind << ' ' << c << ' ' << r << '\n';
                ch = ' ';
            }
            row += ch;
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        out << row << '\n';
    }
    out << "end\n" << puts.str();
    return out.str();
}

void append_event(Game& g, const std::string& event) {
    EditorState& e = *g.editor;
    // Frames after the first frame of the test scene's visit.
    e.recording += "t 0+" + std::to_string(g.scene_frame() - 1) + ' ' + event + '\n';
}

bool recording(const Game& g) {
    const EditorState& e = *g.editor;
    return e.testing && e.test_entered && !e.returning && g.scene_number() == e.test_scene;
}

void keep_finished_test(Game& g) {
    const EditorState& e = *g.editor;
    ValueList values{std::string(test_play_file_name), e.test_scene_body, e.recording, static_cast<double>(e.test_seed)};
    if (!string_save_encrypted(g, value_list_to_text(values), test_play_file_name))
        g.show_message("The finished test-play could not be kept.");
}

void go_back_to_the_edited_scene(Game& g) {
    EditorState& e = *g.editor;
    e.returning = true;
    g.goto_scene(e.edited_scene);
}

}  // namespace

bool in_test_play(const Game& g) { return g.editor && g.editor->testing; }

void start_test_play(Game& g) {
    EditorState& e = *g.editor;
    if (!in_edit_mode(g) || e.testing) return;
    close_stroke(g);
    e.edited = snapshot_grid(g);
    e.edited_scene = g.scene_number();
    e.unsaved_before_test = e.unsaved;
    e.test_scene_body = scene_body(g, e.edited_scene);
    SceneParse parsed = parse_scene_text(g, "scene " + std::string(test_scene_name) + '\n' + e.test_scene_body, "test play");
    if (!parsed.scene) {
        g.show_message(parsed.error);
        return;
    }
    if (e.test_scene >= 0 && e.test_scene < static_cast<int>(g.scenes.size()) &&
        g.scenes[static_cast<std::size_t>(e.test_scene)].name == test_scene_name) {
        g.scenes[static_cast<std::size_t>(e.test_scene)] = std::move(*parsed.scene);
    } else {
        g.scenes.push_back(std::move(*parsed.scene));
        e.test_scene = static_cast<int>(g.scenes.size()) - 1;
    }
    e.testing = true;
    e.test_entered = false;
    e.returning = false;
    e.recording.clear();
    e.test_seed = test_seed;
    clear_level_results(g);
    g.goto_scene(e.test_scene);
}

void end_test_play(Game& g) {
    if (!in_test_play(g) || g.editor->returning) return;
    go_back_to_the_edited_scene(g);
}

void record_key(Game& g, engine::Key key, bool down) {
    if (!recording(g)) return;
    record_pointer(g);
    append_event(g, std::string(down ? "key_down " : "key_up ") + std::string(engine::key_name(key)));
}

void record_button(Game& g, engine::Button button, bool down) {
    if (!recording(g)) return;
    record_pointer(g);
    append_event(g, std::string(down ? "button_down " : "button_up ") + (button == engine::Button::left ? "left" : "right"));
}

void record_pointer(Game& g) {
    if (!recording(g)) return;
    EditorState& e = *g.editor;
    const int x = g.input().pointer_x(), y = g.input().pointer_y();
    if (x == e.last_pointer_x && y == e.last_pointer_y) return;
    e.last_pointer_x = x;
    e.last_pointer_y = y;
    append_event(g, "pointer " + std::to_string(x) + ' ' + std::to_string(y));
}

void watch_test_play_end(Game& g) {
    if (!recording(g) || !g.scene_change_pending()) return;
    // The level asked to leave or to start again: through the exit it was
    // finished, and its recording is kept.
    if (g.level_star1 == 1 && g.left_through_exit) keep_finished_test(g);
    go_back_to_the_edited_scene(g);
}

void editor_scene_entering(Game& g) {
    EditorState& e = *g.editor;
    // A test-play starts from the seed its solution script names.
    if (e.testing && !e.returning && g.scene_number() == e.test_scene) g.random.seed(static_cast<std::uint64_t>(e.test_seed));
}

void editor_scene_entered(Game& g) {
    EditorState& e = *g.editor;
    // The tools and the stroke of the old scene have gone with it; play
    // always runs in a newly entered scene, so no scene starts stopped. The
    // undo history outlives a test-play, which gives the grid back as it was.
    forget_tools(g);
    if (!e.testing) forget_history(g);
    else close_stroke(g);
    g.game_running = 1;
    if (e.testing && !e.returning && g.scene_number() == e.test_scene && !e.test_entered) {
        e.test_entered = true;
        e.last_pointer_x = e.last_pointer_y = -1;
        // Keys and buttons still held when the test began are pressed at its
        // first frame, so that the replay holds them too.
        for (int k = 1; k < static_cast<int>(engine::Key::count); ++k)
            if (g.input().held(static_cast<engine::Key>(k)))
                e.recording += "t 0+0 key_down " + std::string(engine::key_name(static_cast<engine::Key>(k))) + '\n';
        for (const engine::Button b : {engine::Button::left, engine::Button::right})
            if (g.input().button_held(b)) e.recording += std::string("t 0+0 button_down ") + (b == engine::Button::left ? "left" : "right") + '\n';
        return;
    }
    if (e.testing && e.returning && g.scene_number() == e.edited_scene) {
        e.testing = e.returning = false;
        // The stars of a test are no level's: no map may take them over.
        clear_level_results(g);
        switch_edit_mode_on(g);
        restore_grid(g, e.edited, g.CPUowner);
        e.unsaved = e.unsaved_before_test;
        return;
    }
    if (e.testing && !e.returning) {
        // Any other way out of the test scene.
        go_back_to_the_edited_scene(g);
        return;
    }
    e.unsaved = false;
}

std::string export_level(const std::filesystem::path& data_dir, const std::filesystem::path& scene_file) {
    const std::string stem = scene_file.stem().string();
    if (stem.empty()) return "the scene file needs a name";
    for (char c : stem)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return "a level's name may hold only letters, digits and '_': " + stem;
    Game g;
    g.files.set_directory(data_dir);
    if (!g.files.exists(test_play_file_name))
        return "no finished test-play in " + data_dir.string() + ": play the edited level to its exit first";
    const std::optional<std::string> text = string_load_encrypted(g, test_play_file_name);
    if (!text) return "the test-play file in " + data_dir.string() + " is damaged and has been deleted";
    const std::optional<ValueList> values = value_list_from_text(*text);
    const std::optional<std::string> body = values ? text_at(*values, 1) : std::nullopt;
    const std::optional<std::string> script = values ? text_at(*values, 2) : std::nullopt;
    const std::optional<double> seed = values ? number_at(*values, 3) : std::nullopt;
    if (!values || text_at(*values, 0) != std::optional<std::string>(test_play_file_name) || !body || !script || !seed)
        return "the test-play file in " + data_dir.string() + " is not one this game wrote";
    const std::string scene_text = "scene " + stem + '\n' + *body;
    if (SceneParse parsed = parse_scene_text(g, scene_text, scene_file.string()); !parsed.scene) return parsed.error;
    const std::filesystem::path solutions = scene_file.parent_path() / "solutions";
    std::error_code ec;
    std::filesystem::create_directories(solutions, ec);
    const std::filesystem::path input_file = solutions / (stem + ".input");
    std::ofstream scene_out(scene_file, std::ios::binary | std::ios::trunc);
    scene_out << "; Drawn in the level editor; its solution is solutions/" << stem << ".input.\n" << scene_text;
    if (!scene_out.flush()) return "cannot write " + scene_file.string();
    std::ofstream input_out(input_file, std::ios::binary | std::ios::trunc);
    input_out << "seed " << static_cast<std::int64_t>(*seed) << "\n; Recorded in a test-play of the level editor.\n" << *script;
    if (!input_out.flush()) return "cannot write " + input_file.string();
    return {};
}

}  // namespace game
