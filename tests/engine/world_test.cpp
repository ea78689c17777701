// The engine's contracts the game relies on: the frame order, timer order,
// dead handles, turning and copying objects, persistence across scenes,
// scene changes at the end of the frame, and families out of action.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/world.h"

namespace {

// A world whose objects log what happens to them.
struct Probe : engine::Object {
    // Plain payload for the turning and copying tests, and the number of frames of work left for
    // the sleepers of RestWorld.
    int value = 0;
    // Tells objects of one kind apart in the log; while it is empty, name() falls back to the
    // kind's name.
    std::string note;
};

// The kinds' handlers are lambdas without captures, so they reach the log through the world they
// are handed: logw casts it back to LogWorld. These handlers must therefore not be used in a world
// of another class.
class LogWorld : public engine::World {
public:
    // One list for all phases and objects, in call order, so comparing it checks the order between
    // phases as well as within them. Tests clear it just before the frame they look at, to drop
    // what the setup logged.
    std::vector<std::string> log;

    LogWorld() {
        for (engine::Kind* k : {&a, &b, &child, &keeper}) {
            k->step = [](engine::World& w, engine::Object& o) { logw(w, "step " + name(o)); };
            k->end_step = [](engine::World& w, engine::Object& o) { logw(w, "end " + name(o)); };
            k->timer = [](engine::World& w, engine::Object& o, int t) {
                logw(w, "timer" + std::to_string(t) + " " + name(o));
            };
            k->draw = [](engine::World& w, engine::Object& o) { logw(w, "draw " + name(o)); };
        }
        a.name = "a";
        b.name = "b";
        child.name = "child";
        // The parent is set before the registration below, because registering is where a kind
        // takes over what it lacks from its parent, as the test of plain and own kinds further
        // down shows.
        child.parent = &a;
        keeper.name = "keeper";
        keeper.persistent = true;
        keeper.scene_start = [](engine::World& w, engine::Object& o) { logw(w, "scene_start " + name(o)); };
        for (engine::Kind* k : {&a, &b, &child, &keeper}) register_kind(*k);
        // Two scenes are the least that allow a change of scene; index 1 is then the last one,
        // which the scene tests rely on.
        for (const char* n : {"first", "second"}) {
            engine::SceneDef s;
            s.name = n;
            scenes.push_back(s);
        }
    }

    // The cast holds because allocate_object makes a Probe for whatever kind is asked for.
    static std::string name(const engine::Object& o) {
        const auto& p = static_cast<const Probe&>(o);
        return p.note.empty() ? std::string(o.kind->name) : p.note;
    }
    static void logw(engine::World& w, const std::string& s) { static_cast<LogWorld&>(w).log.push_back(s); }

    // The note is filled in after make has returned, so anything that runs inside make still sees
    // it empty and would log the kind's name instead.
    Probe& probe(engine::Kind& k, const char* note, float x = 0, float y = 0) {
        auto& p = static_cast<Probe&>(*make(k, x, y));
        p.note = note;
        return p;
    }
    // Runs one whole frame without input; the draw handlers are still called, which is how drawing
    // shows up in the log.
    void frame() {
        engine::NullCanvas canvas;
        run_frame({}, canvas);
    }

