// The cave: the engine world with the globals, the element kinds, the cell
// grid, the yam-yam templates and the table of the tick's rule sections. It
// knows nothing of what is played around it (the level list, menus,
// recorded runs, the editor: session/game.h), which reaches it only through
// the world's hooks. A cave stands on its own: the catalogue's kinds and the
// level controller are in place once it is made, and the subsystems register
// their rule sections and handlers into it (rules/rules.h). Tests make as
// many as they like in one process; nothing of a cave lives outside it.
//
// Who calls what: the level controller (controller.cpp) fills the grid and
// runs the tick (tick.cpp); the rule sections read and change the grid
// through the operations below.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/catalogue.h"
#include "core/element.h"
#include "core/globals.h"
#include "core/kinds.h"
#include "core/sounds.h"
#include "core/tick.h"
#include "engine/world.h"

namespace game {

inline constexpr int cell_size = 32;

// One yam-yam content template: a 3 x 3 block of elements, [column][row].
struct YamYamTemplate {
    engine::Handle holder;
    std::array<std::array<engine::Handle, 3>, 3> grid{};
};

// A scene setting that is an action rather than a global, registered by
// the layer it belongs to; it gets the setting's value.
using SceneAction = void (*)(Cave&, std::string_view value);

class Cave : public engine::World, public Globals {
public:
    Cave();
    ~Cave() override;

    // ---- kinds ---------------------------------------------------------
    const GameKind* kind(std::string_view name) const;  // nullptr when unknown
    const GameKind& kind_ref(std::string_view name) const;  // must exist
    // The element-name table: the kind of a name the level file and content
    // names may use; o_empty for every other text.
    const GameKind& objectname2object(std::string_view name) const;
    const std::deque<GameKind>& all_kinds() const { return kinds_; }
    GameKind& kind_for_install(std::string_view name);  // subsystems hook handlers
    GameKind& add_kind(GameKind k);  // registers a new kind (subsystem installers)
    // Adds the kinds of a table of scene objects, in order (a parent before
    // its children).
    void add_scene_kinds(std::span<const SceneKindRow> rows);
    // Turns catalogue rows into grid element kinds, in table order (a
    // model before the kinds modelled on it), and finds k_empty and
    // k_player among them.
    void add_catalogue(std::span<const CatalogueRow> rows);

    // The kinds the cave itself makes and finds.
    const GameKind* k_levelobject = nullptr;
    const GameKind* k_empty = nullptr;
    const GameKind* k_controller = nullptr;
    const GameKind* k_player = nullptr;
    const GameKind* k_yamyam_content = nullptr;
    // Every kind the rules make, find or turn elements into, resolved once by
    // name when the rules are in place (resolve_named_kinds), so that no rule
    // looks a kind up by its name while it plays and a misspelt name stops
    // the game's building. A cave without the rules leaves them empty.
#define GLEAMHOLLOW_NAMED_KINDS(KIND)                                                                   \
    KIND(k_dirt, "o_dirt") KIND(k_rock, "o_rock") KIND(k_emerald, "gem_emerald")                         \
    KIND(k_diamond, "gem_diamond") KIND(k_ruby, "gem_rubin") KIND(k_sapphire, "gem_saphire")             \
    KIND(k_magic_wall, "o_magic_wall") KIND(k_exit_open, "o_exit_open")                                  \
    KIND(k_dynamite_lit, "o_dynamite_lit") KIND(k_explosion, "o_explosion")                              \
    KIND(k_wheel, "o_alien_wheel") KIND(k_spinning_wheel, "o_alien_wheel_spinning")                      \
    KIND(k_amoeba, "o_amoba") KIND(k_amoeba_blue, "o_amoba_blue") KIND(k_amoeba_green, "o_amoba_green")  \
    KIND(k_amoeba_red, "o_amoba_red") KIND(k_green_drop, "o_amoba_drop_green")                           \
    KIND(k_lava_marker, "o_solidLava") KIND(k_teleporter_marker, "o_solidTP")                            \
    /* Kinds the rules add beside the catalogue's. */                                                   \
    KIND(k_fire_fx, "o_fire_fx") KIND(k_bomb_fx, "o_bomb_fx") KIND(k_crush_fx, "o_ice_crush_fx")         \
    KIND(k_pads, "o_pl_parent") KIND(k_pad_up, "o_pl_up") KIND(k_pad_right, "o_pl_right")                \
    KIND(k_pad_down, "o_pl_down") KIND(k_pad_left, "o_pl_left") KIND(k_click, "o_pl_click")              \
    KIND(k_double_click, "o_pl_doubleclick") KIND(k_touch_controller, "o_touch_controller")              \
    KIND(k_fingerprint, "o_fingerprint") KIND(k_lava, "o_lava") KIND(k_teleporter, "o_TP")
#define GLEAMHOLLOW_NAMED_KIND_MEMBER(member, name) const GameKind* member = nullptr;
    GLEAMHOLLOW_NAMED_KINDS(GLEAMHOLLOW_NAMED_KIND_MEMBER)
#undef GLEAMHOLLOW_NAMED_KIND_MEMBER
    // Throws std::logic_error naming the first kind of the list the cave does
    // not have.
    void resolve_named_kinds();

