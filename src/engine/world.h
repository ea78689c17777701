// The world: scenes, objects, timers, input, drawing and the frame loop.
//
// Every frame runs in this fixed order (run_frame):
//   1. timers: every timer due this frame fires, in placement order of its
//      object (and, within one object, by timer number);
//   2. input: the frame's recorded events update the input state and reach
//      key and pointer handlers;
//   3. per-frame updates (Kind::step and the animation), in placement
//      order, of the objects that may have work: those at rest are passed
//      over until woken (see wake);
//   4. overlap events between objects whose drawn areas touch;
//   5. end-of-frame updates (Kind::end_step);
//   6. drawing: the world layer, then the screen layer;
//   7. removed objects are swept and a requested scene change is applied.
//
// A paused world (pause(), a menu over play) still counts frames and draws
// everything, but only the objects of kinds marked while_paused take input
// and update; timers stand still, because they count play frames, not
// frames. Keys and buttons pressed or let go while paused reach the game as
// events of the first frame after the pause, when they changed its state.
//
// Keys arrive as typed; the key bindings turn each into the game input it
// stands for before anything sees it (but kinds that hear keys as typed).
//
// Objects made during a phase take part from the next phase that starts a
// new pass (an object made in an update is not updated in that frame).
// Removed objects are dead at once (get() returns nullptr) and their slots
// are reused only after the sweep.
//
// A game derives its one game-state object from World, supplies its object
// record by overriding allocate_object/free_object/copy_record, and reads
// placed-object fields and scene settings in apply_field/apply_scene_settings.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/kind.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/pictures.h"
#include "engine/music_bank.h"
#include "engine/sound_bank.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/types.h"

namespace engine {

class InputState {
public:
    bool held(Key k) const { return held_[index(k)]; }
    bool pressed(Key k) const { return pressed_[index(k)]; }
    bool released(Key k) const { return released_[index(k)]; }
    bool button_held(Button b) const { return button_held_[static_cast<int>(b)]; }
    bool button_pressed(Button b) const { return button_pressed_[static_cast<int>(b)]; }
    bool button_released(Button b) const { return button_released_[static_cast<int>(b)]; }
    int pointer_x() const { return pointer_x_; }
    int pointer_y() const { return pointer_y_; }

private:
    friend class World;
    static int index(Key k) { return static_cast<int>(k); }
    void new_frame();
    bool held_[static_cast<int>(Key::count)]{};
    bool pressed_[static_cast<int>(Key::count)]{};
    bool released_[static_cast<int>(Key::count)]{};
    bool button_held_[2]{}, button_pressed_[2]{}, button_released_[2]{};
    int pointer_x_ = 0, pointer_y_ = 0;
};

class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- kinds -------------------------------------------------------
    // Registers a kind (its parent first); empty handlers are taken from the
    // parent. The kind must outlive the world.
    void register_kind(Kind& kind);
    const Kind* find_kind(std::string_view name) const;
    const std::vector<Kind*>& kinds() const { return kinds_; }

    // ---- scenes ------------------------------------------------------
    std::vector<SceneDef> scenes;
    // Enters a scene at once, before the next frame; used to boot the game.
    void start(int scene_number);
    int scene_number() const { return scene_number_; }
    const SceneDef& scene() const { return scenes.at(static_cast<std::size_t>(scene_number_)); }
    int scene_width() const { return scene().width; }
    int scene_height() const { return scene().height; }
    int frame_rate() const { return frame_rate_; }
    void set_frame_rate(int fps) { frame_rate_ = fps; }
    std::optional<int> find_scene(std::string_view name) const;
    // Requests; the change happens at the end of the current frame.
    void goto_scene(int number);
    void goto_next_scene();
    void goto_previous_scene();
    void restart_scene();
    bool scene_is_first() const { return scene_number_ == 0; }
    bool scene_is_last() const { return scene_number_ + 1 >= static_cast<int>(scenes.size()); }
    bool scene_change_pending() const { return pending_scene_.has_value(); }

    // Frames started since boot: during a frame, its index + 1; between
    // frames, the index of the next frame.
    std::int64_t frame() const { return frame_index_ + 1; }
    // The frame being run, or the last one run between frames (-1 before any).
    // Timers count play frames (play_frame_index): a timer of n frames set
    // now fires n play frames later, which without a pause is frame
    // frame_index() + n.
    std::int64_t frame_index() const { return frame_index_; }
    std::int64_t scene_frame() const { return frame() - scene_entry_frame_; }
    int scene_restarts() const { return restarts_; }

