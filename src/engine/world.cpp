// The world's object store, timers, scene changes and the frame loop.
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

// Runs a world of objects frame by frame and owns their storage. In play, run_frame_drawing takes
// timers, input, updates, overlaps, end steps, particles and drawing in that order, then sweeps
// and carries out a requested scene change. adopt gives an object a slot and a rising seq, and
// walks go by seq, which is placement order. Removal only marks an object and queues it in dead_;
// sweep frees it later, so pointers collected within a frame stay readable, but alive must be
// tested before use. adopt, change_kind and sweep keep the lists by kind in step with the store.
void InputState::new_frame() {
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    std::fill(std::begin(released_), std::end(released_), false);
    std::fill(std::begin(button_pressed_), std::end(button_pressed_), false);
    std::fill(std::begin(button_released_), std::end(button_released_), false);
}

World::World() = default;

World::~World() { release_all_objects(); }

// Objects are freed straight from their slots, also those waiting in dead_, and no destroy step
// runs. The lists of object pointers are emptied with them, since the pointers would dangle.
void World::release_all_objects() {
    for (Slot& s : slots_) {
        if (s.object) free_object(s.object);
        s.object = nullptr;
    }
    order_.clear();
    for (auto& list : by_kind_) list.clear();
    for (std::size_t& n : in_order_) n = 0;
    populated_stale_ = true;
    dead_.clear();
    updating_.clear();
    joining_.clear();
    joining_now_.clear();
    hovered_.clear();
    for (auto& bucket : timer_wheel_) bucket.clear();
    timer_far_.clear();
    timer_blocks_.clear();
    free_timer_blocks_.clear();
    live_count_ = 0;
}

// ---- kinds -------------------------------------------------------------

void World::register_kind(Kind& kind) {
    // An id of 0 or more marks a registered kind, so a parent reached through several children is
    // entered once.
    if (kind.id >= 0) return;
    // The parent goes first: its gaps are then already filled from its own parent, so copying one
    // level is enough, and its id exists for the walk over ancestors below.
    if (kind.parent) register_kind(const_cast<Kind&>(*kind.parent));
    const Kind* p = kind.parent;
    if (p) {
        auto inherit = [](auto& mine, auto theirs) { if (!mine) mine = theirs; };
        // Whether an object rests says something of its step: a kind with a
        // step of its own has the parent's judgement only when it gives one.
        if (!kind.step) inherit(kind.rests, p->rests);
        inherit(kind.create, p->create);
        inherit(kind.destroy, p->destroy);
        // This has to come after the choice about rests, which must still see whether the kind
        // brought a step of its own.
        inherit(kind.step, p->step);
        inherit(kind.end_step, p->end_step);
        inherit(kind.draw, p->draw);
        inherit(kind.draw_screen, p->draw_screen);
        inherit(kind.scene_start, p->scene_start);
        inherit(kind.animation_end, p->animation_end);
        inherit(kind.timer, p->timer);
        inherit(kind.pointer_pressed, p->pointer_pressed);
        inherit(kind.pointer_held, p->pointer_held);
        inherit(kind.pointer_released, p->pointer_released);
        inherit(kind.pointer_entered, p->pointer_entered);
        inherit(kind.pointer_left, p->pointer_left);
        inherit(kind.global_pressed, p->global_pressed);
        inherit(kind.global_released, p->global_released);
        inherit(kind.key, p->key);
        inherit(kind.overlap, p->overlap);
        if (kind.overlap_families == decltype(kind.overlap_families){}) kind.overlap_families = p->overlap_families;
        if (kind.picture.empty()) kind.picture = p->picture;
        // A child can gain persistence from its parent but cannot refuse it.
        kind.persistent = kind.persistent || p->persistent;
        kind.depth = p->depth + 1;
    }
    // The id is the index into kinds_, by_kind_, in_order_ and descendants_, so all four grow
    // together here. The world keeps the pointer, so the Kind must outlive its use.
    kind.id = static_cast<int>(kinds_.size());
    kinds_.push_back(&kind);
    by_kind_.emplace_back();
    in_order_.push_back(0);
    descendants_.emplace_back();
    // The kind is listed under itself and under each ancestor, so a query finds a whole family in
    // one list.
    for (const Kind* k = &kind; k; k = k->parent) descendants_[static_cast<std::size_t>(k->id)].push_back(&kind);
}

const Kind* World::find_kind(std::string_view name) const {
    for (const Kind* k : kinds_)
        if (k->name == name) return k;
    return nullptr;
}

// ---- objects -----------------------------------------------------------

Object* World::adopt(const Kind& kind, float x, float y) {
    Object* o = allocate_object(kind, x, y);
    std::uint32_t index;
    // A freed slot is reused before the table grows. sweep has raised its generation, so the new
    // handle differs from those of the last occupant.
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = o;
    o->handle = Handle{index, slot.generation};
    o->kind = &kind;
    // seq rises with each adoption and is not reused with the slot, so appending to order_ is
    // enough to keep it in placement order.
    o->seq = next_seq_++;
    o->x = x;
    o->y = y;
    o->picture = kind.picture;
    o->persistent = kind.persistent;
    order_.push_back(o);
    add_to_kind_list(*o);
    ++live_count_;
    // Cleared before wake, because the new object is not in the update set yet.
    o->updating = false;
    wake(*o);
    return o;
}

