// Building a cave: the base kind and the catalogue's kinds with their
// creation data, the level controller; and the element operations every
// rule uses.
#include "core/cave.h"

#include <bit>
#include <cmath>
#include <type_traits>
#include <new>
#include <stdexcept>

#include "core/catalogue.h"
#include "core/controller.h"
#include "core/fields.h"

namespace game {

namespace {

// ---- the base element's engine handlers --------------------------------

void element_create(engine::World& w, engine::Object& o) {
    Cave& g = static_cast<Cave&>(w);
    Thing& t = static_cast<Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // Only the Record part of the Thing is overwritten, so kind, handle and position stay. This
    // has to come first: everything set below would be lost under a later copy of the prototype.
    static_cast<Record&>(t) = k.prototype;
    if (k.own_record) {
        t.posx = t.posy = t.oldposx = t.oldposy = 0;
        t.owner = engine::Handle{};
    } else {
        t.owner = g.CPUowner;
    }
    // A prototype has a my_type only if its kind was given one while the catalogue was installed;
    // otherwise copies are made of the element's own kind.
    if (!t.my_type) t.my_type = &k;
    // A carrier starts out holding its own handle, which a content kind then replaces below;
    // swapping the two steps would lose the new content.
    if (k.carries & carries_content) t.content = t.next_item_to_suck_in = t.handle;
    if (k.takes_amoeba_speed) {
        t.amoba_grow_speed = static_cast<std::int32_t>(g.const_amoba_grow_speed);
        t.grow = static_cast<std::int32_t>(g.const_amoba_grow_speed);
    }
    // The content is made at the carrier's own point. A carrier on a cell point already holds or
    // shares that cell's arena slot, so allocate_object takes the content's storage from the pool.
    if (k.content_kind) t.content = g.make_element(*k.content_kind, t.x, t.y).handle;
    if (k.creation_timer1) g.set_timer(t, 1, k.creation_timer1);
    // The delay is in frames unless the kind counts seconds: 3 seconds at 50 frames per second arm
    // the timer for 3 * 50 = 150 frames.
    if (k.creation_kill_frames)
        g.set_kill_timer(t, k.creation_kill_seconds ? k.creation_kill_frames * static_cast<std::uint32_t>(g.frame_rate())
                                                    : k.creation_kill_frames);
    // Runs last, so that the handler finds the record, owner, content and timers in place and can
    // change them.
    if (k.does.made) k.does.made(g, t);
}

void element_destroy(engine::World& w, engine::Object& o) {
    const GameKind& k = game_kind(*o.kind);
    if (k.does.removed) k.does.removed(static_cast<Cave&>(w), static_cast<Thing&>(o));
}

void element_timer(engine::World& w, engine::Object& o, int timer) {
    Cave& g = static_cast<Cave&>(w);
    Thing& t = static_cast<Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // Timer 11 is the kill timer. A kind without a kill handler is simply removed; the other
    // timers go to the kind's own handler, and nothing happens if it has none.
    if (timer == 11) {
        if (k.does.kill) k.does.kill(g, t);
        else g.remove(t);
    } else if (k.does.timer) {
        k.does.timer(g, t, timer);
    }
}

// The kind's own step, then the glide: from (old_x, old_y) to (new_x, new_y)
// over pixel_steps frames, always in tenths of the way.
void element_step(engine::World& w, engine::Object& o) {
    Thing& t = static_cast<Thing&>(o);
    const GameKind& k = game_kind(*t.kind);
    // The kind's step comes before the glide, so a new target or step count it sets already shows
    // in this frame's position.
    if (k.does.each_frame) k.does.each_frame(static_cast<Cave&>(w), t);
    if (t.pixel_steps > 0) {
        // With old_x 0, new_x 40 and pixel_steps 10, x is 40 + (0 - 40) * 10 / 10 = 0, in the next
        // frame 4, and 36 at pixel_steps 1; the frame after that takes the other branch and lands
        // on 40. A glide started with 5 steps begins halfway, at 20.
        t.x = static_cast<float>(t.new_x) + static_cast<float>(t.old_x - t.new_x) * static_cast<float>(t.pixel_steps) / 10.0f;
        t.y = static_cast<float>(t.new_y) + static_cast<float>(t.old_y - t.new_y) * static_cast<float>(t.pixel_steps) / 10.0f;
        --t.pixel_steps;
    } else {
        // Closing the glide makes old and new equal, which element_rests needs before it lets the
        // element rest.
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
    const auto same = [](float a, std::int32_t b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(static_cast<float>(b));
    };
    // Each condition rules out something a step could still change. Leaving out a new effect of
    // element_step here would freeze that effect on resting elements.
    return k.element && !k.does.each_frame && k.step == element_step && t.image_speed == 0 && t.pixel_steps <= 0 && t.old_x == t.new_x &&
           t.old_y == t.new_y && same(t.x, t.new_x) && same(t.y, t.new_y);
}

void element_end_of_frame(engine::World& w, engine::Object& o) {
    const GameKind& k = game_kind(*o.kind);
    if (k.does.end_of_frame) k.does.end_of_frame(static_cast<Cave&>(w), static_cast<Thing&>(o));
}

// Derives the carries bits from the finished record, so a kind that takes its family from its
// model gets the same bits. The family tests exclude one another, but the colour adds to them: an
// "enemy" coloured "ghost" carries both content and creature.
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

// Lays a row's values over those of its model. Zero is a real value, since unset is INT_MIN, so a
// row can switch off an inherited number; an empty text means unset, so a row cannot clear an
// inherited colour.
void apply_values(Record& r, const Values& v) {
    if (!v.typus.empty()) {
        const std::optional<Typus> family = Typus::known(v.typus);
        if (!family) throw std::logic_error("catalogue names an unknown family: " + std::string(v.typus));
        r.typus = *family;
    }
    if (!v.colour.empty()) r.colour = v.colour;
    if (!v.string_content.empty()) r.string_content = v.string_content;
// Expands to one test and assignment per name in the catalogue's list; the cast is there because
// the record's fields need not be int.
#define GLEAMHOLLOW_APPLY_NUMBER(name) \
    if (v.name != unset) r.name = static_cast<std::remove_reference_t<decltype(r.name)>>(v.name);
    GLEAMHOLLOW_CATALOGUE_NUMBERS(GLEAMHOLLOW_APPLY_NUMBER)
#undef GLEAMHOLLOW_APPLY_NUMBER
}

}  // namespace

Cave::Cave() {
    // Catalogue kinds name this one as their parent and set no create, destroy, timer, step or
    // rests of their own.
    GameKind base;
    base.name = "o_levelobject";
    base.element = true;
    base.create = element_create;
    base.destroy = element_destroy;
    base.timer = element_timer;
    base.step = element_step;
    base.rests = element_rests;
    k_levelobject = &add_kind(base);

    install_controller(*this);
}

void Cave::add_catalogue(std::span<const CatalogueRow> rows) {
    // An empty name means no kind, while a name that is not registered makes kind_ref throw, so a
    // misspelt row stops the installation.
    const auto kind_or_none = [this](std::string_view name) { return name.empty() ? nullptr : &kind_ref(name); };
    for (const CatalogueRow& row : rows) {
        GameKind k;
        k.name = row.name;
        k.parent = k_levelobject;
        k.element = true;
        k.picture = row.picture.empty() ? row.name : row.picture;
        k.tile = row.tile;
        k.label = row.label;
        // Looked up while the rows are still being added, which is why a model must stand before
        // the rows that follow it.
        if (const GameKind* like = kind_or_none(row.like)) {
            k.prototype = like->prototype;
            k.does = like->does;
            k.animation_end = like->animation_end;
            k.global_released = like->global_released;
        }
        apply_values(k.prototype, row.values);
        // Computed after the row's own values, because typus and colour may come from either the
        // model or the row.
        k.carries = carries_of(k.prototype);
        k.takes_amoeba_speed = k.prototype.typus == "amoba";
        const ElementHandlers& own = row.does;
        for (auto slot : {&ElementHandlers::kill, &ElementHandlers::made, &ElementHandlers::removed,
                          &ElementHandlers::each_frame, &ElementHandlers::end_of_frame})
            if (own.*slot) k.does.*slot = own.*slot;
        // Handled apart from the loop because a timer handler also takes the timer's number and so
        // has another type.
        if (own.timer) k.does.timer = own.timer;
        if (row.animation_ended) k.animation_end = row.animation_ended;
        if (row.released_anywhere) k.global_released = row.released_anywhere;
        // The end of the frame is visited only for the kinds that do something then.
        if (k.does.end_of_frame) k.end_step = element_end_of_frame;
        const Creation& made = row.made;
        k.own_record = made.own_record;
        k.creation_timer1 = made.timer1;
        k.creation_kill_frames = made.kill_after;
        k.creation_kill_seconds = made.kill_after_seconds;
        add_kind(k);
    }
    // The kinds the rows name, once every row's kind exists.
    for (const CatalogueRow& row : rows) {
        GameKind& k = kind_for_install(row.name);
        k.content_kind = kind_or_none(row.made.content);
        // Set only in this second pass, after the prototypes were copied, so a row does not
        // inherit copies_as from a model in the same table.
        if (const GameKind* copies_as = kind_or_none(row.made.copies_as)) k.prototype.my_type = copies_as;
        k.leaves = kind_or_none(row.leaves);
        k.grows = kind_or_none(row.grows);
    }
    // kind() gives null for a missing name instead of throwing; objectname2object needs k_empty to
    // be set before it falls back on it.
    k_empty = kind("o_empty");
    k_player = kind("o_player");
}

void Cave::add_scene_kinds(std::span<const SceneKindRow> rows) {
    for (const SceneKindRow& row : rows) {
        GameKind k;
        static_cast<engine::Kind&>(k) = row.kind;
        // The parent must already be registered, either by an earlier call or by an earlier row of
        // this table.
        if (!row.parent.empty()) k.parent = &kind_ref(row.parent);
        k.tile = row.tile;
        k.label = row.label;
        k.picture_width = row.picture_width;
        k.picture_height = row.picture_height;
        k.scene_fields = row.scene_fields;
        k.does = row.does;
        GameKind& added = add_kind(k);
        // Filled in on the stored kind, after it has been added, so a row may name its own kind
        // among those it meets. Later rows are not known yet and would throw.
        for (std::size_t i = 0; i < row.meets.size(); ++i)
            if (!row.meets[i].empty()) added.overlap_families[i] = &kind_ref(row.meets[i]);
    }
}

// Throws at the first name without a kind, so the tables that supply these names must be installed
// before this is called.
void Cave::resolve_named_kinds() {
#define GLEAMHOLLOW_RESOLVE_KIND(member, name) member = &kind_ref(name);
    GLEAMHOLLOW_NAMED_KINDS(GLEAMHOLLOW_RESOLVE_KIND)
#undef GLEAMHOLLOW_RESOLVE_KIND
}

Cave::~Cave() {
    // Objects go first: elements may live in the arena, and free_object still reads its bounds and
    // state.
    release_all_objects();
    free_arena();
}

void Cave::free_arena() {
    // Slot states: 0 is raw memory that never held a Thing, 1 is in use, 2 is free but still holds
    // a constructed Thing. States 1 and 2 therefore both need the destructor, and the alignment
    // given to delete must match the one used for new.
    if (arena_.base) {
        for (std::size_t i = 0; i < arena_.state.size(); ++i)
            if (arena_.state[i] != 0) arena_.base[i].~Thing();
        ::operator delete(arena_.base, std::align_val_t{64});
    }
    arena_ = Arena{};
}

void Cave::scene_entering(const engine::SceneDef& scene) {
    left_through_exit = false;
    // Only persistent objects are left, and none of them is a grid element;
    // the grid of the old scene goes too.
    level.clear();
    cell_traits.clear();
    ++grid_changes;
    // The 2 adds a border cell on either side: a scene 20 cells wide gets 22 columns.
    const std::int64_t columns = scene.width / cell_size + 2, rows = scene.height / cell_size + 2;
    for (std::uint8_t s : arena_.state)
        if (s == 1) return;  // an element outlived its scene: keep its storage
    // A scene of the same size keeps the arena and its slot states, so slots used before are reset
    // by assignment instead of being constructed again.
    if (arena_.columns != columns || arena_.rows != rows) {
        free_arena();
        const auto n = static_cast<std::size_t>(columns * rows);
        // Allocates memory only; allocate_object constructs a Thing in a slot the first time that
        // slot is used, and state 0 records that this has not happened.
        arena_.base = static_cast<Thing*>(::operator new(n * sizeof(Thing), std::align_val_t{64}));
        arena_.columns = columns;
        arena_.rows = rows;
        arena_.state.assign(n, 0);
    }
}

// A removed element no longer counts as the element of the cell it stood in.
void Cave::object_removed(engine::Object& o) {
    if (!game_kind(*o.kind).element) return;
    const Thing& t = static_cast<const Thing&>(o);
    if (!in_grid(t.posx, t.posy)) return;
    const auto i = static_cast<std::size_t>(t.posx * maxdy + t.posy);
    // The cell may already hold a successor, whose traits must survive. The handle is compared as
    // well as the address because storage is reused, so a newer element can have the same address.
    if (i < level.size() && level[i].thing == &t && level[i].handle == t.handle) cell_traits[i] = 0;
}

void Cave::copy_record(engine::Object& dst, const engine::Object& src) {
    // A copy is made of the source's own kind, so both are of one type.
    if (auto* scene_dst = dynamic_cast<SceneThing*>(&dst))
        *scene_dst = dynamic_cast<const SceneThing&>(src);
    else
        static_cast<Thing&>(dst) = static_cast<const Thing&>(src);
}

// Scene things come from the heap. An element made exactly on a cell point takes that cell's arena
// slot; one made elsewhere, or where the slot is in use, comes from the pool.
engine::Object* Cave::allocate_object(const engine::Kind& kind, float x, float y) {
    if (!game_kind(kind).element) return new SceneThing();
    if (arena_.base && x >= 0 && y >= 0) {
        const auto c = static_cast<std::int64_t>(x) / cell_size, r = static_cast<std::int64_t>(y) / cell_size;
        // Multiplying back detects points between cells: 2.5 cells truncates to column 2, whose
        // point differs from x, so the pool is used. The bounds keep the index inside the arena.
        if (static_cast<float>(c * cell_size) == x && static_cast<float>(r * cell_size) == y && c < arena_.columns &&
            r < arena_.rows) {
            // Slots run column by column: with 22 rows, column 3, row 4 is slot 3 * 22 + 4 = 70.
            const auto i = static_cast<std::size_t>(c * arena_.rows + r);
            if (arena_.state[i] == 0) {
                arena_.state[i] = 1;
                return new (arena_.base + i) Thing();
            }
            if (arena_.state[i] == 2) {
                arena_.state[i] = 1;
                // The slot still holds the last element's Thing, so it is assigned a fresh one;
                // constructing over it would skip its destructor.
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
    // The address is handed out for good, so pool_ must be a container that does not move its
    // elements as it grows.
    return &pool_.emplace_back();
}

void Cave::free_object(engine::Object* o) {
    if (auto* scene_thing = dynamic_cast<SceneThing*>(o)) {
        delete scene_thing;
        return;
    }
    Thing* t = static_cast<Thing*>(o);
    // The Thing is kept constructed and only marked dead, since cells may still point to it; its
    // storage is reset when it is handed out again.
    t->alive = false;
    // The address alone tells where an element came from; an arena slot must not enter the pool's
    // free list, or it could be handed out twice.
    if (arena_.base && t >= arena_.base && t < arena_.base + arena_.state.size()) {
        arena_.state[static_cast<std::size_t>(t - arena_.base)] = 2;
        return;
    }
    pool_free_.push_back(t);
}

GameKind& Cave::add_kind(GameKind k) {
    // Pointers to stored kinds are kept as parents, models and in the name index, so kinds_ must
    // not move its elements when it grows.
    kinds_.push_back(std::move(k));
    GameKind& stored = kinds_.back();
    register_kind(stored);
    kind_by_name_[stored.name] = &stored;
    // The first kind to use a picture name decides the placeholder's size, colour and label; a
    // picture already present is left alone.
    if (!stored.picture.empty() && !pictures.find(stored.picture))
        pictures.add_placeholder(std::string(stored.picture), stored.picture_width, stored.picture_height, stored.tile,
                                 std::string(stored.label));
    return stored;
}

const GameKind* Cave::kind(std::string_view name) const {
    auto it = kind_by_name_.find(name);
    return it == kind_by_name_.end() ? nullptr : it->second;
}

const GameKind& Cave::kind_ref(std::string_view name) const {
    const GameKind* k = kind(name);
    if (!k) throw std::logic_error("unknown kind " + std::string(name));
    return *k;
}

GameKind& Cave::kind_for_install(std::string_view name) { return const_cast<GameKind&>(kind_ref(name)); }

// Only names in the element table count: "o_coin" is not in it and gives the empty kind even if
// such a kind is registered. A table name without a kind throws.
const GameKind& Cave::objectname2object(std::string_view name) const {
    for (std::string_view n : element_name_table())
        if (n == name) return kind_ref(n);
    return *k_empty;
}

Thing& Cave::make_element(const GameKind& k, float x, float y) { return static_cast<Thing&>(*make(k, x, y)); }

// Placement: a new element of the kind, made at the cell's pixel point, is
// stored in the cell and stands there at once, marked as acted so that it
// does not act in the current tick. The element that stood there is not
// retired: callers set its kill timer or remove it first.
void Cave::level_at_x_y_replace_with(std::int64_t column, std::int64_t row, const GameKind& k, engine::Handle owner) {
    if (!in_grid(column, row)) return;
    const auto px = static_cast<std::int32_t>(column * cell_size);
    const auto py = static_cast<std::int32_t>(row * cell_size);
    Thing& t = make_element(k, static_cast<float>(px), static_cast<float>(py));
    // Replaces the owner that the creation step set, so it must follow make_element.
    t.owner = owner;
    set_cell(column, row, t);
    // With no steps left and old equal to new, element_step keeps the element at the cell's point
    // instead of gliding it there.
    t.pixel_steps = 0;
    t.new_x = t.old_x = px;
    t.new_y = t.old_y = py;
    set_dirty(t, 1);
}

void Cave::kill_now(Thing& t) {
    // Clears the pending kill timer before the handler runs, so that the element is not killed
    // twice and a timer the handler arms itself is kept.
    set_timer(t, 11, 0);
    const GameKind& k = game_kind(*t.kind);
    if (k.does.kill) k.does.kill(*this, t);
    else remove(t);
}

double Cave::distance_between_points(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// A text seen before yields the string already stored, so equal texts share one copy, which the
// returned view refers to.
std::string_view Cave::intern(std::string_view text) { return *texts_.emplace(text).first; }

// Ids continue after the built-in families: the first new name gets family_names.size(), the next
// one more, and a repeated name its earlier id. An id must fit in 8 bits, so once 255 is taken a
// new name gives nothing.
std::optional<Typus> Cave::family(std::string_view name) {
    if (auto known = Typus::known(name)) return known;
    for (std::size_t i = 0; i < extra_families_.size(); ++i)
        if (extra_families_[i] == name) return Typus::from_id(static_cast<std::uint8_t>(family_names.size() + i));
    const std::size_t id = family_names.size() + extra_families_.size();
    if (id > 255) return std::nullopt;
    extra_families_.emplace_back(name);
    return Typus::from_id(static_cast<std::uint8_t>(id));
}

std::string_view Cave::family_name(Typus t) const {
    if (t.is_known()) return t.known_name();
    // Undoes the numbering of family(); an id that was not given out yields an empty name.
    const std::size_t i = t.id() - family_names.size();
    return i < extra_families_.size() ? std::string_view(extra_families_[i]) : std::string_view{};
}

void Cave::apply_field(engine::Object& o, const std::string& name, const std::string& value) {
    std::string error;
    set_field(*this, static_cast<Thing&>(o), name, value, error);
}

void Cave::apply_scene_settings(const engine::SceneDef& scene) {
    for (const auto& [name, value] : scene.settings) apply_setting(*this, name, value);
}

void Cave::scene_entered() { ticks_in_visit = 0; }

// Adding a known name replaces its action, so each name occurs once in the list.
void Cave::add_scene_action(std::string_view name, SceneAction action) {
    for (auto& [known, a] : scene_actions_)
        if (known == name) {
            a = action;
            return;
        }
    scene_actions_.emplace_back(std::string(name), action);
}

SceneAction Cave::scene_action(std::string_view name) const {
    for (const auto& [known, action] : scene_actions_)
        if (known == name) return action;
    // Null tells the caller that no action has this name; it must be checked before the call.
    return nullptr;
}

}  // namespace game
