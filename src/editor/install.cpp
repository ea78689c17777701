// Hooks the level editor's kinds and scene steps onto the game.
#include "session/game.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

void install_editor(Game& g) {
    g.editor = std::make_shared<EditorState>();
    install_editor_palette(g);
    install_editor_cursor(g);
    install_editor_buttons(g);
}

}  // namespace game