    // Public so that a test can hook further handlers onto a kind, or compare against its address,
    // after the constructor has registered it.
    engine::Kind a, b, child, keeper;

protected:
    // Each object is a Probe whatever its kind, which is what makes every static_cast to Probe in
    // these tests valid, also for kinds a test registers itself.
    engine::Object* allocate_object(const engine::Kind&, float, float) override { return new Probe(); }
    // Assigns the whole Probe, so value and note travel along with the engine's own fields. A
    // field added to Probe is copied without a change here. The copy test checks that handle and
    // seq still end up the copy's own.
    void copy_record(engine::Object& dst, const engine::Object& src) override {
        static_cast<Probe&>(dst) = static_cast<const Probe&>(src);
    }
};

// The object of kind b is placed before the one of kind a, although a is registered first, so the
// expected log can come from placement order but not from the order of the kinds.
TEST(Frame, PhasesRunInTheirFixedOrderAndObjectsInPlacementOrder) {
    LogWorld w;
    w.start(0);
    w.probe(w.b, "x");
    w.probe(w.a, "y");
    // A timer set to 1 is due in the very next frame, and fires ahead of that frame's steps.
    w.set_timer(*w.all_objects()[0], 3, 1);
    w.log.clear();
    w.frame();
    EXPECT_EQ(w.log, (std::vector<std::string>{"timer3 x", "step x", "step y", "end x", "end y", "draw x", "draw y"}));
}

TEST(Timers, ThoseDueInOneFrameFireInPlacementOrderAndARestartCountsAnew) {
    LogWorld w;
    w.start(0);
    Probe& first = w.probe(w.a, "first");
    Probe& second = w.probe(w.a, "second");
    // The timers are set against both orders under test: the later object first, and number 11
    // before number 1. The expected firing order therefore cannot be the order in which they were
    // set.
    w.set_timer(second, 0, 2);
    w.set_timer(first, 11, 2);
    w.set_timer(first, 1, 2);
    w.log.clear();
    w.frame();
    EXPECT_TRUE(std::find(w.log.begin(), w.log.end(), "timer0 second") == w.log.end());
    // One frame has brought this timer from 2 to 1, so without the restart it would fire in the
    // next frame together with the other two.
    w.set_timer(second, 0, 3);  // set again: counts from now
    w.log.clear();
    w.frame();
    std::vector<std::string> fired;
    for (const auto& s : w.log)
        if (s.rfind("timer", 0) == 0) fired.push_back(s);
    // Within one object the lower timer number fires first, although 11 was set before 1.
    EXPECT_EQ(fired, (std::vector<std::string>{"timer1 first", "timer11 first"}));
    // Set to 3 and counted down by the one frame since. The next frame takes it to 1, and the one
    // after that fires it.
    EXPECT_EQ(w.timer_left(second, 0), 2);
    w.frame();
    w.log.clear();
    w.frame();
    // Timers come before steps, so the firing is the first entry of its frame. A timer that has
    // fired reads 0.
    EXPECT_EQ(w.log.front(), "timer0 second");
    EXPECT_EQ(w.timer_left(second, 0), 0);
}

TEST(Objects, ARemovedObjectsHandleIsDeadAtOnceAndStaysDeadAfterItsSlotIsReused) {
    LogWorld w;
    w.start(0);
    Probe& p = w.probe(w.a, "gone");
    // Copied out before the removal, since p must not be touched afterwards.
    const engine::Handle h = p.handle;
    w.remove(p);
    EXPECT_EQ(w.get(h), nullptr);
    w.frame();
    Probe& reuse = w.probe(w.a, "new");
    // The new object sits at the same index, so the index alone cannot tell the two apart. The old
    // handle has to stay dead through whatever else a handle holds.
    EXPECT_EQ(reuse.handle.index, h.index);
    EXPECT_EQ(w.get(h), nullptr);
    EXPECT_EQ(w.get(reuse.handle), &reuse);
}

TEST(Objects, TurningIntoAnotherKindKeepsEveryFieldAndRunsNoCreationStep) {
    LogWorld w;
    w.b.create = [](engine::World& world, engine::Object&) { LogWorld::logw(world, "created b"); };
    w.start(0);
    Probe& p = w.probe(w.a, "turned", 64, 96);
    p.value = 42;
    p.rotation = 90;
    w.set_timer(p, 5, 4);
    // Cleared after the setup, so that an empty log after change_kind proves that b's create
    // handler, hooked on above, did not run.
    w.log.clear();
    w.change_kind(p, w.b);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(p.kind, &w.b);
    EXPECT_EQ(p.value, 42);
    EXPECT_EQ(p.x, 64);
    EXPECT_EQ(p.rotation, 90);
    // The running timer is kept too: no frame has passed, so it still stands at the 4 it was set
    // to.
    EXPECT_EQ(w.timer_left(p, 5), 4);
    EXPECT_EQ(w.count_of(w.a), 0u);
    EXPECT_EQ(w.objects_of(w.b).front(), &p);
}

// Objects turned into a kind out of placement order (as drops landing in a
// scan that runs against the order they were made in), turned back, removed:
// each kind lists its living objects once each, in placement order.
TEST(Objects, KindListsStayInPlacementOrderWhateverOrderObjectsTurnIn) {
    struct Step {
        char op;  // 'b': turn into b, 'a': turn into a, 'x': remove, 'f': run a frame
        // Index into the objects made, which is also the number in the name: 3 is p3. A frame step
        // ignores it.
        std::size_t object;
        // The names expected in each kind's list after this step, each followed by a space because
        // that is how listed() joins them.
        const char* a_then;
        const char* b_then;
    };
    // In the second step p3 turns after p5 but must be listed ahead of it, having been placed
    // earlier; in the fourth it returns to its old place between p2 and p4 instead of going to the
    // end.
    const Step steps[] = {
        {'b', 5, "p0 p1 p2 p3 p4 ", "p5 "},
        {'b', 3, "p0 p1 p2 p4 ", "p3 p5 "},
        {'b', 1, "p0 p2 p4 ", "p1 p3 p5 "},
        {'a', 3, "p0 p2 p3 p4 ", "p1 p5 "},
        {'b', 4, "p0 p2 p3 ", "p1 p4 p5 "},
        {'b', 0, "p2 p3 ", "p0 p1 p4 p5 "},
        {'x', 4, "p2 p3 ", "p0 p1 p5 "},
        {'f', 0, "p2 p3 ", "p0 p1 p5 "},
        {'a', 1, "p1 p2 p3 ", "p0 p5 "},
        {'a', 5, "p1 p2 p3 p5 ", "p0 "},
        {'b', 2, "p1 p3 p5 ", "p0 p2 "},
    };
    // Once reading the lists after every step, once only at the end, where
    // every change is still waiting to be put in order.
    for (const bool read_each : {true, false}) {
        LogWorld w;
        w.start(0);
        // Plain pointers that outlive a removal: once the table has removed p4, no later step may
        // name object 4 again.
        std::vector<Probe*> made;
        for (const char* n : {"p0", "p1", "p2", "p3", "p4", "p5"}) made.push_back(&w.probe(w.a, n));
        // Reads a kind's list into one string and checks on the way that count_of agrees with the
        // list's length.
        const auto listed = [&](engine::Kind& k) {
            std::string out;
            for (engine::Object* o : w.objects_of(k)) out += LogWorld::name(*o) + " ";
            EXPECT_EQ(w.count_of(k), w.objects_of(k).size());
            return out;
        };
        for (const Step& s : steps) {
            if (s.op == 'b') w.change_kind(*made[s.object], w.b);
            if (s.op == 'a') w.change_kind(*made[s.object], w.a);
            if (s.op == 'x') w.remove(*made[s.object]);
            if (s.op == 'f') w.frame();
            if (!read_each) continue;
            EXPECT_EQ(listed(w.a), s.a_then) << s.op << s.object;
            EXPECT_EQ(listed(w.b), s.b_then) << s.op << s.object;
        }
        // Both passes must end in the same lists, so the pass that read nothing on the way is held
        // to the table's last row.
        EXPECT_EQ(listed(w.a), steps[std::size(steps) - 1].a_then);
        EXPECT_EQ(listed(w.b), steps[std::size(steps) - 1].b_then);
    }
}

// A long run of objects turned in reverse placement order, some of them
// turned back before anything reads the lists.
TEST(Objects, ALongRunTurnedAgainstPlacementOrderIsListedInOrder) {
    LogWorld w;
    w.start(0);
    std::vector<Probe*> made;
    for (int i = 0; i < 300; ++i) made.push_back(&w.probe(w.a, ""));
    // Counts down with an unsigned index: the test compares before it decrements, so the body sees
    // 299 down to 0 and the loop ends there.
    for (std::size_t i = made.size(); i-- > 0;) w.change_kind(*made[i], w.b);
    for (std::size_t i = 0; i < made.size(); i += 3) w.change_kind(*made[i], w.a);
    // Every third object, from the first, is back in a.
    std::vector<engine::Object*> in_a, in_b;
    // The choice yields the vector itself, not a copy, so push_back fills the right one. Of 300
    // objects, 100 belong in a and 200 in b, and walking made in order gives the placement order
    // to compare with.
    for (std::size_t i = 0; i < made.size(); ++i) (i % 3 == 0 ? in_a : in_b).push_back(made[i]);
    EXPECT_EQ(w.objects_of(w.a), in_a);
    EXPECT_EQ(w.objects_of(w.b), in_b);
}

TEST(Objects, ACopyHasEveryFieldOfItsSourceAndAnIdentityOfItsOwn) {
    LogWorld w;
    w.a.create = [](engine::World& world, engine::Object&) { LogWorld::logw(world, "created"); };
    w.start(0);
    Probe& src = w.probe(w.a, "src", 32, 0);
    src.value = 7;
    w.log.clear();
    auto& c = static_cast<Probe&>(*w.copy(src));
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(c.value, 7);
    EXPECT_EQ(c.x, 32);
    EXPECT_EQ(c.note, "src");
    EXPECT_NE(c.handle, src.handle);
    // A higher seq puts the copy after its source in placement order.
    EXPECT_GT(c.seq, src.seq);
    // The copy must not depend on its source, so it has to stay reachable once the source is gone.
    w.remove(src);
    EXPECT_EQ(w.get(c.handle), &c);
}

TEST(Objects, AKindEnumeratesItsChildKindsInPlacementOrder) {
    LogWorld w;
    w.start(0);
    w.probe(w.child, "c1");
    w.probe(w.a, "a1");
    w.probe(w.b, "b1");
    w.probe(w.child, "c2");
    std::vector<std::string> seen;
    w.for_each(w.a, [&](engine::Object& o) { seen.push_back(LogWorld::name(o)); });
    // Objects of the child kind stand among those of the parent where they were placed, not in a
    // block of their own; b1 belongs to neither and is left out.
    EXPECT_EQ(seen, (std::vector<std::string>{"c1", "a1", "c2"}));
}

TEST(Scenes, PersistentObjectsSurviveAndAChangeRequestedMidFrameActsAtItsEnd) {
    LogWorld w;
    w.start(0);
    Probe& keeper = w.probe(w.keeper, "keeper");
    Probe& local = w.probe(w.a, "local");
    const engine::Handle local_h = local.handle;
    // Replaces the logging step of kind a. The request is made in the step phase, with end steps
    // and drawing still to come in the same frame.
    w.a.step = [](engine::World& world, engine::Object&) { world.goto_scene(1); };
    w.log.clear();
    w.frame();
    // Everything of the frame ran in the old scene.
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "draw local"), w.log.end());
    EXPECT_EQ(w.scene_number(), 1);
    EXPECT_EQ(w.log.back(), "scene_start keeper");
    EXPECT_EQ(w.get(local_h), nullptr);
    EXPECT_EQ(w.get(keeper.handle), &keeper);
    EXPECT_EQ(w.scene_frame(), 0);
    // Entering a different scene does not count as a restart; restarting the current one, below,
    // does. That too takes effect through the frame that follows the call.
    EXPECT_EQ(w.scene_restarts(), 0);
    w.restart_scene();
    w.frame();
    EXPECT_EQ(w.scene_restarts(), 1);
    EXPECT_TRUE(w.scene_is_last());
    w.goto_next_scene();  // beyond the last: nothing happens
    EXPECT_FALSE(w.scene_change_pending());
}

