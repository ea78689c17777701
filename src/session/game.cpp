// Building the game, and the session's share of the world's hooks: each
// hook hands on to the parts around play in a fixed order.
#include "session/game.h"

#include "art/look.h"
#include "campaign/campaign.h"
#include "campaign/runs.h"
#include "campaign/settings.h"
#include "core/controller.h"
#include "core/scene_file.h"
#include "editor/editor.h"
#include "rules/rules.h"

namespace game {

Game::Game() : comforts(std::make_unique<Comforts>()) {
    comforts->settings = default_settings();
    set_key_bindings(key_bindings_of(comforts->settings));
    install_rules(*this);
    install_campaign(*this);
    install_editor(*this);
    install_art(*this);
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

void Game::scene_entering(const engine::SceneDef& scene) {
    comforts_scene_entering(*this);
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
    comforts_scene_entered(*this);
}

void Game::frame_starting(std::vector<engine::InputEvent>& events) { comforts_frame_starting(*this, events); }
void Game::inputs_taken(std::span<const engine::InputEvent> events) { comforts_inputs(*this, events); }
void Game::scene_leaving(int target) { comforts_scene_leaving(*this, target); }
void Game::draw_over(engine::Canvas& canvas) { comforts_draw(*this, canvas); }
int Game::frames_per_shown_frame() const { return comforts_frames_per_shown_frame(*this); }
void Game::draw_title(engine::Canvas& canvas) const { draw_title_card(*this, canvas); }
bool Game::may_quit() { return editor_may_quit(*this); }

}  // namespace game