namespace {

bool placed_earlier(const Object* a, const Object* b) { return a->seq < b->seq; }

// How many entries appended out of order a kind change searches one by one
// before it puts the list back in order instead.
constexpr std::size_t late_entries_searched = 64;

}  // namespace

void World::add_to_kind_list(Object& o) {
    const auto id = static_cast<std::size_t>(o.kind->id);
    auto& list = by_kind_[id];
    // A kind going from empty to occupied changes what objects_where may skip, so its cached list
    // must be rebuilt.
    if (list.empty()) populated_stale_ = true;
    // The ordered part grows only while the whole list is in order. With seqs 3, 7, 9 in order,
    // appending 5 leaves the count at 3, and a later 12 joins the unordered tail as well.
    const bool keeps_order = in_order_[id] == list.size() && (list.empty() || list.back()->seq < o.seq);
    list.push_back(&o);
    if (keeps_order) in_order_[id] = list.size();
}

// Sorts just the tail and merges it into the ordered part: 3, 7, 9 with the tail 5, 12 becomes 3,
// 5, 7, 9, 12. Queries may call this because it changes the order of the list and not its members.
void World::put_in_order(std::size_t id) const {
    auto& list = by_kind_[id];
    std::size_t& ordered = in_order_[id];
    if (ordered == list.size()) return;
    const auto tail = list.begin() + static_cast<std::ptrdiff_t>(ordered);
    std::sort(tail, list.end(), placed_earlier);
    std::inplace_merge(list.begin(), tail, list.end(), placed_earlier);
    ordered = list.size();
}

// The result refers to the live list, so it must not be held across calls that add, move or sweep
// objects of this kind.
const std::vector<Object*>& World::kind_list(std::size_t id) const {
    put_in_order(id);
    return by_kind_[id];
}

// The create step sees an object that already has its handle and its place in the lists. If that
// step removes the object, the pointer returned is to a dead one that lasts until the sweep.
Object* World::make(const Kind& kind, float x, float y) {
    Object* o = adopt(kind, x, y);
    if (kind.create) kind.create(*this, *o);
    return o;
}

void World::remove(Object& o) {
    // The dying mark turns away a second removal asked for by the destroy step itself, which would
    // otherwise recurse and lower the live count twice.
    if (!o.alive || o.dying) return;
    o.dying = true;
    // The object still counts as alive during its destroy step, so queries made there can return
    // it.
    if (o.kind->destroy) o.kind->destroy(*this, o);
    o.alive = false;
    --live_count_;
    // Memory, slot and list entries stay until sweep, so walks already under way can still read
    // alive and pass the object over.
    dead_.push_back(&o);
    object_removed(o);
}

// Moves the object from one kind's list to another's. Its handle, seq, timers and persistence
// stay, and neither the old kind's destroy step nor the new kind's create step runs.
void World::change_kind(Object& o, const Kind& kind) {
    if (o.kind == &kind) return;
    const auto old_id = static_cast<std::size_t>(o.kind->id);
    auto& old_list = by_kind_[old_id];
    std::size_t& ordered = in_order_[old_id];
    // The object is among those appended out of order, searched one by one
    // while they are few, or else in the ordered part.
    if (old_list.size() - ordered > late_entries_searched) put_in_order(old_id);
    // Must be taken after put_in_order, which may move the boundary. With 100 ordered and 70 late
    // entries the tail is merged first and the binary search covers all; with 100 and 10 the tail
    // is scanned as it is.
    const auto ordered_end = old_list.begin() + static_cast<std::ptrdiff_t>(ordered);
    if (auto late = std::find(ordered_end, old_list.end(), &o); late != old_list.end()) {
        old_list.erase(late);
    } else if (auto at = std::lower_bound(old_list.begin(), ordered_end, &o, placed_earlier);
               at != ordered_end && *at == &o) {
        old_list.erase(at);
        // The ordered part has lost an entry; an unchanged count would take in a late entry or run
        // past the end.
        --ordered;
    }
    if (old_list.empty()) populated_stale_ = true;
    o.kind = &kind;
    // A kind without a picture leaves the object the one it had.
    if (!kind.picture.empty()) o.picture = kind.picture;
    add_to_kind_list(o);
    wake(o);
}

Object* World::copy(const Object& source) {
    Object* o = adopt(*source.kind, source.x, source.y);
    // The handle and seq given by adopt are put back after the record is copied. With the source's
    // values the copy would point at the wrong slot and break the order of the lists it has just
    // joined. No create step runs for a copy.
    const Handle handle = o->handle;
    const std::uint64_t seq = o->seq;
    copy_record(*o, source);
    o->handle = handle;
    o->seq = seq;
    // The source may itself be removed or inactive; the copy starts in play either way.
    o->alive = true;
    o->dying = false;
    o->active = true;
    // Timers belong to the source's own schedule; the copy starts with none.
    o->timer_block = 0;
    // The copied flag says nothing of the copy, which adopt put in the set.
    o->updating = true;
    return o;
}

// Returns a snapshot of the living objects of the kind and its descendants, by seq. Inactive
// objects are included, so callers test active themselves. An unregistered kind gives an empty
// result.
std::vector<Object*> World::objects_of(const Kind& kind) const {
    std::vector<Object*> out;
    if (kind.id < 0) return out;
    const auto& family = descendants_[static_cast<std::size_t>(kind.id)];
    for (const Kind* k : family) {
        for (Object* o : kind_list(static_cast<std::size_t>(k->id)))
            if (o->alive) out.push_back(o);
    }
    // The list of a single kind is already in order; only lists joined from several kinds need
    // sorting.
    if (family.size() > 1)
        std::sort(out.begin(), out.end(), [](const Object* a, const Object* b) { return a->seq < b->seq; });
    return out;
}

