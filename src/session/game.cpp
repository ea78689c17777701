// Building the game, and the session's share of the world's hooks: each
// hook hands on to the parts around play in a fixed order.
#include "session/game.h"

#include <stdexcept>
#include <string>

#include "art/look.h"
#include "campaign/campaign.h"
#include "core/controller.h"
#include "core/rule_pictures.h"
#include "core/scene_file.h"
#include "editor/editor.h"
#include "player/player.h"
#include "rules/rules.h"

namespace game {

namespace {

// A picture the code names; a name without one stops the game's building.
const engine::PictureInfo& picture_named(const engine::Pictures& pictures, std::string_view name) {
    const engine::PictureInfo* info = pictures.find(name);
    if (!info) throw std::logic_error("no picture named " + std::string(name));
    return *info;
}

}  // namespace

Game::Game() : settings(default_settings()) {
    set_key_bindings(key_bindings_of(settings));
    install_rules(*this);
    install_campaign(*this);
    install_editor(*this);
    install_art(*this);
#define GLEAMHOLLOW_RESOLVE_SESSION_KIND(member, name) member = &kind_ref(name);
    GLEAMHOLLOW_SESSION_KINDS(GLEAMHOLLOW_RESOLVE_SESSION_KIND)
#undef GLEAMHOLLOW_RESOLVE_SESSION_KIND
#define GLEAMHOLLOW_RESOLVE_SESSION_PICTURE(member, name) member = &picture_named(pictures, name);
    GLEAMHOLLOW_SESSION_PICTURES(GLEAMHOLLOW_RESOLVE_SESSION_PICTURE)
#undef GLEAMHOLLOW_RESOLVE_SESSION_PICTURE
    for (const std::string_view name : rule_pictures) picture_named(pictures, name);
    // The start scene goes on to the scene the game boots into.
    add_scene_action("start_game", [](Cave& c, std::string_view) {
        Game& g = static_cast<Game&>(c);
        g.goto_scene(g.boot_target);
    });
}

Game::~Game() = default;

Game::LoadResult Game::load_scene_file(const std::filesystem::path& file) {
    LoadResult result;
    SceneParse parsed = parse_scene_file(*this, file);
    if (!parsed.scene) {
        result.error = parsed.error;
        return result;
    }
    if (auto existing = find_scene(parsed.scene->name)) {
        scenes[static_cast<std::size_t>(*existing)] = std::move(*parsed.scene);
        result.number = *existing;
    } else {
        scenes.push_back(std::move(*parsed.scene));
        result.number = static_cast<int>(scenes.size()) - 1;
    }
    return result;
}

// Before the placed objects of a scene are made. A replay's start state is
// set before the recorder decides whether this visit is recorded.
void Game::scene_entering(const engine::SceneDef& scene) {
    menu_scene_entering(*this);
    card_scene_entering(*this);
    replay_scene_entering(*this);
    runs_scene_entering(*this);
    editor_scene_entering(*this);
    Cave::scene_entering(scene);
}

void Game::apply_scene_settings(const engine::SceneDef& scene) {
    if (scene_restarts() > 0 && in_level_scene(*this)) clear_level_results(*this);
    Cave::apply_scene_settings(scene);
}

void Game::scene_entered() {
    Cave::scene_entered();
    editor_scene_entered(*this);
    if (const std::string_view theme = music_theme_of(*this); !theme.empty()) play_music(theme);
    if (plays_a_level(*this)) place_touch_controls(*this);
    card_scene_entered(*this);
    remember_map_played(*this);
}

// Before the frame's input is handled. The card times out by the frames the
// recorder counts; a replay takes the frame's events, else the menu reads
// them.
void Game::frame_starting(std::vector<engine::InputEvent>& events) {
    show_settings_report(*this);
    runs_frame_starting(*this);
    card_frame(*this, events);
    if (replaying(*this)) replay_frame(*this, events);
    else menu_frame(*this, events);
}

void Game::inputs_taken(std::span<const engine::InputEvent> events) { runs_inputs(*this, events); }

void Game::scene_leaving(int target) {
    replay_scene_leaving(*this, target);
    runs_scene_leaving(*this, target);
}

void Game::draw_over(engine::Canvas& canvas) {
    card_draw(*this, canvas);
    draw_map_start_line(*this, canvas);
    replay_draw(*this, canvas);
    map_choice_draw(*this, canvas);
    menu_draw(*this, canvas);
}

void Game::saves_reported(std::span<const engine::FileStore::Outcome> outcomes) { game::saves_reported(*this, outcomes); }

int Game::frames_per_shown_frame() const { return replay_frames_per_shown_frame(*this); }
void Game::draw_title(engine::Canvas& canvas) const { draw_title_card(*this, canvas); }
bool Game::may_quit() { return editor_may_quit(*this); }
bool Game::may_leave_scene() { return editor_may_leave(*this); }

}  // namespace game