    // ---- sound -----------------------------------------------------------
    // Plays one of the game's effects (core/sounds.h) and records its name
    // in `sounds`.
    void play_sound(Sound s) { World::play_sound(sound_name(s)); }

    // ---- the tick's rule sections ----------------------------------------
    // Filled in by the subsystems; the tick runs each in its place (tick.h).
    RuleSections rules;

    // ---- scene settings --------------------------------------------------
    // A scene setting is a global by name or one of these actions.
    void add_scene_action(std::string_view name, SceneAction action);
    SceneAction scene_action(std::string_view name) const;  // nullptr when none

    // ---- the grid ------------------------------------------------------
    // A cell refers to an element without owning it. The game's objects are
    // never handed back to the system while the game lives (see Arena), so a
    // cell keeps the element's address beside its handle and can tell a
    // removed element from a living one without a look-up.
    using Cell = GridCell;
    std::vector<Cell> level;  // column-major: index = c * maxdy + r
    // Beside every cell, the traits of the element it took (CellTrait,
    // element.h) as they were when it was put there; cleared when the cell
    // is emptied or its element is removed. The tick passes over cells that
    // do not concern it and judges resting matter's surroundings by them,
    // without reading those elements. A rule that changes, in place, the
    // family or the roundness of an element standing in a cell, or makes it
    // one the tick concerns (a push value), puts it into its cell again.
    std::vector<std::uint8_t> cell_traits;
    bool in_grid(std::int64_t c, std::int64_t r) const { return c >= 0 && r >= 0 && c < maxdx && r < maxdy; }
    // The living element of a cell; nullptr outside the grid or when the cell
    // holds nothing (or an element that has been removed).
    Thing* cell(std::int64_t c, std::int64_t r) const {
        if (!in_grid(c, r)) return nullptr;
        return level[static_cast<std::size_t>(c * maxdy + r)].get();
    }
    // Every change of a cell goes through these, which count changes. An
    // element put into a cell takes that cell as its posx, posy.
    void set_cell(std::int64_t c, std::int64_t r, Thing& t) {
        if (!in_grid(c, r)) return;
        const auto i = static_cast<std::size_t>(c * maxdy + r);
        level[i] = Cell{&t, t.handle};
        cell_traits[i] = cell_traits_of(t);
        t.posx = static_cast<std::int16_t>(c);
        t.posy = static_cast<std::int16_t>(r);
        ++grid_changes;
    }
    void clear_cell(std::int64_t c, std::int64_t r) {
        if (!in_grid(c, r)) return;
        const auto i = static_cast<std::size_t>(c * maxdy + r);
        level[i] = Cell{};
        cell_traits[i] = 0;
        ++grid_changes;
    }
    // Empties the grid and gives it the scene's size (maxdx, maxdy).
    void reset_grid() {
        level.assign(static_cast<std::size_t>(maxdx * maxdy), Cell{});
        cell_traits.assign(level.size(), 0);
        ++grid_changes;
    }
    // Counts every change of a cell; a neighbour snapshot read at the same
    // count around the same cell would read the same elements again.
    std::uint64_t grid_changes = 0;
    // Room the tick's scan keeps between ticks for the rows of a column it
    // visits (tick.cpp); holds nothing of the game's state.
    std::vector<std::uint64_t> scan_row_bits;
    Thing* thing(engine::Handle h) const { return static_cast<Thing*>(get(h)); }
    Thing* controller() const { return thing(CPUowner); }