    // ---- pause, key bindings, quitting ---------------------------------
    // Requests; the world pauses or goes on from the next frame.
    void pause() { pause_wanted_ = true; }
    void resume() { pause_wanted_ = false; }
    bool paused() const { return paused_; }
    bool pause_requested() const { return pause_wanted_; }
    // Play frames run since boot; timers count these.
    std::int64_t play_frame_index() const { return timer_now_; }
    void set_key_bindings(const KeyBindings& b) { bindings_ = b; }
    const KeyBindings& key_bindings() const { return bindings_; }
    // The game asks to end (a menu's quit); the backend stops after the frame.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    // How many frames the backend runs for each frame it shows (a replay's
    // fast forward); 1 for play.
    virtual int frames_per_shown_frame() const { return 1; }

    // ---- objects -----------------------------------------------------
    // Makes an object and runs its kind's creation step.
    Object* make(const Kind& kind, float x, float y);
    // Ends an object: its removal step runs, then it is dead.
    void remove(Object& object);
    // Turns an object into another kind; no creation step, every field kept.
    void change_kind(Object& object, const Kind& kind);
    // A new object with every field of the source, made without creation step.
    Object* copy(const Object& source);
    Object* get(Handle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return (s.generation == h.generation && s.object && s.object->alive) ? s.object : nullptr;
    }
    std::size_t live_count() const { return live_count_; }

    // The update phase visits only the objects that may have work: every
    // object the world makes, an object whose kind changed, and each one
    // woken since, until its kind says it rests (Kind::rests). Whoever
    // changes an object so that its update would do something again (starts
    // a glide, sets its animation going, moves it off its glide's end)
    // wakes it. An object woken before its turn in this frame's update
    // phase is updated in it, one woken later in the next frame, as if it
    // had been visited all along. Waking an object that rests costs one
    // visit and changes nothing.
    void wake(Object& o) {
        if (o.updating) return;
        o.updating = true;
        join_updates(o);
    }
    // Objects the next update phase visits (woken ones included).
    std::size_t updating_count() const { return updating_.size() + joining_.size(); }

    // Objects of a kind and its child kinds, living and in placement order.
    template <class F>
    void for_each(const Kind& kind, F&& f) {
        for (Object* o : objects_of(kind)) if (o->alive) f(*o);
    }
    std::vector<Object*> objects_of(const Kind& kind) const;
    std::size_t count_of(const Kind& kind) const;
    // Every living object, in placement order.
    std::vector<Object*> all_objects() const;
    // Objects whose drawn area contains the point (active ones only).
    Object* find_at(const Kind& kind, float x, float y) const;
    Object* nearest(const Kind& kind, float x, float y) const;
    Object* farthest(const Kind& kind, float x, float y) const;
    // Puts a family out of action and back: not drawn, updated or clickable,
    // and its timers stand still.
    void deactivate(const Kind& family);
    void activate(const Kind& family);

    // Drawn area: the picture's size times the object's scale at (x, y);
    // an object without a picture has none.
    struct Area {
        float x, y, w, h;
        bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    };
    Area drawn_area(const Object& o) const;
    bool overlaps(const Object& a, const Object& b) const;

    // ---- timers ------------------------------------------------------
    // Fires after the given number of frames; setting it again restarts the
    // count; frames <= 0 disarms it.
    void set_timer(Object& o, int timer, std::int64_t frames);
    // Frames left, 0 when not armed.
    std::int64_t timer_left(const Object& o, int timer) const;

    // ---- platform-facing facilities ----------------------------------
    Pictures pictures;
    SoundBank sound_bank;  // the effects the game plays (play_sound)
    MusicBank music_bank;  // the themes play_music names
    Particles particles;
    FileStore files;
    Random random;
    const InputState& input() const { return input_; }
    std::int64_t millis();
    // The music from now on: a theme of the music bank, or "" for none. The
    // same theme asked for again plays on where it is. Music is heard, never
    // part of the game's state.
    void play_music(std::string_view theme);
    const std::string& music() const { return music_; }
    void show_message(std::string_view text);
    // A yes-or-no question put to the user at once (recorded in messages too).
    bool ask(std::string_view question);
    // Asked by the window when the user closes it: false keeps the game
    // running (the game has asked the user and been told to stay).
    virtual bool may_quit() { return true; }
    std::string os_name() const;
    // nullptr puts back the world's own do-nothing services.
    void set_services(Services* services) { services_ = services ? services : &default_services_; }
    Services* services() const { return services_; }
    std::vector<std::string> messages;   // every message box shown, in order
    // Every sound played, in order (the last 256): a deque, as a level that
    // sounds every tick drops the oldest in every one of them.
    std::deque<std::string> sounds;

