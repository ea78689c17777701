// Building a game: the element kinds from the catalogue, the subsystems'
// handlers, the pictures, and the element operations every rule uses.
#include "core/game.h"

#include <bit>
#include <cmath>
#include <type_traits>
#include <new>
#include <stdexcept>

#include "campaign/comforts.h"
#include "art/look.h"
#include "core/catalogue.h"
#include "core/controller.h"
#include "core/fields.h"
#include "core/scene_file.h"
#include "core/subsystems.h"

namespace game {

namespace {

// ---- the base element's engine handlers --------------------------------

void element_create(engine::World& w, engine::Object& o) {
    Game& g = static_cast<Game&>(w);
    Thing& t = static_cast<Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // The prototype overwrites the whole Record part of the new Thing, so this copy comes before
    // the other steps; a record field set earlier would be lost.
    static_cast<Record&>(t) = k.prototype;
    if (k.own_record) {
        t.posx = t.posy = t.oldposx = t.oldposy = 0;
        t.owner = engine::Handle{};
    } else {
        t.owner = g.CPUowner;
    }
    // A prototype may bring its own my_type, as o_eis_rock_with_real_object does with o_ice;
    // otherwise the element's own kind is used.
    if (!t.my_type) t.my_type = &k;
    // Both fields start as the element's own handle. The content_kind step below must stay after
    // this one, as it replaces content with the handle of a newly made element.
    if (k.carries & carries_content) t.content = t.next_item_to_suck_in = t.handle;
    if (k.takes_amoeba_speed) {
        t.amoba_grow_speed = static_cast<std::int32_t>(g.const_amoba_grow_speed);
        t.grow = static_cast<std::int32_t>(g.const_amoba_grow_speed);
    }
    // The content is made at its holder's own point. Where the holder already has that cell's
    // arena slot, allocate_object finds it taken and uses the pool.
    if (k.content_kind) t.content = g.make_element(*k.content_kind, t.x, t.y).handle;
    if (k.creation_timer1) g.set_timer(t, 1, k.creation_timer1);
    // Kill time is in frames unless creation_kill_seconds is set. o_dynamite_lit has 2 seconds,
    // which is 120 frames at a frame rate of 60; o_explosion has 10 frames at whatever rate.
    if (k.creation_kill_frames)
        g.set_kill_timer(t, k.creation_kill_seconds ? k.creation_kill_frames * static_cast<std::uint32_t>(g.frame_rate())
                                                    : k.creation_kill_frames);
    // Runs last, so the kind's own step finds values, content and timers in place and may change
    // them.
    if (k.on_create) k.on_create(g, t);
}

void element_destroy(engine::World& w, engine::Object& o) {
    const GameKind& k = game_kind(*o.kind);
    if (k.on_remove) k.on_remove(static_cast<Game&>(w), static_cast<Thing&>(o));
}

void element_timer(engine::World& w, engine::Object& o, int timer) {
    Game& g = static_cast<Game&>(w);
    Thing& t = static_cast<Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // Timer 11 is the kill timer and never reaches on_timer. A kind without a kill handler just
    // loses the element; another timer without an on_timer handler has no effect.
    if (timer == 11) {
        if (k.kill) k.kill(g, t);
        else g.remove(t);
    } else if (k.on_timer) {
        k.on_timer(g, t, timer);
    }
}

// The glide: from (old_x, old_y) to (new_x, new_y) over pixel_steps frames,
// always in tenths of the way.
void element_step(engine::World& w, engine::Object& o) {
    Thing& t = static_cast<Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // A kind's own step replaces the glide entirely, so it has to move the element itself.
    if (k.on_step) {
        k.on_step(static_cast<Game&>(w), t);
        return;
    }
    if (t.pixel_steps > 0) {
        // The position is worked out before the count goes down. From 0 to 32 with pixel_steps 10,
        // the first frame gives 32 + (0 - 32) * 10 / 10 = 0, the next 3.2, and the last counted
        // one 28.8; the frame after that takes the branch below and lands on 32.
        t.x = static_cast<float>(t.new_x) + static_cast<float>(t.old_x - t.new_x) * static_cast<float>(t.pixel_steps) / 10.0f;
        t.y = static_cast<float>(t.new_y) + static_cast<float>(t.old_y - t.new_y) * static_cast<float>(t.pixel_steps) / 10.0f;
        --t.pixel_steps;
    } else {
        // Start and end are made equal and the position is set straight from the integer, without
        // rounding left over from the glide. element_rests waits for this state.
        t.old_x = t.new_x;
        t.old_y = t.new_y;
        t.x = static_cast<float>(t.new_x);
        t.y = static_cast<float>(t.new_y);
    }
}

// A grid element rests once its glide is over and it stands at its end
// point, with no animation running and no step of its kind's own: its step
// would write what is already there. Compared bit for bit, so that not even
// the sign of a zero would differ.
bool element_rests(const engine::Object& o) {
    const Thing& t = static_cast<const Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // The integer goes through the same conversion to float as in element_step, so a coordinate
    // the step has written compares equal even where the conversion rounds.
    const auto same = [](float a, std::int32_t b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(static_cast<float>(b));
    };
    // These tests mirror the last branch of element_step. If that step comes to write anything
    // more, a test for it belongs here, or a resting element would miss the change.
    return k.element && !k.on_step && k.step == element_step && t.image_speed == 0 && t.pixel_steps <= 0 && t.old_x == t.new_x &&
           t.old_y == t.new_y && same(t.x, t.new_x) && same(t.y, t.new_y);
}

// Empty cells are not shown while play runs; the editor shows them.
void element_draw(engine::World& w, engine::Object& o) {
    const Game& g = static_cast<const Game&>(w);
    const Thing& t = static_cast<const Thing&>(o);
    if (t.typus == "empty" && g.game_running == 1) return;
    if (w.canvas()) draw_element(g, t, *w.canvas());
}

// The groups follow from the family, except that the colour "ghost" also gives content. Flags add
// up: an "enemy" of colour "ghost" gets both carries_content and carries_creature.
std::uint32_t carries_of(const Record& r) {
    std::uint32_t c = carries_none;
    if (r.typus == "container" || r.typus == "ice" || r.typus == "floater" || r.colour == "ghost") c |= carries_content;
    if (r.typus == "enemy") c |= carries_creature;
    if (r.typus == "amoba") c |= carries_amoeba;
    if (r.typus == "machine") c |= carries_machine;
    if (r.typus == "alienwheel") c |= carries_wheel;
    if (r.typus == "player") c |= carries_player;
    return c;
}

// Lays a catalogue row over a record that may already hold a model's values. Empty texts and unset
// numbers leave the field alone, so a row cannot use them to clear an inherited value.
void apply_values(Record& r, const Values& v) {
    if (!v.typus.empty()) {
        const std::optional<Typus> family = Typus::known(v.typus);
        // An unknown family stops the construction of the game instead of leaving the element with
        // the model's family.
        if (!family) throw std::logic_error("catalogue names an unknown family: " + std::string(v.typus));
        r.typus = *family;
    }
    if (!v.colour.empty()) r.colour = v.colour;
    if (!v.string_content.empty()) r.string_content = v.string_content;
// Expanded for each numeric catalogue field; the cast narrows the row's number to the type of the
// record field it goes into.
#define GLEAMHOLLOW_APPLY_NUMBER(name) \
    if (v.name != unset) r.name = static_cast<std::remove_reference_t<decltype(r.name)>>(v.name);
    GLEAMHOLLOW_CATALOGUE_NUMBERS(GLEAMHOLLOW_APPLY_NUMBER)
#undef GLEAMHOLLOW_APPLY_NUMBER
}

}  // namespace

Game::Game() : comforts(std::make_unique<Comforts>()) {
    comforts->settings = default_settings();
    set_key_bindings(key_bindings_of(comforts->settings));
    GameKind base;
    base.name = "o_levelobject";
    base.element = true;
    base.create = element_create;
    base.destroy = element_destroy;
    base.timer = element_timer;
    base.step = element_step;
    base.rests = element_rests;
    base.draw = element_draw;
    k_levelobject = &add_kind(base);

    std::unordered_map<std::string_view, const GameKind*> like_of;
    for (const CatalogueRow& row : catalogue_rows()) {
        GameKind k;
        k.name = row.name;
        k.parent = k_levelobject;
        k.element = true;
        k.picture = row.name;
        k.tile = row.tile;
        k.label = row.label;
        if (!row.like.empty()) {
            // kind_ref throws if the model is not registered yet, so a row must come after the row
            // it names. Only the prototype is taken now: the handlers are not installed yet, so
            // like_of keeps the model for the loop further down.
            const GameKind& like = kind_ref(row.like);
            k.prototype = like.prototype;
            like_of[row.name] = &like;
        }
        // The row's own values go over the model's, and the two lines below derive from the
        // finished prototype. Deriving them earlier would miss a family or colour the row changes.
        apply_values(k.prototype, row.values);
        k.carries = carries_of(k.prototype);
        k.takes_amoeba_speed = k.prototype.typus == "amoba";
        add_kind(k);
    }
    k_empty = kind("o_empty");
    k_player = kind("o_player");

    // Creation steps beyond plain values.
    kind_for_install("o_coin").own_record = true;
    kind_for_install("o_eis_rock_with_real_object").content_kind = kind("o_rock");
    kind_for_install("o_eis_rock_with_real_object").prototype.my_type = kind("o_ice");
    kind_for_install("o_tunnel4rocks_filled").content_kind = kind("o_rock");
    GameKind& lit = kind_for_install("o_dynamite_lit");
    // Timer 1 runs out after one frame and goes to the kind's on_timer, while the kill timer runs
    // separately for two seconds.
    lit.creation_timer1 = 1;
    lit.creation_kill_frames = 2;
    lit.creation_kill_seconds = true;
    GameKind& explosion = kind_for_install("o_explosion");
    explosion.creation_timer1 = 0;
    explosion.creation_kill_frames = 10;
    explosion.creation_kill_seconds = false;

    install_controller(*this);
    install_physics(*this);
    install_player(*this);
    install_creatures(*this);
    install_destruction(*this);
    install_mechanisms(*this);
    install_campaign(*this);
    install_editor(*this);
    k_lava = kind("o_lava");
    k_teleporter = kind("o_TP");

    // Kinds that take their values from another kind take its behaviour too,
    // where they have none of their own (table order puts the model first).
    for (const CatalogueRow& row : catalogue_rows()) {
        // Runs after the installers, so a kind's own handlers are known and win. Slots are filled
        // one by one: a kind with its own kill can still take the model's on_timer. As the model
        // comes first in the table, its gaps are already filled and chains of models work. Content
        // kind, creation timers and own_record are not passed on.
        auto it = like_of.find(row.name);
        if (it == like_of.end()) continue;
        GameKind& k = kind_for_install(row.name);
        const GameKind& like = *it->second;
        if (!k.kill) k.kill = like.kill;
        if (!k.on_timer) k.on_timer = like.on_timer;
        if (!k.on_create) k.on_create = like.on_create;
        if (!k.on_remove) k.on_remove = like.on_remove;
        if (!k.on_step) k.on_step = like.on_step;
    }
    install_art(*this);

}

Game::~Game() {
    // Objects are released before the arena, since some of them live in its memory.
    release_all_objects();
    free_arena();
}

void Game::free_arena() {
    if (arena_.base) {
        // A state of 0 marks raw memory where no Thing was ever built, so its destructor must not
        // run. States 1 (in use) and 2 (freed for reuse) both hold a constructed Thing. The memory
        // goes back with the same alignment it was taken with.
        for (std::size_t i = 0; i < arena_.state.size(); ++i)
            if (arena_.state[i] != 0) arena_.base[i].~Thing();
        ::operator delete(arena_.base, std::align_val_t{64});
    }
    arena_ = Arena{};
}

void Game::scene_entering(const engine::SceneDef& scene) {
    left_through_exit = false;
    comforts_scene_entering(*this);
    // Only persistent objects are left, and none of them is a grid element;
    // the grid of the old scene goes too.
    level.clear();
    // cell_traits is indexed like level, so the two are emptied together.
    cell_traits.clear();
    ++grid_changes;
    if (editor_scene_entering) editor_scene_entering(*this);
    // Two extra columns and rows cover the border: a scene 20 cells wide gets 22 columns.
    const std::int64_t columns = scene.width / cell_size + 2, rows = scene.height / cell_size + 2;
    // Freeing the arena would destroy an element still in use. The old arena then keeps its old
    // size, and points beyond it are served from the pool.
    for (std::uint8_t s : arena_.state)
        if (s == 1) return;  // an element outlived its scene: keep its storage
    // A scene of the same size reuses the arena; slots left in state 2 are reset when they are
    // next given out.
    if (arena_.columns != columns || arena_.rows != rows) {
        free_arena();
        const auto n = static_cast<std::size_t>(columns * rows);
        arena_.base = static_cast<Thing*>(::operator new(n * sizeof(Thing), std::align_val_t{64}));
        arena_.columns = columns;
        arena_.rows = rows;
        arena_.state.assign(n, 0);
    }
}

// A removed element no longer counts as the element of the cell it stood in.
void Game::object_removed(engine::Object& o) {
    if (!game_kind(*o.kind).element) return;
    const Thing& t = static_cast<const Thing&>(o);
    if (!in_grid(t.posx, t.posy)) return;
    // Cells are stored column by column: with maxdy 12, column 3 and row 5 give 3 * 12 + 5 = 41.
    const auto i = static_cast<std::size_t>(t.posx * maxdy + t.posy);
    // The cell may already hold a successor, whose traits must stay. The handle is compared as
    // well as the address, because storage is reused and a new element can sit at the old address.
    if (i < level.size() && level[i].thing == &t && level[i].handle == t.handle) cell_traits[i] = 0;
}

void Game::copy_record(engine::Object& dst, const engine::Object& src) {
    // A copy is made of the source's own kind, so both are of one type.
    if (auto* scene_dst = dynamic_cast<SceneThing*>(&dst))
        *scene_dst = dynamic_cast<const SceneThing&>(src);
    else
        static_cast<Thing&>(dst) = static_cast<const Thing&>(src);
}

engine::Object* Game::allocate_object(const engine::Kind& kind, float x, float y) {
    // Kinds outside the grid are single heap objects of the larger type; free_object tells them
    // apart by that type.
    if (!game_kind(kind).element) return new SceneThing();
    // The arena has one slot per cell, so elements made on cell points lie in memory in grid
    // order. Negative coordinates are turned away first, as they would give a negative index.
    if (arena_.base && x >= 0 && y >= 0) {
        const auto c = static_cast<std::int64_t>(x) / cell_size, r = static_cast<std::int64_t>(y) / cell_size;
        // Only an exact cell corner qualifies. Were cell_size 32, x = 40 would give column 1,
        // whose corner is 32, and the element would go to the pool.
        if (static_cast<float>(c * cell_size) == x && static_cast<float>(r * cell_size) == y && c < arena_.columns &&
            r < arena_.rows) {
            const auto i = static_cast<std::size_t>(c * arena_.rows + r);
            // State 0 needs construction in raw memory; state 2 already holds a Thing and is reset
            // by assignment. A slot in state 1 is taken, so a second element at the same point
            // falls through to the pool.
            if (arena_.state[i] == 0) {
                arena_.state[i] = 1;
                return new (arena_.base + i) Thing();
            }
            if (arena_.state[i] == 2) {
                arena_.state[i] = 1;
                arena_.base[i] = Thing();
                return arena_.base + i;
            }
        }
    }
    if (!pool_free_.empty()) {
        Thing* t = pool_free_.back();
        pool_free_.pop_back();
        *t = Thing();
        return t;
    }
    // Callers keep this address, so pool_ must be a container that does not move its elements as
    // it grows.
    return &pool_.emplace_back();
}

void Game::free_object(engine::Object* o) {
    if (auto* scene_thing = dynamic_cast<SceneThing*>(o)) {
        delete scene_thing;
        return;
    }
    Thing* t = static_cast<Thing*>(o);
    // The Thing is not destroyed, only marked. A pointer left over from before reads alive as
    // false until the storage is given out again.
    t->alive = false;
    // The address alone decides whether the Thing returns to its arena slot or to the pool's free
    // list.
    if (arena_.base && t >= arena_.base && t < arena_.base + arena_.state.size()) {
        arena_.state[static_cast<std::size_t>(t - arena_.base)] = 2;
        return;
    }
    pool_free_.push_back(t);
}

GameKind& Game::add_kind(GameKind k) {
    // Pointers to the stored kind are kept in kind_by_name_, in other kinds and in members such as
    // k_empty, so kinds_ must not move its elements when it grows.
    kinds_.push_back(std::move(k));
    GameKind& stored = kinds_.back();
    register_kind(stored);
    kind_by_name_[stored.name] = &stored;
    // A placeholder is added only where the picture's name is not yet in the catalogue, so a
    // picture already there is kept.
    if (!stored.picture.empty() && !pictures.find(stored.picture))
        pictures.add_placeholder(std::string(stored.picture), stored.picture_width, stored.picture_height, stored.tile,
                                 std::string(stored.label));
    return stored;
}

// Gives nullptr for an unknown name; kind_ref is the variant that throws, for names that have to
// exist.
const GameKind* Game::kind(std::string_view name) const {
    auto it = kind_by_name_.find(name);
    return it == kind_by_name_.end() ? nullptr : it->second;
}

const GameKind& Game::kind_ref(std::string_view name) const {
    const GameKind* k = kind(name);
    if (!k) throw std::logic_error("unknown kind " + std::string(name));
    return *k;
}

GameKind& Game::kind_for_install(std::string_view name) { return const_cast<GameKind&>(kind_ref(name)); }

// Only names in element_name_table count. A kind registered outside that table gives o_empty, just
// as an unknown name does.
const GameKind& Game::objectname2object(std::string_view name) const {
    for (std::string_view n : element_name_table())
        if (n == name) return kind_ref(n);
    return *k_empty;
}

Thing& Game::make_element(const GameKind& k, float x, float y) { return static_cast<Thing&>(*make(k, x, y)); }

// Placement: a new element of the kind, made at the cell's pixel point, is
// stored in the cell and stands there at once, marked as acted so that it
// does not act in the current tick. The element that stood there is not
// retired: callers set its kill timer or remove it first.
void Game::level_at_x_y_replace_with(std::int64_t column, std::int64_t row, const GameKind& k, engine::Handle owner) {
    // Outside the grid nothing is made, so callers need not check the cell themselves.
    if (!in_grid(column, row)) return;
    const auto px = static_cast<std::int32_t>(column * cell_size);
    const auto py = static_cast<std::int32_t>(row * cell_size);
    Thing& t = make_element(k, static_cast<float>(px), static_cast<float>(py));
    // Set after creation, because element_create has already given the element its default owner.
    t.owner = owner;
    set_cell(column, row, t);
    // element_step writes x and y from these fields, so without them the element would leave its
    // cell for whatever points its creation left there.
    t.pixel_steps = 0;
    t.new_x = t.old_x = px;
    t.new_y = t.old_y = py;
    set_dirty(t, 1);
}

void Game::kill_now(Thing& t) {
    // The kill timer is cleared before the handler runs, so a pending kill does not follow this
    // one, and a timer the handler sets itself is kept.
    set_timer(t, 11, 0);
    const GameKind& k = game_kind(*t.kind);
    if (k.kill) k.kill(*this, t);
    else remove(t);
}

double Game::distance_between_points(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Equal texts share one stored string. The view points into texts_, so that string must stay in
// place for as long as views are in use.
std::string_view Game::intern(std::string_view text) { return *texts_.emplace(text).first; }

std::optional<Typus> Game::family(std::string_view name) {
    if (auto known = Typus::known(name)) return known;
    // New families are numbered after the known ones in order of first use. With 20 known names,
    // the first new one gets id 20 and the second 21; asking again finds the same id.
    for (std::size_t i = 0; i < extra_families_.size(); ++i)
        if (extra_families_[i] == name) return Typus::from_id(static_cast<std::uint8_t>(family_names.size() + i));
    const std::size_t id = family_names.size() + extra_families_.size();
    // Ids are stored in eight bits, so 255 is the last one. Past that, nothing is added and the
    // caller gets no family.
    if (id > 255) return std::nullopt;
    extra_families_.emplace_back(name);
    return Typus::from_id(static_cast<std::uint8_t>(id));
}

std::string_view Game::family_name(Typus t) const {
    if (t.is_known()) return t.known_name();
    // Reverses the numbering of family(); an id that was never given out yields an empty name.
    const std::size_t i = t.id() - family_names.size();
    return i < extra_families_.size() ? std::string_view(extra_families_[i]) : std::string_view{};
}

void Game::apply_field(engine::Object& o, const std::string& name, const std::string& value) {
    std::string error;
    set_field(*this, static_cast<Thing&>(o), name, value, error);
}

void Game::apply_scene_settings(const engine::SceneDef& scene) {
    // On a restart, results are cleared before the settings are applied; the other way round, the
    // clearing could wipe values the scene has just set.
    if (scene_restarts() > 0 && in_level_scene(*this)) clear_level_results(*this);
    for (const auto& [name, value] : scene.settings) apply_setting(*this, name, value);
}

void Game::scene_entered() {
    ticks_in_visit = 0;
    if (editor_scene_entered) editor_scene_entered(*this);
    comforts_scene_entered(*this);
}

void Game::frame_starting(std::vector<engine::InputEvent>& events) { comforts_frame_starting(*this, events); }
void Game::inputs_taken(std::span<const engine::InputEvent> events) { comforts_inputs(*this, events); }
void Game::scene_leaving(int target) { comforts_scene_leaving(*this, target); }
void Game::draw_over(engine::Canvas& canvas) { comforts_draw(*this, canvas); }
int Game::frames_per_shown_frame() const { return comforts_frames_per_shown_frame(*this); }

}  // namespace game

namespace game {

Game::LoadResult Game::load_scene_file(const std::filesystem::path& file) {
    LoadResult result;
    SceneParse parsed = parse_scene_file(*this, file);
    // A failed parse returns before scenes is touched, so the loaded scenes stay as they were.
    if (!parsed.scene) {
        result.error = parsed.error;
        return result;
    }
    if (auto existing = find_scene(parsed.scene->name)) {
        // A scene of the same name is replaced in place, so its number and those of the other
        // scenes stay valid. A new name goes to the end: with five scenes loaded it becomes number
        // 5.
        scenes[static_cast<std::size_t>(*existing)] = std::move(*parsed.scene);
        result.number = *existing;
    } else {
        scenes.push_back(std::move(*parsed.scene));
        result.number = static_cast<int>(scenes.size()) - 1;
    }
    return result;
}

}  // namespace game