    // ---- acted marks ---------------------------------------------------
    // An element's acted mark (`dirty`): above 0 the tick's rule sections
    // pass it over, and every completed tick lowers it by one, so a mark of
    // k set in a tick keeps the element still for k - 1 further ticks. The
    // record keeps the count of completed ticks at which the mark is down to
    // 0, so a tick lowers every mark at once by counting itself. This counts
    // down the marks of elements outside the grid too (those held by
    // containers, the yam-yam templates): whoever puts such an element into
    // the grid sets its mark, as placing does.
    std::int32_t dirty(const Thing& t) const {
        const auto left = static_cast<std::int32_t>(t.dirty_until - ticks_committed_);
        return left > 0 ? left : 0;
    }
    void set_dirty(Thing& t, std::int32_t mark) {
        t.dirty_until = ticks_committed_ + static_cast<std::uint32_t>(mark > 0 ? mark : 0);
    }
    // The commit pass of a completed tick.
    void commit_acted_marks() { ++ticks_committed_; }

    // ---- element operations -------------------------------------------
    // Makes an element of a kind at a pixel point; its creation step runs.
    Thing& make_element(const GameKind& kind, float x, float y);
    // Puts a new element into a cell (see level_at_x_y_replace_with in
    // cave.cpp for the contract). Outside the grid nothing is placed.
    void level_at_x_y_replace_with(std::int64_t column, std::int64_t row, const GameKind& kind, engine::Handle owner);
    void set_kill_timer(Thing& t, std::int64_t frames) { set_timer(t, 11, frames); }
    void kill_now(Thing& t);  // runs the kill handler at once
    void turn_into(Thing& t, const GameKind& kind) { change_kind(t, kind); }
    Thing& copy_element(const Thing& source) { return static_cast<Thing&>(*copy(source)); }
    // content / next_item_to_suck_in with "itself" resolved.
    Thing* content_of(const Thing& t) const { return t.content.is_null() ? const_cast<Thing*>(&t) : thing(t.content); }
    Thing* next_item_of(const Thing& t) const {
        return t.next_item_to_suck_in.is_null() ? const_cast<Thing*>(&t) : thing(t.next_item_to_suck_in);
    }
    static double distance_between_points(double x1, double y1, double x2, double y2);

    // A text that must outlive the scene that named it (field settings).
    std::string_view intern(std::string_view text);
    // The family of a name: a known one, or one numbered in this game's own
    // list (a family name a scene file sets). Nothing when the one-byte
    // numbers are used up.
    std::optional<Typus> family(std::string_view name);
    std::string_view family_name(Typus t) const;

    // ---- scene-start state ---------------------------------------------
    std::vector<YamYamTemplate> yamyam;
    std::int64_t ticks_in_visit = 0;  // ticks completed since the scene was entered
    // The visit was finished through an open exit (not by the win button):
    // only such a run is a solution worth keeping.
    bool left_through_exit = false;
    std::function<void()> on_tick_completed;  // after every completed tick (runner's dump)

protected:
    engine::Object* allocate_object(const engine::Kind& kind, float x, float y) override;
    void free_object(engine::Object* o) override;
    void scene_entering(const engine::SceneDef& scene) override;
    void copy_record(engine::Object& dst, const engine::Object& src) override;
    void apply_field(engine::Object& o, const std::string& name, const std::string& value) override;
    void apply_scene_settings(const engine::SceneDef& scene) override;
    void scene_entered() override;
    void object_removed(engine::Object& o) override;

private:
    // Storage for the game's objects. The grid elements of a scene get one
    // place per cell in the grid's own column order, so that a tick's scan
    // walks memory in order: an element made at a cell's pixel point takes
    // that cell's place while it is free. Every other object comes from the
    // pool. Freed places keep their memory (a dead record) until the game
    // ends or the next scene needs a grid of another size.
    struct Arena {
        Thing* base = nullptr;
        std::int64_t columns = 0, rows = 0;
        std::vector<std::uint8_t> state;  // 0 never used, 1 in use, 2 free
    };
    void free_arena();
    Arena arena_;
    std::deque<Thing> pool_;
    std::vector<Thing*> pool_free_;
    std::deque<GameKind> kinds_;
    std::unordered_map<std::string_view, GameKind*> kind_by_name_;
    std::vector<std::pair<std::string, SceneAction>> scene_actions_;
    std::unordered_set<std::string> texts_;
    std::vector<std::string> extra_families_;  // numbered after the known ones
    std::uint32_t ticks_committed_ = 0;  // completed ticks (commit passes) in this game
};

}  // namespace game
