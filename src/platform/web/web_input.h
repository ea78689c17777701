// The browser's input turned into the game's events at the boundary. The
// page queues what its listeners saw as raw records (RawEvent); this turns
// them into engine::InputEvents: keys by the game's key names, the pointer
// in scene pixels (a touch is the pointer, as on the desktop), controllers
// by the standard gamepad layout, with the same merging of several sources
// of one key as the desktop window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "platform/sdl/input_merge.h"

namespace platform {

// One record of the page's queue, four numbers: what happened and up to
// three values (see the page's queue for who writes which).
enum class RawType : std::int32_t {
    key_down = 0,     // a: key (engine::Key as a number), b: the physical key's code
    key_up = 1,       // the same
    pointer = 2,      // a, b: scene pixels
    button_down = 3,  // a: 0 left, 1 right; b, c: scene pixels
    button_up = 4,
    pad_down = 5,     // a: pad, b: button in the standard layout
    pad_up = 6,
    pad_axis = 7,     // a: pad, b: 0 across, 1 up and down; c: -32768..32767
    pad_gone = 8,     // a: pad
    focus_lost = 9,   // the page lost the keyboard: every key is let go
};

struct RawEvent {
    RawType type;
    std::int32_t a = 0, b = 0, c = 0;
};

// A controller button of the standard layout by its usual name ("a",
// "dpup", ...), as the key bindings name them; empty for none.
std::string_view pad_button_name(int standard_index);

class WebInput {
public:
    // The game input a controller button stands for, by its usual name
    // (Key::none: the button's own default).
    void set_pad_bindings(std::function<engine::Key(std::string_view)> bound) { pad_bound_ = std::move(bound); }

    // Appends the game's events for one raw record.
    void take(const RawEvent& raw, std::vector<engine::InputEvent>& out);
    // Keys the game must not see let go: a press that dismissed a message.
    void swallow_release_of(std::int32_t code) { swallowed_.insert(code); }
    // Lets go of everything held (the page lost the keyboard).
    void release_all(std::vector<engine::InputEvent>& out);

private:
    engine::Key pad_key(int button) const;
    void pointer(int x, int y, std::vector<engine::InputEvent>& out);

    KeySources keys_;
    std::map<int, std::pair<StickSwitch, StickSwitch>> sticks_;
    std::set<std::int32_t> swallowed_;
    std::function<engine::Key(std::string_view)> pad_bound_;
    PointerPlace pointer_;
};

}  // namespace platform