    // ---- the frame ---------------------------------------------------
    void run_frame(std::span<const InputEvent> events, Canvas& canvas) { run_frame_drawing(events, &canvas); }
    // A frame nobody sees: every phase but drawing. Headless runs take it,
    // as their canvas would discard everything; draw handlers only draw, so
    // the state a frame leaves is the same either way.
    void run_unseen_frame(std::span<const InputEvent> events) { run_frame_drawing(events, nullptr); }

    // Draws the current state (phase 6 alone) without running a frame; used
    // for screenshots of the state a run ended in.
    void render(Canvas& canvas) { draw(canvas); }
    // Draws an object's picture with its own look; used by the default draw.
    void draw_self(const Object& o, Canvas& canvas) const;
    // The object's picture with the given image of it, where its position,
    // rotation, scale, alpha and blend say (a game that picks the image
    // itself, by time or by facing).
    void draw_picture(const Object& o, Canvas& canvas, int image) const;
    Canvas* canvas() const { return canvas_; }  // only during the draw phase
    // A title card the window shows before the first frame, while the start
    // scene gets the game going; by default nothing but the background.
    virtual void draw_title(Canvas& canvas) const {
        canvas.begin_frame(scene_width(), scene_height());
        canvas.end_frame();
    }

protected:
    // Plays an effect of the sound bank, by name, and records it in
    // `sounds`. The game offers it to its rules under its own list of
    // effects, so that no rule names one by a text of its own.
    void play_sound(std::string_view name);
    // The game's record: every object the world makes comes from here.
    // Storage for a new object of a kind about to be made at (x, y); the
    // world releases it with free_object. A derived world whose storage is
    // its own calls release_all_objects in its destructor.
    virtual Object* allocate_object(const Kind& kind, float x, float y) {
        (void)kind; (void)x; (void)y;
        return new Object();
    }
    virtual void free_object(Object* o) { delete o; }
    void release_all_objects();
    // Before the placed objects of a scene are made (the old scene's objects
    // are gone by then, but for the persistent ones).
    virtual void scene_entering(const SceneDef& scene) { (void)scene; }
    // Copies every field of the game's record (identity is restored after).
    virtual void copy_record(Object& dst, const Object& src) { dst = src; }
    // A placed object's own field setting from the scene.
    virtual void apply_field(Object& o, const std::string& name, const std::string& value) {
        (void)o; (void)name; (void)value;
    }
    // The scene's own settings, run after the placed objects' fields.
    virtual void apply_scene_settings(const SceneDef& scene) { (void)scene; }
    // After the scene-start steps of the persistent objects.
    virtual void scene_entered() {}
    // Right after an object's removal step, when it is no longer alive.
    virtual void object_removed(Object& o) { (void)o; }
    // At the start of a frame, before its input is handled: the game may add
    // to the frame's events or replace them (a replay).
    virtual void frame_starting(std::vector<InputEvent>& events) { (void)events; }
    // The input of a play frame as the game took it, bindings applied.
    virtual void inputs_taken(std::span<const InputEvent> events) { (void)events; }
    // At the end of a frame, before a requested change leaves the scene
    // (target: the scene about to be entered; the current one for a restart).
    virtual void scene_leaving(int target) { (void)target; }
    // Last in the screen layer, over everything else (menus).
    virtual void draw_over(Canvas& canvas) { (void)canvas; }

private:
    std::string music_;  // the theme play_music named last
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct TimerEntry {
        std::int32_t due;
        std::uint64_t seq;
        int timer;
        Handle handle;
        bool operator>(const TimerEntry& o) const {
            if (due != o.due) return due > o.due;
            if (seq != o.seq) return seq > o.seq;
            return timer > o.timer;
        }
    };

    Object* adopt(const Kind& kind, float x, float y);
    void add_to_kind_list(Object& o);
    // A kind's list in placement order, its late entries sorted in first.
    const std::vector<Object*>& kind_list(std::size_t id) const;
    void put_in_order(std::size_t id) const;
    void enter_scene(int number);
    void run_timers();
    void handle_input(std::span<const InputEvent> events);
    void bind(std::span<const InputEvent> events);
    void dispatch_key(const InputEvent& typed, const InputEvent& bound);
    void run_overlaps();
    void draw(Canvas& canvas);
    void sweep();
    void run_frame_drawing(std::span<const InputEvent> events, Canvas* canvas);
    void join_updates(Object& o);
    void run_updates();
    void update(Object& o);
    bool leaves_updates(const Object& o) const {
        return o.alive && o.active && o.kind->rests && o.kind->rests(o);
    }
    void check_resting_left_out() const;
    template <class F> void each_alive(F&& f);
    void tell_changes_made_while_paused();
    // Living objects in action whose kind has the handlers asked for, in
    // placement order. Asked of the kinds as they are now, so that handlers
    // hooked on after a kind was registered count too.
    // While paused only the kinds that go on while paused count, unless
    // every_kind.
    std::vector<Object*> objects_where(bool (*wanted)(const Kind&), bool every_kind = false) const;
    bool takes_part(const Kind& k) const { return !paused_ || k.while_paused; }

