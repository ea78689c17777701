// The game: a cave (core/cave.h) with the game's rules, and around it the
// session a player meets: the level list, the settings, the pause menu, the
// level card, the recorded runs and replays, the level editor and the title
// card. The cave knows nothing of them; the session reaches play only
// through the world's hooks, which Game overrides here and hands on to each
// part in a fixed order. Tests, tools and the platform backends make a Game
// and boot it with start(); rule tests may make it as well, since a Game is
// a Cave.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "campaign/level_card.h"
#include "campaign/pause_menu.h"
#include "campaign/replay.h"
#include "campaign/runs.h"
#include "campaign/settings.h"
#include "core/cave.h"

namespace game {

struct EditorState;  // editor/state.h: the level editor's own state

class Game : public Cave {
public:
    // Builds the whole game: the cave's rules (rules/rules.h), the campaign,
    // the editor and the artwork, in that order.
    Game();
    ~Game() override;

    // ---- the level list ------------------------------------------------
    std::filesystem::path levels_dir;
    int boot_target = 1;  // the scene the start scene goes on to
    // Loads a scene from a file into the level list: it replaces the scene
    // of the same name, or is appended. Returns its number or an error
    // "FILE:LINE: ...".
    struct LoadResult { int number = -1; std::string error; };
    LoadResult load_scene_file(const std::filesystem::path& file);

    // ---- the parts around play -----------------------------------------
    Settings settings;
    std::string settings_report;  // shown in the first frame (a damaged settings file)
    PauseMenu menu;
    LevelCard card;
    RunRecorder runs;
    std::optional<Replay> replay;
    // Made by the editor's installer; shared_ptr so that this header needs
    // no more than the name.
    std::shared_ptr<EditorState> editor;

    // The session's kinds that its parts make and find, resolved once by name
    // when the game is built (as the cave's are: Cave::resolve_named_kinds).
#define GLEAMHOLLOW_SESSION_KINDS(KIND)                                                                \
    KIND(k_button, "o_button") KIND(k_level_tile, "o_jump_to_level") KIND(k_hint, "o_hint")           \
    KIND(k_edit_button, "o_edit") KIND(k_load_button, "o_loadlevel") KIND(k_save_button, "o_savelevel") \
    KIND(k_test_button, "o_testlevel") KIND(k_cursor, "o_cursor") KIND(k_palette, "o_choose_item")     \
    KIND(k_palette_preview, "o_palette_preview")
#define GLEAMHOLLOW_SESSION_KIND_MEMBER(member, name) const GameKind* member = nullptr;
    GLEAMHOLLOW_SESSION_KINDS(GLEAMHOLLOW_SESSION_KIND_MEMBER)
#undef GLEAMHOLLOW_SESSION_KIND_MEMBER
    // The pictures the session's parts draw by name, found the same way once
    // the artwork is in place.
#define GLEAMHOLLOW_SESSION_PICTURES(PICTURE)                                                        \
    PICTURE(p_star_unearned, "star_unearned") PICTURE(p_star_exit, "star_exit")                      \
    PICTURE(p_star_blue, "star_blue") PICTURE(p_star_green, "star_green")
#define GLEAMHOLLOW_SESSION_PICTURE_MEMBER(member, name) const engine::PictureInfo* member = nullptr;
    GLEAMHOLLOW_SESSION_PICTURES(GLEAMHOLLOW_SESSION_PICTURE_MEMBER)
#undef GLEAMHOLLOW_SESSION_PICTURE_MEMBER

    int frames_per_shown_frame() const override;
    void draw_title(engine::Canvas& canvas) const override;
    // Closing the window asks first while edits are unsaved.
    bool may_quit() override;
    // Stepping to another scene, or back to the map, asks the same first.
    bool may_leave_scene();

protected:
    void scene_entering(const engine::SceneDef& scene) override;
    void apply_scene_settings(const engine::SceneDef& scene) override;
    void scene_entered() override;
    void frame_starting(std::vector<engine::InputEvent>& events) override;
    void inputs_taken(std::span<const engine::InputEvent> events) override;
    void scene_leaving(int target) override;
    void draw_over(engine::Canvas& canvas) override;
};

}  // namespace game