// Reads the lists without putting them in order, since a count does not depend on it. Inactive
// objects count too.
std::size_t World::count_of(const Kind& kind) const {
    std::size_t n = 0;
    if (kind.id < 0) return 0;
    for (const Kind* k : descendants_[static_cast<std::size_t>(kind.id)])
        for (const Object* o : by_kind_[static_cast<std::size_t>(k->id)]) n += o->alive ? 1 : 0;
    return n;
}

std::vector<Object*> World::all_objects() const {
    std::vector<Object*> out;
    out.reserve(live_count_);
    for (Object* o : order_)
        if (o->alive) out.push_back(o);
    return out;
}

// The box runs right and down from x, y, with the sign of the scale dropped and rotation left out:
// a picture 16 wide at xscale -2 covers 32. A picture missing from the table counts as 32 by 32,
// and an object without a picture has no size.
World::Area World::drawn_area(const Object& o) const {
    if (o.picture.empty()) return {o.x, o.y, 0, 0};
    const PictureInfo* info = pictures.find(o.picture);
    const float w = static_cast<float>(info ? info->width : 32) * std::fabs(o.xscale);
    const float h = static_cast<float>(info ? info->height : 32) * std::fabs(o.yscale);
    return {o.x, o.y, w, h};
}

bool World::overlaps(const Object& a, const Object& b) const {
    const Area p = drawn_area(a), q = drawn_area(b);
    if (p.w <= 0 || p.h <= 0 || q.w <= 0 || q.h <= 0) return false;
    // Strict comparisons mean that boxes sharing only an edge do not overlap: one spanning 0 to 32
    // and one starting at 32 fail on 32 < 32.
    return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
}

// Where several active objects cover the point, the one placed first wins, because objects_of goes
// by seq.
Object* World::find_at(const Kind& kind, float x, float y) const {
    for (Object* o : objects_of(kind)) {
        if (!o->active) continue;
        if (drawn_area(*o).contains(x, y)) return o;
    }
    return nullptr;
}

Object* World::nearest(const Kind& kind, float x, float y) const {
    Object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (Object* o : objects_of(kind)) {
        if (!o->active) continue;
        const float d = (o->x - x) * (o->x - x) + (o->y - y) * (o->y - y);
        // Squared distances compare like real ones and need no root. On a tie the object placed
        // first is kept.
        if (d < best_d) { best_d = d; best = o; }
    }
    return best;
}

Object* World::farthest(const Kind& kind, float x, float y) const {
    Object* best = nullptr;
    // Below every squared distance, so an object exactly at the point can still be the result.
    float best_d = -1;
    for (Object* o : objects_of(kind)) {
        if (!o->active) continue;
        const float d = (o->x - x) * (o->x - x) + (o->y - y) * (o->y - y);
        if (d > best_d) { best_d = d; best = o; }
    }
    return best;
}

void World::deactivate(const Kind& family) {
    for (Object* o : objects_of(family)) {
        if (!o->active) continue;
        o->active = false;
        if (!o->timer_block) continue;  // no timer has ever been set: nothing to freeze
        auto& frozen = frozen_timers_[o->handle.index];
        for (int t = 0; t < timer_count; ++t) {
            // Stored as frames left, because the clock runs on meanwhile: at frame 100 a timer due
            // at 130 is kept as 30, and if activate sets it again at 500 it falls due at 530.
            frozen[static_cast<std::size_t>(t)] = timer_left(*o, t);
            // The queued entry stays behind; run_timers passes over it because the slot no longer
            // holds its due frame.
            if (std::int32_t* due = timer_slot(*o, t)) *due = timer_off;
        }
    }
}

void World::activate(const Kind& family) {
    for (Object* o : objects_of(family)) {
        if (o->active) continue;
        o->active = true;
        auto it = frozen_timers_.find(o->handle.index);
        // Objects that had no timer block when deactivated have no entry. Timers that were not
        // running were stored as 0 and are left alone below.
        if (it == frozen_timers_.end()) continue;
        for (int t = 0; t < timer_count; ++t)
            if (it->second[static_cast<std::size_t>(t)] > 0) set_timer(*o, t, it->second[static_cast<std::size_t>(t)]);
        frozen_timers_.erase(it);
    }
}

// ---- timers ------------------------------------------------------------

void World::release_timer_block(Object& o) {
    // Block numbers count from 1, so that 0 can mean no block.
    if (!o.timer_block) return;
    free_timer_blocks_.push_back(o.timer_block);
    o.timer_block = 0;
}

