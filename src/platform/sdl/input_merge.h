// Turning physical inputs into the game's key events, free of SDL so that it
// can be tested: several physical inputs may hold one game key (both Ctrl
// keys, a controller's d-pad and its stick, two controllers), and a stick
// axis is read as a switch with a dead zone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace platform {

// One physical input: a device (0 the keyboard, others controllers) and a
// code within it.
struct InputSource {
    std::uint32_t device = 0;
    std::uint32_t code = 0;
    friend bool operator==(InputSource, InputSource) = default;
};

// The game sees a key go down when the first of its sources is pressed and
// go up when the last one is let go; pressing a held source again, or letting
// go of one that is not held, changes nothing.
class KeySources {
public:
    // The events of a controller's sources are game inputs already
    // (`as_input`): the keyboard's bindings are not applied to them.
    explicit KeySources(bool as_input = false) : as_input_(as_input) {}
    void press(engine::Key key, InputSource source, std::vector<engine::InputEvent>& out);
    void release(engine::Key key, InputSource source, std::vector<engine::InputEvent>& out);
    // Lets go of everything a device holds (it was unplugged).
    void release_device(std::uint32_t device, std::vector<engine::InputEvent>& out);
    // Lets go of everything (the window lost the keyboard focus).
    void release_all(std::vector<engine::InputEvent>& out);
    bool held(engine::Key key) const;

private:
    engine::InputEvent event(engine::EventType type, engine::Key key) const;
    std::array<std::vector<InputSource>, static_cast<std::size_t>(engine::Key::count)> held_;
    bool as_input_ = false;
};

// A stick axis as a three-way switch: -1, 0 or +1. It turns on beyond
// `on_threshold` of the full range and off again only inside `off_threshold`,
// so a stick resting near the edge of the dead zone does not chatter.
class StickSwitch {
public:
    static constexpr int on_threshold = 13107;   // 40% of 32767
    static constexpr int off_threshold = 9830;   // 30%
    // value: the axis position, -32768..32767. Returns the new direction.
    int update(int value);
    int direction() const { return direction_; }

private:
    int direction_ = 0;
};

// The pointer's place: a pointer event only when it has moved to another
// pixel of the scene.
class PointerPlace {
public:
    void move(int x, int y, std::vector<engine::InputEvent>& out) {
        if (x == x_ && y == y_) return;
        x_ = x;
        y_ = y;
        engine::InputEvent p;
        p.type = engine::EventType::pointer;
        p.x = x;
        p.y = y;
        out.push_back(p);
    }

private:
    int x_ = -1, y_ = -1;
};

}  // namespace platform