    std::vector<Kind*> kinds_;
    std::vector<std::vector<Kind*>> descendants_;  // by kind id, self included
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<Object*> order_;                 // placement order, may hold dead
    // By kind id. An object is added to the end of its kind's list; one
    // placed earlier than the list's last (a kind changed, most often a drop
    // turning into amoeba where it lands, many in one tick) leaves the list
    // out of order from there, and it is put back in placement order only
    // when it is next read. Kept in order on every change, such lists made
    // a tick that lands many drops nearly quadratic. in_order_ holds the
    // length of each list's ordered part.
    mutable std::vector<std::vector<Object*>> by_kind_;
    mutable std::vector<std::size_t> in_order_;
    // The kinds whose lists are not empty, in registration order; remade
    // when a list has become empty or stopped being so.
    mutable std::vector<const Kind*> populated_;
    mutable bool populated_stale_ = true;
    std::vector<Object*> dead_;                  // removed, awaiting the sweep
    // The update phase's objects (Object::updating): those it visits, in
    // placement order; those woken since, in any order, merged in when the
    // phase starts; and, while the phase runs, those woken ahead of its
    // place, a min-heap by placement order.
    std::vector<Object*> updating_;
    std::vector<Object*> joining_;
    std::vector<Object*> joining_now_;
    bool in_updates_ = false;
    std::uint64_t update_place_ = 0;  // seq of the object being updated
    std::uint64_t update_limit_ = 0;  // objects made in the phase: seq from here
    // Armed timers: a wheel of one bucket per frame for the next
    // timer_wheel_size frames, and a heap for those further ahead. Entries
    // of timers set again or disarmed since are skipped when they come due.
    static constexpr std::int64_t timer_wheel_size = 1024;
    std::vector<std::vector<TimerEntry>> timer_wheel_{static_cast<std::size_t>(timer_wheel_size)};
    std::vector<TimerEntry> timer_far_;   // min-heap by due frame
    std::vector<TimerEntry> timers_firing_;
    std::vector<Object*> hovered_;
    // Timers by block (Object::timer_block - 1): the frame each fires in, or
    // timer_off. Frame numbers fit 32 bits for over a year at 60 a second.
    using TimerBlock = std::array<std::int32_t, timer_count>;
    std::vector<TimerBlock> timer_blocks_;
    std::vector<std::uint32_t> free_timer_blocks_;
    std::int32_t* timer_slot(const Object& o, int timer) {
        return o.timer_block ? &timer_blocks_[o.timer_block - 1][static_cast<std::size_t>(timer)] : nullptr;
    }
    const std::int32_t* timer_slot(const Object& o, int timer) const {
        return o.timer_block ? &timer_blocks_[o.timer_block - 1][static_cast<std::size_t>(timer)] : nullptr;
    }
    void release_timer_block(Object& o);
    // Frames left on the timers of objects out of action, by slot.
    std::unordered_map<std::uint32_t, std::array<std::int64_t, timer_count>> frozen_timers_;
    std::uint64_t next_seq_ = 1;
    std::size_t live_count_ = 0;
    int scene_number_ = 0;
    int frame_rate_ = 60;
    std::optional<int> pending_scene_;
    bool pending_restart_ = false;
    std::int64_t frame_index_ = -1;
    std::int64_t scene_entry_frame_ = 0;
    int restarts_ = 0;
    std::int64_t timer_now_ = -1;  // the play frame being run, or the last one
    bool paused_ = false, pause_wanted_ = false, quit_requested_ = false;
    KeyBindings bindings_ = identity_bindings();
    // Each frame's events as typed and as bound (same length, same order).
    std::vector<InputEvent> frame_events_, typed_events_, bound_events_;
    // While paused: what the keys and buttons are, to be told at the end.
    bool paused_held_[static_cast<int>(Key::count)]{};
    bool paused_buttons_[2]{};
    int paused_pointer_x_ = 0, paused_pointer_y_ = 0;
    InputState input_;
    Services default_services_;
    Services* services_ = &default_services_;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine
