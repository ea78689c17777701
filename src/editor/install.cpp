// Hooks the level editor's kinds and scene steps onto the game.
#include "core/game.h"
#include "core/subsystems.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

void install_editor(Game& g) {
    g.editor = std::make_shared<EditorState>();
    install_editor_palette(g);
    install_editor_cursor(g);
    install_editor_buttons(g);
    g.editor_scene_entering = editor_scene_entering;
    g.editor_scene_entered = editor_scene_entered;
    g.editor_may_quit = editor_may_quit;
    g.editor_may_leave = editor_may_leave;
}

}  // namespace game