TEST(Scenes, PlacedObjectsAreMadeThenTheirFieldsThenTheSceneSettingsThenSceneStarts) {
    struct OrderWorld : LogWorld {
        // Fields arrive as text, a name and a value; the override logs them instead of storing
        // them. Placed objects have no note, so the log shows the kind's name.
        void apply_field(engine::Object& o, const std::string& n, const std::string& v) override {
            log.push_back("field " + name(o) + " " + n + "=" + v);
        }
        void apply_scene_settings(const engine::SceneDef&) override { log.push_back("settings"); }
    } w;
    w.a.create = [](engine::World& world, engine::Object& o) { LogWorld::logw(world, "create " + std::string(o.kind->name)); };
    // One field on each object, with different values, so the log shows whose field was applied
    // when. Kind b has no create handler, so its making leaves no entry.
    w.scenes[1].placed = {{&w.a, 0, 0, {{"k", "1"}}, 0}, {&w.b, 0, 0, {{"k", "2"}}, 0}};
    w.start(0);
    w.probe(w.keeper, "keeper");
    w.goto_scene(1);
    w.log.clear();
    w.frame();
    // The frame first logs the keeper's step, end step and draw in the old scene; the last five
    // entries are those of the change of scene.
    const std::vector<std::string> tail(w.log.end() - 5, w.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"create a", "field a k=1", "field b k=2", "settings", "scene_start keeper"}));
}