// Writes the due frame into the object's block and queues an entry. An earlier entry is not looked
// for: with 10 and then 30 frames set at frame 100, the entry for 110 finds 130 in the block and
// is ignored. Zero or fewer frames switch the timer off.
void World::set_timer(Object& o, int timer, std::int64_t frames) {
    if (frames <= 0) {
        if (std::int32_t* slot = timer_slot(o, timer)) *slot = timer_off;
        return;
    }
    if (!o.timer_block) {
        if (!free_timer_blocks_.empty()) {
            o.timer_block = free_timer_blocks_.back();
            free_timer_blocks_.pop_back();
            // A reused block still holds the due frames of its last owner.
            timer_blocks_[o.timer_block - 1] = timers_off();
        } else {
            timer_blocks_.push_back(timers_off());
            o.timer_block = static_cast<std::uint32_t>(timer_blocks_.size());
        }
    }
    // Looked up only now, because adding a block can move the whole array.
    std::int32_t& due = *timer_slot(o, timer);
    due = static_cast<std::int32_t>(timer_now_ + frames);
    const TimerEntry entry{due, o.seq, timer, o.handle};
    // Waits shorter than one lap go into the wheel, so a bucket never mixes different laps. Longer
    // ones wait in a heap with the earliest due in front.
    if (frames < timer_wheel_size) {
        timer_wheel_[static_cast<std::size_t>(due % timer_wheel_size)].push_back(entry);
    } else {
        timer_far_.push_back(entry);
        std::push_heap(timer_far_.begin(), timer_far_.end(), std::greater<>{});
    }
}

// Gives 0 when no timer was ever set, when this one is off, and when its due frame has been
// reached.
std::int64_t World::timer_left(const Object& o, int timer) const {
    const std::int32_t* slot = timer_slot(o, timer);
    if (!slot) return 0;
    const std::int64_t due = *slot;
    return due != timer_off && due > timer_now_ ? due - timer_now_ : 0;
}

void World::run_timers() {
    // Far timers that have come within the wheel's reach move into it.
    while (!timer_far_.empty() && timer_far_.front().due - timer_now_ < timer_wheel_size) {
        std::pop_heap(timer_far_.begin(), timer_far_.end(), std::greater<>{});
        const TimerEntry e = timer_far_.back();
        timer_far_.pop_back();
        if (e.due >= timer_now_) timer_wheel_[static_cast<std::size_t>(e.due % timer_wheel_size)].push_back(e);
    }
    // Every entry in this frame's bucket is due now: a bucket is emptied each
    // time its frame comes, and nothing is put more than a lap ahead.
    auto& bucket = timer_wheel_[static_cast<std::size_t>(timer_now_ % timer_wheel_size)];
    if (bucket.empty()) return;
    // The swap empties the bucket before handlers run, so timers they set go into the wheel and
    // not into the vector being walked.
    timers_firing_.swap(bucket);
    // Firing goes by placement and then by timer number, whatever order the timers were set in.
    std::sort(timers_firing_.begin(), timers_firing_.end(), [](const TimerEntry& a, const TimerEntry& b) {
        return a.seq != b.seq ? a.seq < b.seq : a.timer < b.timer;
    });
    for (const TimerEntry& e : timers_firing_) {
        Object* o = get(e.handle);
        std::int32_t* slot = o ? timer_slot(*o, e.timer) : nullptr;
        // The object may be gone, or the timer stopped or set anew, even by a handler earlier in
        // this loop. The slot is switched off before the handler is called, so that the handler
        // can set the same timer again.
        if (!slot || *slot != e.due) continue;  // stale
        *slot = timer_off;
        if (o->kind->timer) o->kind->timer(*this, *o, e.timer);
    }
    timers_firing_.clear();
}

// ---- scenes ------------------------------------------------------------

std::optional<int> World::find_scene(std::string_view name) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

// Only records the request; run_frame_drawing carries it out after its sweep, so the current frame
// finishes in the old scene. Numbers out of range are ignored, and a later request replaces an
// earlier one.
void World::goto_scene(int number) {
    if (number < 0 || number >= static_cast<int>(scenes.size())) return;
    pending_scene_ = number;
    pending_restart_ = false;
}
void World::goto_next_scene() { if (!scene_is_last()) goto_scene(scene_number_ + 1); }
void World::goto_previous_scene() { if (!scene_is_first()) goto_scene(scene_number_ - 1); }
void World::restart_scene() {
    pending_scene_ = scene_number_;
    pending_restart_ = true;
}

// Enters the scene at once, so this belongs outside the frame: the sweep within would free objects
// a handler may still be using.
void World::start(int scene_number) {
    restarts_ = 0;
    enter_scene(scene_number);
}

void World::enter_scene(int number) {
    // The old scene ends: its objects go without their removal steps and
    // their timers never fire.
    for (Object* o : order_) {
        if (o->alive && !o->persistent) {
            o->alive = false;
            --live_count_;
            dead_.push_back(o);
        }
    }
    // Frees the old scene's slots and clears its objects out of the lists before any new create
    // step can run.
    sweep();
    particles.clear();
    // A scene is entered in play: a pause ends with the scene it was in,
    // and what the keys were left at while it lasted holds from now.
    if (paused_) {
        // Copied straight into the held state, so the change is not reported as a press or
        // release.
        std::copy(std::begin(paused_held_), std::end(paused_held_), std::begin(input_.held_));
        std::copy(std::begin(paused_buttons_), std::end(paused_buttons_), std::begin(input_.button_held_));
    }
    paused_ = pause_wanted_ = false;
    scene_number_ = number;
    scene_entry_frame_ = frame();
    const SceneDef& def = scene();
    frame_rate_ = def.speed;
    scene_entering(def);

    // All objects are made before any field is applied, so placed values override what the create
    // steps set. The pointers stay good even if a create step removes an object, as nothing is
    // swept in between.
    std::vector<std::pair<Object*, const PlacedObject*>> made;
    made.reserve(def.placed.size());
    for (const PlacedObject& p : def.placed) made.emplace_back(make(*p.kind, p.x, p.y), &p);
    for (auto& [o, p] : made)
        for (const auto& [name, value] : p->fields) apply_field(*o, name, value);
    apply_scene_settings(def);
    // Persistent objects just placed are told as well as those carried over. The list is a
    // snapshot, so alive is read again in case an earlier scene_start removed the object.
    for (Object* o : all_objects())
        if (o->persistent && o->kind->scene_start && o->alive) o->kind->scene_start(*this, *o);
    scene_entered();
}

// ---- the frame ---------------------------------------------------------

std::vector<Object*> World::objects_where(bool (*wanted)(const Kind&), bool every_kind) const {
    std::vector<Object*> out;
    bool several = false;
    // Most kinds have no objects in a scene: only those that have are asked.
    if (populated_stale_) {
        populated_.clear();
        for (const Kind* k : kinds_)
            if (!by_kind_[static_cast<std::size_t>(k->id)].empty()) populated_.push_back(k);
        populated_stale_ = false;
    }
    for (const Kind* k : populated_) {
        if (!wanted(*k) || (!every_kind && !takes_part(*k))) continue;
        const auto& list = kind_list(static_cast<std::size_t>(k->id));
        several = several || (!out.empty() && !list.empty());
        for (Object* o : list)
            if (o->alive && o->active) out.push_back(o);
    }
    if (several) std::sort(out.begin(), out.end(), [](const Object* a, const Object* b) { return a->seq < b->seq; });
    return out;
}

void World::handle_input(std::span<const InputEvent> events) {
    // The pressed and released marks last one frame, so the old ones go before new events are
    // read.
    input_.new_frame();
    const auto has_pointer = [](const Kind& k) {
        return k.pointer_pressed || k.pointer_held || k.pointer_released || k.pointer_entered || k.pointer_left;
    };
    // Worked out afresh at each call, because a handler for one event may move, add or remove what
    // the next event meets.
    const auto pointer_hits = [&]() {
        std::vector<Object*> hits;
        for (Object* o : objects_where(has_pointer)) {
            const float px = static_cast<float>(input_.pointer_x_), py = static_cast<float>(input_.pointer_y_);
            if (drawn_area(*o).contains(px, py)) hits.push_back(o);
        }
        return hits;
    };
    bind(events);
    for (std::size_t i = 0; i < bound_events_.size(); ++i) {
        const InputEvent& e = bound_events_[i];
        switch (e.type) {
        case EventType::key_down:
        case EventType::key_up: dispatch_key(typed_events_[i], e); break;
        case EventType::pointer:
            // Button events later in the frame are tested against this position; their own x and y
            // are not read.
            input_.pointer_x_ = e.x;
            input_.pointer_y_ = e.y;
            break;
        case EventType::button_down:
        case EventType::button_up: {
            const bool down = e.type == EventType::button_down;
            const int b = static_cast<int>(e.button);
            // While paused, buttons are noted apart, which leaves the game's held state as it was
            // when the pause began.
            if (paused_) paused_buttons_[b] = down;
            else if (down) { input_.button_pressed_[b] = true; input_.button_held_[b] = true; }
            else { input_.button_released_[b] = true; input_.button_held_[b] = false; }
            // Global handlers come first, and the hits below are found after them, so anything
            // they moved is tested at its new place.
            for (Object* o : objects_where([](const Kind& k) { return k.global_pressed || k.global_released; })) {
                if (!o->alive || !o->active) continue;
                if (down && o->kind->global_pressed) o->kind->global_pressed(*this, *o, e.button);
                if (!down && o->kind->global_released) o->kind->global_released(*this, *o, e.button);
            }
            for (Object* o : pointer_hits()) {
                if (!o->alive || !o->active) continue;
                if (down && o->kind->pointer_pressed) o->kind->pointer_pressed(*this, *o, e.button);
                if (!down && o->kind->pointer_released) o->kind->pointer_released(*this, *o, e.button);
            }
            break;
        }
        }
    }
    // Held buttons over objects, and the pointer entering and leaving them;
    // while paused nothing is entered or left (the menus need neither), and
    // the first frame after the pause tells what changed.
    if (paused_) return;
    std::vector<Object*> now = pointer_hits();
    for (Object* o : now) {
        if (!o->alive || !o->active) continue;
        for (int b = 0; b < 2; ++b)
            if ((paused_ ? paused_buttons_[b] : input_.button_held_[b]) && o->kind->pointer_held) o->kind->pointer_held(*this, *o, static_cast<Button>(b));
        if (std::find(hovered_.begin(), hovered_.end(), o) == hovered_.end() && o->kind->pointer_entered)
            o->kind->pointer_entered(*this, *o);
    }
    // An object made inactive while hovered is also told that the pointer left. hovered_ holds
    // plain pointers, from which sweep takes the dead before freeing them.
    for (Object* o : hovered_) {
        if (!o->alive) continue;
        if (std::find(now.begin(), now.end(), o) == now.end() && o->kind->pointer_left) o->kind->pointer_left(*this, *o);
    }
    hovered_ = std::move(now);
}

// Each event as typed and as the game takes it: a typed key becomes the
// input it is bound to (none when it stands for nothing).
void World::bind(std::span<const InputEvent> events) {
    // The two lists stay equal in length, because handle_input pairs them by index.
    typed_events_.assign(events.begin(), events.end());
    bound_events_.assign(events.begin(), events.end());
    for (InputEvent& e : bound_events_) {
        if (e.as_input || (e.type != EventType::key_down && e.type != EventType::key_up)) continue;
        // With w bound to up, a typed w becomes up here while typed_events_ still says w. The
        // event then counts as a game input, like a replayed one.
        e.key = bindings_[static_cast<std::size_t>(e.key)];
        e.as_input = true;
    }
}

void World::dispatch_key(const InputEvent& typed, const InputEvent& bound) {
    const bool down = bound.type == EventType::key_down;
    // A key bound to nothing changes no state, though kinds with keys_as_typed still hear of it
    // below.
    if (bound.key != Key::none) {
        const int k = InputState::index(bound.key);
        // A key_down for a key already held sets no new pressed mark, and a key_up for one not
        // held sets no released mark; handlers are called in both cases.
        if (paused_) paused_held_[k] = down;
        else if (down) { if (!input_.held_[k]) input_.pressed_[k] = true; input_.held_[k] = true; }
        else { if (input_.held_[k]) input_.released_[k] = true; input_.held_[k] = false; }
    }
    for (Object* o : objects_where([](const Kind& k) { return k.key != nullptr; })) {
        if (!o->alive || !o->active) continue;
        const Key key = o->kind->keys_as_typed ? typed.key : bound.key;
        if (key != Key::none) o->kind->key(*this, *o, key, down);
    }
}

void World::run_overlaps() {
    // The call is one-sided: self's kind is told about the other object, and the reverse happens
    // only if the other's kind has its own handler and families.
    for (Object* self : objects_where([](const Kind& k) { return k.overlap != nullptr; })) {
        if (!self->alive) continue;
        // The objects of its families, in placement order.
        std::vector<Object*> others;
        for (const Kind* family : self->kind->overlap_families) {
            if (!family) continue;
            const bool several = !others.empty();
            std::vector<Object*> of = objects_of(*family);
            others.insert(others.end(), of.begin(), of.end());
            if (several)
                std::sort(others.begin(), others.end(), [](const Object* a, const Object* b) { return a->seq < b->seq; });
        }
        for (Object* other : others) {
            // A handler may remove either object or move them, so life and boxes are looked at
            // afresh for each pair.
            if (!self->alive) break;
            if (other == self || !other->alive || !other->active) continue;
            if (overlaps(*self, *other)) self->kind->overlap(*this, *self, *other);
        }
    }
}

template <class F>
void World::each_alive(F&& f) {
    // Counted once and walked by index, because f may make objects, which can move the storage of
    // order_. Those new objects are not visited in this walk.
    const std::size_t n = order_.size();
    constexpr std::size_t ahead = 8;  // objects are far apart: fetch a few in advance
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(order_[i + ahead]);
        Object* o = order_[i];
        if (o->alive && o->active) f(*o);
    }
}

void World::draw_self(const Object& o, Canvas& canvas) const {
    if (o.picture.empty()) return;
    int image = 0;
    if (o.image_index != 0) {
        // Only an animated picture needs its frame count (the canvas finds
        // the picture itself).
        const PictureInfo* info = pictures.find(o.picture);
        const int frames = info ? std::max(1, info->frames) : 1;
        // A negative index is folded back into range: with 4 frames, -0.25 floors to -1, the
        // remainder is -1, and adding 4 gives image 3.
        image = static_cast<int>(std::floor(o.image_index)) % frames;
        if (image < 0) image += frames;
    }
    draw_picture(o, canvas, image);
}

void World::draw_picture(const Object& o, Canvas& canvas, int image) const {
    PictureDraw p;
    p.name = o.picture;
    p.image = image;
    p.x = o.x;
    p.y = o.y;
    p.rotation = o.rotation;
    p.xscale = o.xscale;
    p.yscale = o.yscale;
    p.alpha = o.alpha;
    p.blend = o.blend;
    canvas.picture(p);
}

void World::draw(Canvas& canvas) {
    // Draw handlers receive no canvas argument, so the world holds it for the length of this call.
    canvas_ = &canvas;
    canvas.begin_frame(scene_width(), scene_height());
    // order_ runs by placement, so later objects are drawn after earlier ones, and particles after
    // them all.
    each_alive([&](Object& o) {
        if (!o.visible) return;
        if (o.kind->draw) o.kind->draw(*this, o);
        else draw_self(o, canvas);
    });
    particles.draw(canvas);
    canvas.begin_screen_layer();
    // Passing true asks every kind, so kinds that do not take part in the frame still draw their
    // screen layer.
    for (Object* o : objects_where([](const Kind& k) { return k.draw_screen != nullptr; }, true))
        if (o->alive && o->active && o->visible) o->kind->draw_screen(*this, *o);
    draw_over(canvas);
    canvas.end_frame();
    canvas_ = nullptr;
}

// Gives back slots and timer blocks first, then filters the lists, and frees the memory last,
// because the filters read alive through the same pointers.
void World::sweep() {
    if (dead_.empty()) return;
    for (Object* o : dead_) {
        // Keyed by slot index, so a leftover entry would hand these timers to the next object in
        // the slot.
        frozen_timers_.erase(o->handle.index);
        release_timer_block(*o);
        Slot& s = slots_[o->handle.index];
        s.object = nullptr;
        // This is what tells old handles from those of the next object in the slot.
        ++s.generation;
        free_slots_.push_back(o->handle.index);
    }
    const auto dead = [](const Object* o) { return !o->alive; };
    order_.erase(std::remove_if(order_.begin(), order_.end(), dead), order_.end());
    updating_.erase(std::remove_if(updating_.begin(), updating_.end(), dead), updating_.end());
    joining_.erase(std::remove_if(joining_.begin(), joining_.end(), dead), joining_.end());
    // Only the lists of the kinds that lost objects.
    std::vector<bool> touched(by_kind_.size(), false);
    for (const Object* o : dead_) touched[static_cast<std::size_t>(o->kind->id)] = true;
    for (std::size_t k = 0; k < by_kind_.size(); ++k) {
        if (!touched[k]) continue;
        // Removal keeps the relative order, so after this the whole remaining list can be counted
        // as ordered.
        put_in_order(k);
        auto& list = by_kind_[k];
        list.erase(std::remove_if(list.begin(), list.end(), [](const Object* o) { return !o->alive; }), list.end());
        in_order_[k] = list.size();
        if (list.empty()) populated_stale_ = true;
    }
    hovered_.erase(std::remove_if(hovered_.begin(), hovered_.end(), [](const Object* o) { return !o->alive; }),
                   hovered_.end());
    for (Object* o : dead_) free_object(o);
    dead_.clear();
}

// ---- the update phase --------------------------------------------------

void World::join_updates(Object& o) {
    // Only an object still ahead that existed when the phase began can join this frame. With the
    // walk at seq 40 and the limit at 100, waking 55 updates it now, while 20 or a new 100 waits
    // for the next frame.
    if (in_updates_ && o.seq > update_place_ && o.seq < update_limit_) {
        joining_now_.push_back(&o);
        std::push_heap(joining_now_.begin(), joining_now_.end(),
                       [](const Object* a, const Object* b) { return a->seq > b->seq; });
    } else {
        joining_.push_back(&o);
    }
}

void World::update(Object& o) {
    // Noted even when the object is skipped, since join_updates needs it to tell what is still
    // ahead.
    update_place_ = o.seq;
    if (!o.alive || !o.active) return;
    if (o.kind->step) o.kind->step(*this, o);
    if (o.image_speed != 0) {
        const PictureInfo* info = pictures.find(o.picture);
        const float frames = static_cast<float>(info ? std::max(1, info->frames) : 1);
        o.image_index += o.image_speed;
        // The part beyond the end is kept: with 4 frames, 3.75 plus 0.5 gives 4.25 and wraps to
        // 0.25. A negative speed does not wrap here; draw_self folds the index.
        if (o.image_index >= frames) {
            o.image_index -= frames;
            if (o.kind->animation_end) o.kind->animation_end(*this, o);
        }
    }
}

// Visits the set in placement order, as a walk over every object would, and
// lets go of the objects that rest afterwards. Dead objects stay until the
// sweep, objects out of action until they are back.
void World::run_updates() {
    const auto by_seq = [](const Object* a, const Object* b) { return a->seq < b->seq; };
    if (!joining_.empty()) {
        std::sort(joining_.begin(), joining_.end(), by_seq);
        // Kept as a count, because the insert may invalidate iterators.
        const auto mid = static_cast<std::ptrdiff_t>(updating_.size());
        updating_.insert(updating_.end(), joining_.begin(), joining_.end());
        std::inplace_merge(updating_.begin(), updating_.begin() + mid, updating_.end(), by_seq);
        joining_.clear();
    }
    check_resting_left_out();
    in_updates_ = true;
    // Objects made during the phase get a seq from here upward, which keeps them out of it.
    update_limit_ = next_seq_;
    const auto later = [](const Object* a, const Object* b) { return a->seq > b->seq; };
    // Objects woken ahead during the phase are updated at their place and
    // join the set for the next frames.
    const auto update_woken_before = [&](std::uint64_t seq) {
        // An update may wake more objects, so the front of the heap is read anew each turn.
        while (!joining_now_.empty() && joining_now_.front()->seq < seq) {
            std::pop_heap(joining_now_.begin(), joining_now_.end(), later);
            Object* o = joining_now_.back();
            joining_now_.pop_back();
            update(*o);
            if (leaves_updates(*o)) o->updating = false;
            else joining_.push_back(o);
        }
    };
    // Joins during the phase go to the other two lists, so updating_ keeps its length and the
    // objects that stay can be packed in place behind the walk.
    const std::size_t n = updating_.size();
    constexpr std::size_t ahead = 8;  // objects are far apart: fetch a few in advance
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(updating_[i + ahead]);
        Object* o = updating_[i];
        update_woken_before(o->seq);
        update(*o);
        if (leaves_updates(*o)) o->updating = false;
        else updating_[kept++] = o;
    }
    // Objects woken beyond the last one in the set still get their turn in this frame.
    update_woken_before(std::numeric_limits<std::uint64_t>::max());
    updating_.resize(kept);
    in_updates_ = false;
    check_resting_left_out();
}

// An object left out of the update phase whose update would now change it
// was changed by someone who did not wake it. Checked in the test builds,
// before and after the phase.
void World::check_resting_left_out() const {
#ifdef GLEAMHOLLOW_CHECKS
    for (const Object* o : order_) {
        if (o->updating || !o->alive || !o->active || !o->kind->rests || o->kind->rests(*o)) continue;
        std::fprintf(stderr, "world: a %.*s was changed while at rest without being woken\n",
                     static_cast<int>(o->kind->name.size()), o->kind->name.data());
        std::abort();
    }
#endif
}