TEST(Families, AFamilyOutOfActionIsNeitherUpdatedNorDrawnNorTimedUntilBack) {
    LogWorld w;
    w.start(0);
    w.probe(w.a, "parent");
    Probe& kid = w.probe(w.child, "kid");
    w.probe(w.b, "other");
    // Due in the next frame, which is run while the family is out of action. The timer must
    // neither fire nor run out there, and so fires in the first frame after the return.
    w.set_timer(kid, 2, 1);
    // Names the parent kind alone, yet the child kind's object goes out of action with it.
    w.deactivate(w.a);
    w.log.clear();
    w.frame();
    EXPECT_EQ(w.log, (std::vector<std::string>{"step other", "end other", "draw other"}));
    w.activate(w.a);
    w.log.clear();
    w.frame();
    EXPECT_EQ(w.log.front(), "timer2 kid");
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "draw parent"), w.log.end());
}

TEST(Input, KeysAndPointerPressesReachHandlersAndTheHeldState) {
    LogWorld w;
    // Pointer presses are matched against the area an object's picture covers, so the kind needs a
    // picture of known size.
    w.pictures.add({"tile", 32, 32, 1, {}, ""});
    w.a.picture = "tile";
    w.a.key = [](engine::World& world, engine::Object&, engine::Key k, bool down) {
        LogWorld::logw(world, std::string(down ? "down " : "up ") + std::string(engine::key_name(k)));
    };
    w.a.pointer_pressed = [](engine::World& world, engine::Object& o, engine::Button) {
        LogWorld::logw(world, "pressed " + LogWorld::name(o));
    };
    engine::Kind fresh = w.a;  // registered copy with the pointer handler
    fresh.name = "clickable";
    // The copy also took over the id that kind a got when it was registered; it is reset so that
    // the copy can be registered as a kind of its own.
    fresh.id = -1;
    fresh.parent = nullptr;
    w.register_kind(fresh);
    w.start(0);
    w.probe(fresh, "near", 0, 0);
    w.probe(fresh, "far", 100, 100);
    std::vector<engine::InputEvent> events(3);
    events[0].type = engine::EventType::key_down;
    events[0].key = engine::Key::left;
    events[1].type = engine::EventType::pointer;
    events[1].x = 10;
    events[1].y = 20;
    // The press carries no position here: it lands where the pointer event before it moved the
    // pointer, at (10, 20). That is inside the 32 by 32 picture at the origin and outside the one
    // at (100, 100).
    events[2].type = engine::EventType::button_down;
    w.log.clear();
    engine::NullCanvas canvas;
    w.run_frame(events, canvas);
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "down left"), w.log.end());
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "pressed near"), w.log.end());
    EXPECT_EQ(std::find(w.log.begin(), w.log.end(), "pressed far"), w.log.end());
    EXPECT_TRUE(w.input().held(engine::Key::left));
    EXPECT_TRUE(w.input().pressed(engine::Key::left));
    // A frame without events separates the two states: a key stays held until it is let go, but
    // counts as pressed for one frame.
    w.run_frame({}, canvas);
    EXPECT_TRUE(w.input().held(engine::Key::left));
    EXPECT_FALSE(w.input().pressed(engine::Key::left));
}

// A full turn of hue spans 255, so the primaries lie at 0, 85 and 170. Hue 42 is 42 * 6 / 255 =
// 0.988 of the way from red to yellow, which gives green 252. With saturation 0 the hue does not
// matter and the value alone makes a grey.
TEST(Colour, HueSaturationValueOnAByteScale) {
    EXPECT_EQ(engine::colour_from_hsv(0, 255, 255), (engine::Colour{255, 0, 0, 255}));
    EXPECT_EQ(engine::colour_from_hsv(42, 255, 255), (engine::Colour{255, 252, 0, 255}));  // red into yellow
    EXPECT_EQ(engine::colour_from_hsv(85, 255, 255), (engine::Colour{0, 255, 0, 255}));
    EXPECT_EQ(engine::colour_from_hsv(128, 255, 255), (engine::Colour{0, 252, 255, 255}));  // cyan into blue
    EXPECT_EQ(engine::colour_from_hsv(170, 255, 255), (engine::Colour{0, 0, 255, 255}));
    EXPECT_EQ(engine::colour_from_hsv(40, 0, 128), (engine::Colour{128, 128, 128, 255}));
}

}  // namespace

namespace {

TEST(Objects, FindAtAPointNearestAndFarthestSeeOnlyObjectsInAction) {
    LogWorld w;
    w.pictures.add_placeholder("tile", 32, 32, engine::Colour{}, "");
    w.a.picture = "tile";
    w.start(0);
    Probe& near = w.probe(w.a, "near", 0, 0);
    Probe& far = w.probe(w.a, "far", 300, 0);
    Probe& kid = w.probe(w.child, "kid", 100, 0);
    kid.picture = "tile";
    // Lies right on top of near but is of an unrelated kind, so it must not turn up in any search
    // for kind a.
    w.probe(w.b, "other", 5, 5);
    EXPECT_EQ(w.find_at(w.a, 31, 31), &near);
    EXPECT_EQ(w.find_at(w.a, 32, 0), nullptr);  // the drawn area ends before x + width
    EXPECT_EQ(w.find_at(w.a, 110, 10), &kid);   // child kinds count
    // From x = 90 the kid is 10 away, near 90 and far 210. With the child kind out of action, near
    // becomes the nearest.
    EXPECT_EQ(w.nearest(w.a, 90, 0), &kid);
    EXPECT_EQ(w.farthest(w.a, 90, 0), &far);
    w.deactivate(w.child);
    EXPECT_EQ(w.nearest(w.a, 90, 0), &near);
    EXPECT_EQ(w.find_at(w.a, 110, 10), nullptr);
}

}  // namespace

namespace {

TEST(Input, HandlersHookedOnAfterAKindWasRegisteredStillReceiveEvents) {
    LogWorld w;  // its kinds are registered in its constructor
    w.pictures.add_placeholder("tile", 32, 32, engine::Colour{}, "");
    w.b.picture = "tile";
    w.b.key = [](engine::World& world, engine::Object& o, engine::Key, bool down) {
        if (down) LogWorld::logw(world, "key " + LogWorld::name(o));
    };
    w.b.pointer_released = [](engine::World& world, engine::Object& o, engine::Button) {
        LogWorld::logw(world, "released " + LogWorld::name(o));
    };
    w.start(0);
    w.probe(w.b, "late");
    std::vector<engine::InputEvent> events(3);
    events[0].type = engine::EventType::key_down;
    events[0].key = engine::Key::space;
    events[1].type = engine::EventType::pointer;
    events[1].x = 4;
    events[1].y = 4;
    // A release with no press before it is still delivered, to the object under the pointer at (4,
    // 4).
    events[2].type = engine::EventType::button_up;
    w.log.clear();
    engine::NullCanvas canvas;
    w.run_frame(events, canvas);
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "key late"), w.log.end());
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "released late"), w.log.end());
}

// Sleepers count down their value, one a frame, and then rest; the waker
// is updated every frame and, when told to, gives every sleeper one more
// frame of work and wakes it.
class RestWorld : public LogWorld {
public:
    engine::Kind sleeper, waker;
    // A request for one round of waking; the waker's step clears it when it acts on it.
    bool wake_all = false;

    RestWorld() {
        sleeper.name = "sleeper";
        sleeper.step = [](engine::World& w, engine::Object& o) {
            logw(w, "step " + name(o));
            --static_cast<Probe&>(o).value;
        };
        // Tells whether the sleeper has work left. One that starts with value 1 is stepped once,
        // reaches 0 and is left out from the next frame on.
        sleeper.rests = [](const engine::Object& o) { return static_cast<const Probe&>(o).value <= 0; };
        waker.name = "waker";
        waker.step = [](engine::World& w, engine::Object& o) {
            logw(w, "step " + name(o));
            auto& rw = static_cast<RestWorld&>(w);
            // The waker has no rests rule, so it is stepped in each frame and can notice the
            // request while all sleepers rest.
            if (!rw.wake_all) return;
            rw.wake_all = false;
            for (engine::Object* s : rw.objects_of(rw.sleeper)) {
                // Gives the sleeper work before waking it; with the value still at 0 it would
                // count as resting.
                static_cast<Probe&>(*s).value = 1;
                rw.wake(*s);
            }
        };
        register_kind(sleeper);
        register_kind(waker);
    }
};

TEST(Updates, ARestingObjectIsLeftOutUntilWokenAndThenUpdatedAtItsPlaceInTheOrder) {
    RestWorld w;
    w.start(0);
    w.probe(w.sleeper, "s1").value = 1;
    w.probe(w.waker, "w");
    w.probe(w.sleeper, "s2").value = 2;
    struct Frame {
        bool wake_all;
        std::vector<std::string> steps;
    };
    // s1 starts with one frame of work and s2 with two, placed on either side of the waker. In the
    // fourth frame the waker gives both one more: s2's turn is still to come, while s1's has
    // passed and waits for the fifth frame.
    const Frame frames[] = {
        {false, {"step s1", "step w", "step s2"}},  // every new object is updated
        {false, {"step w", "step s2"}},             // s1 rests
        {false, {"step w"}},
        // Woken in the middle of the phase: the one ahead of the waker this
        // very frame, the one behind it in the next.
        {true, {"step w", "step s2"}},
        {false, {"step s1", "step w"}},
        {false, {"step w"}},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        w.wake_all = frames[i].wake_all;
        w.log.clear();
        w.frame();
        std::vector<std::string> steps;
        for (const std::string& line : w.log)
            if (line.rfind("step ", 0) == 0) steps.push_back(line);
        EXPECT_EQ(steps, frames[i].steps) << "frame " << i;
    }
    EXPECT_EQ(w.updating_count(), 1u);  // the waker alone
}

// A rule of rest speaks about the work its own kind's step does. A kind that replaces the step may
// have work the rule knows nothing of, so it gets no rule, while a kind that inherits the step
// inherits the rule with it.
TEST(Updates, AKindWithAStepOfItsOwnDoesNotTakeItsParentsJudgementOfRest) {
    RestWorld w;
    engine::Kind own;
    own.name = "own";
    own.parent = &w.sleeper;
    own.step = [](engine::World& ww, engine::Object& o) { RestWorld::logw(ww, "own " + RestWorld::name(o)); };
    engine::Kind plain;
    plain.name = "plain";
    plain.parent = &w.sleeper;
    w.register_kind(own);
    w.register_kind(plain);
    EXPECT_EQ(own.rests, nullptr);
    EXPECT_EQ(plain.rests, w.sleeper.rests);
}

}  // namespace

namespace {

// The remaining fields keep their defaults; a test that needs as_input sets it on the result.
engine::InputEvent key_event(engine::EventType type, engine::Key k) {
    engine::InputEvent e;
    e.type = type;
    e.key = k;
    return e;
}

TEST(Pause, OnlyMenusGoOnTimersStandStillAndEverythingIsDrawn) {
    LogWorld w;
    engine::Kind menu;
    menu.name = "menu";
    // Lets this kind's step run during a pause; kind a, which lacks it, is drawn but not stepped.
    menu.while_paused = true;
    menu.step = [](engine::World& world, engine::Object&) { LogWorld::logw(world, "step menu"); };
    w.register_kind(menu);
    w.start(0);
    Probe& x = w.probe(w.a, "x");
    w.make(menu, 0, 0);
    w.set_timer(x, 2, 3);
    w.frame();
    // Set to 3, less one frame. The five paused frames must leave it at 2, so that it fires in the
    // second frame after the resume.
    EXPECT_EQ(w.timer_left(x, 2), 2);
    w.pause();  // between frames: the next frame is paused
    w.log.clear();
    for (int i = 0; i < 5; ++i) w.frame();
    EXPECT_TRUE(w.paused());
    EXPECT_EQ(w.timer_left(x, 2), 2);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "step menu"), 5);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "step x"), 0);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "draw x"), 5);
    w.resume();
    w.log.clear();
    w.frame();
    EXPECT_EQ(w.timer_left(x, 2), 1);
    w.frame();
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "timer2 x"), w.log.end());
}

TEST(Pause, KeysChangedWhilePausedReachPlayInTheFirstFrameAfterIt) {
    LogWorld w;
    w.start(0);
    engine::NullCanvas canvas;
    using T = engine::EventType;
    using engine::Key;
    w.run_frame(std::vector{key_event(T::key_down, Key::left)}, canvas);
    w.pause();
    w.frame();
    // Let go of left, press and let go of space, press up: while paused.
    w.run_frame(std::vector{key_event(T::key_up, Key::left), key_event(T::key_down, Key::space),
                            key_event(T::key_up, Key::space), key_event(T::key_down, Key::up)},
                canvas);
    // During a pause the held state stays as play last saw it, although the keys have already
    // changed.
    EXPECT_TRUE(w.input().held(Key::left));
    EXPECT_FALSE(w.input().held(Key::up));
    w.resume();
    w.frame();
    // The first frame of play gets the difference between the keys before and after the pause:
    // left is released and up is pressed, just as if both had happened in that frame.
    EXPECT_FALSE(w.input().held(Key::left));
    EXPECT_TRUE(w.input().released(Key::left));
    EXPECT_TRUE(w.input().held(Key::up));
    EXPECT_TRUE(w.input().pressed(Key::up));
    EXPECT_FALSE(w.input().released(Key::space));  // pressed and let go: no change to tell
}

TEST(KeyBindings, TypedKeysBecomeTheirInputsButForKindsThatHearThemAsTyped) {
    LogWorld w;
    for (engine::Kind* k : {&w.a, &w.b})
        k->key = [](engine::World& world, engine::Object& o, engine::Key key, bool down) {
            if (down) LogWorld::logw(world, LogWorld::name(o) + " " + std::string(engine::key_name(key)));
        };
    w.b.keys_as_typed = true;
    engine::KeyBindings bindings = engine::identity_bindings();
    bindings[static_cast<std::size_t>(engine::Key::w)] = engine::Key::up;
    // Typed up now stands for nothing, while typed w stands for up. The held state can thus show
    // up only by way of w.
    bindings[static_cast<std::size_t>(engine::Key::up)] = engine::Key::none;
    w.set_key_bindings(bindings);
    w.start(0);
    w.probe(w.a, "game");
    w.probe(w.b, "menu");
    engine::NullCanvas canvas;
    engine::InputEvent pad = key_event(engine::EventType::key_down, engine::Key::down);
    // Marks the event as an input already, not a typed key, so both kinds hear it as down.
    pad.as_input = true;
    w.log.clear();
    w.run_frame(std::vector{key_event(engine::EventType::key_down, engine::Key::w),
                            key_event(engine::EventType::key_down, engine::Key::up), pad},
                canvas);
    std::vector<std::string> heard;
    // Keeps the lines of the key handlers, which begin with the object's name, and drops those of
    // the draw, step and end step handlers.
    for (const auto& s : w.log)
        if (s.find(' ') != std::string::npos && s.rfind("draw", 0) != 0 && s.rfind("step", 0) != 0 && s.rfind("end", 0) != 0)
            heard.push_back(s);
    // Each event goes to both objects before the next one is handled. Typed up reaches the menu
    // alone, since its binding leaves nothing for the game to hear.
    EXPECT_EQ(heard, (std::vector<std::string>{"game up", "menu w", "menu up", "game down", "menu down"}));
    EXPECT_TRUE(w.input().held(engine::Key::up));
    EXPECT_TRUE(w.input().held(engine::Key::down));
    EXPECT_FALSE(w.input().held(engine::Key::w));
}

}  // namespace