void World::run_frame_drawing(std::span<const InputEvent> events, Canvas* canvas) {
    ++frame_index_;
    const bool was_paused = paused_;
    // A requested pause starts or ends only here, so the phases of one frame agree on whether it
    // is paused.
    paused_ = pause_wanted_;
    // During the pause the copies follow the keys and buttons while input_ keeps the old state.
    // The pointer works the other way round: input_ follows it, so its old position is saved.
    if (paused_ && !was_paused) {
        std::copy(std::begin(input_.held_), std::end(input_.held_), std::begin(paused_held_));
        std::copy(std::begin(input_.button_held_), std::end(input_.button_held_), std::begin(paused_buttons_));
        paused_pointer_x_ = input_.pointer_x_;
        paused_pointer_y_ = input_.pointer_y_;
    }
    frame_events_.assign(events.begin(), events.end());
    frame_starting(frame_events_);
    if (was_paused && !paused_) tell_changes_made_while_paused();
    if (!paused_) {
        // The timer clock stands still in a pause. It moves on before the timers run, so a timer
        // set for 1 frame fires in the next frame of play.
        ++timer_now_;
        run_timers();
    }
    handle_input(frame_events_);
    if (!paused_) inputs_taken(bound_events_);
    if (paused_) {
        // While paused only the menus take part; the objects with work to
        // do wait in their set until play goes on.
        for (Object* o : order_)
            if (o->kind->while_paused) update(*o);
    } else {
        run_updates();
    }
    if (!paused_) run_overlaps();
    for (Object* o : objects_where([](const Kind& k) { return k.end_step != nullptr; }))
        if (o->alive && o->active) o->kind->end_step(*this, *o);
    if (!paused_) particles.update(static_cast<float>(scene_height()));
    // A null canvas runs the frame without drawing. Removed objects are still in the lists here,
    // which is why the draw walks test alive.
    if (canvas) draw(*canvas);
    sweep();
    if (pending_scene_) {
        // Taken and cleared before the change, so a request made while the new scene is set up is
        // kept for the end of the next frame.
        const int target = *pending_scene_;
        const bool restart = pending_restart_ || target == scene_number_;
        pending_scene_.reset();
        pending_restart_ = false;
        // Entering the same scene again counts as a restart, even through goto_scene; any other
        // target sets the count to 0.
        restarts_ = restart ? restarts_ + 1 : 0;
        scene_leaving(target);
        enter_scene(target);
    }
}

// Put before the frame's own events: the keys and buttons as they were
// left while paused, and the pointer where it went, as events of this play
// frame.
void World::tell_changes_made_while_paused() {
    std::vector<InputEvent> told;
    // The pointer is told first, so that the button events below are tested at its present place.
    if (input_.pointer_x_ != paused_pointer_x_ || input_.pointer_y_ != paused_pointer_y_) {
        InputEvent p;
        p.type = EventType::pointer;
        p.x = input_.pointer_x_;
        p.y = input_.pointer_y_;
        told.push_back(p);
    }
    for (int k = 1; k < static_cast<int>(Key::count); ++k) {
        // Only the net change is told: a key pressed and let go within the pause leaves both sides
        // equal and gives no event.
        if (paused_held_[k] == input_.held_[k]) continue;
        InputEvent e;
        e.type = paused_held_[k] ? EventType::key_down : EventType::key_up;
        e.key = static_cast<Key>(k);
        // The arrays are indexed by game input, so the key must not go through the bindings again.
        e.as_input = true;
        told.push_back(e);
    }
    for (int b = 0; b < 2; ++b) {
        if (paused_buttons_[b] == input_.button_held_[b]) continue;
        InputEvent e;
        e.type = paused_buttons_[b] ? EventType::button_down : EventType::button_up;
        e.button = static_cast<Button>(b);
        e.x = input_.pointer_x_;
        e.y = input_.pointer_y_;
        told.push_back(e);
    }
    // Placed in front so that this frame's own events act on the state the pause left.
    frame_events_.insert(frame_events_.begin(), told.begin(), told.end());
}

// ---- platform-facing ---------------------------------------------------

std::int64_t World::millis() {
    const std::int64_t real = services_->real_millis();
    // A negative reading means time is counted in frames instead: 90 frames at 30 a second give
    // 3000. The lower bound of 1 keeps a zero rate from dividing by zero.
    if (real >= 0) return real;
    return frame() * 1000 / std::max(1, frame_rate_);
}

void World::play_sound(std::string_view name) {
    // Keeps the names of the latest 256 sounds, dropping the oldest.
    if (sounds.size() >= 256) sounds.pop_front();
    sounds.emplace_back(name);
    services_->play_sound(name);
}

void World::play_music(std::string_view theme) {
    music_ = theme;
    services_->play_music(theme);
}

void World::show_message(std::string_view text) {
    messages.emplace_back(text);
    services_->message_box(text);
}

bool World::ask(std::string_view question) {
    // The question is recorded among the shown messages; the answer is only returned.
    messages.emplace_back(question);
    return services_->ask(question);
}

std::string World::os_name() const { return services_->os_name(); }

}  // namespace engine
