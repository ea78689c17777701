// WebInput: the page's raw records become the game's events.
#include "platform/web/web_input.h"

#include <array>

namespace platform {

namespace {

constexpr std::uint32_t keyboard_device = 0;
// Codes of a controller's stick within its device, clear of button numbers.
constexpr std::uint32_t stick_x_code = 1000, stick_y_code = 1001;

// Pads are counted from one, since device 0 is the keyboard: button 0 of pad 0 would otherwise be
// the same source as key code 0.
std::uint32_t pad_device(int pad) { return static_cast<std::uint32_t>(pad) + 1; }

// The standard gamepad layout's buttons in their order, by the names the
// key bindings use for them.
constexpr std::array<std::string_view, 17> standard_buttons = {
    "a", "b", "x", "y", "leftshoulder", "rightshoulder", "lefttrigger", "righttrigger",
    "back", "start", "leftstick", "rightstick", "dpup", "dpdown", "dpleft", "dpright", "guide"};

engine::Key default_pad_key(std::string_view name) {
    using engine::Key;
    if (name == "dpleft") return Key::left;
    if (name == "dpright") return Key::right;
    if (name == "dpup") return Key::up;
    if (name == "dpdown") return Key::down;
    if (name == "a") return Key::space;
    if (name == "b" || name == "x") return Key::ctrl;
    return Key::none;
}

// The menus' own buttons: Start opens and closes them, Y replays a tile's run.
engine::Key menu_pad_key(std::string_view name) {
    if (name == "start") return engine::Key::escape;
    if (name == "y") return engine::Key::r;
    return engine::Key::none;
}

}  // namespace

std::string_view pad_button_name(int standard_index) {
    if (standard_index < 0 || standard_index >= static_cast<int>(standard_buttons.size())) return {};
    return standard_buttons[static_cast<std::size_t>(standard_index)];
}

engine::Key WebInput::pad_key(int button) const {
    const std::string_view name = pad_button_name(button);
    if (name.empty()) return engine::Key::none;
    if (pad_bound_) {
        // Bound buttons stand for their input; unbound ones only for the menus.
        const engine::Key bound = pad_bound_(name);
        return bound != engine::Key::none ? bound : menu_pad_key(name);
    }
    // The two tables share no button name, so their order changes nothing here: start gives
    // escape, a gives space, and guide, which is in neither, gives none.
    const engine::Key menu = menu_pad_key(name);
    return menu != engine::Key::none ? menu : default_pad_key(name);
}

void WebInput::pointer(int x, int y, std::vector<engine::InputEvent>& out) {
    pointer_.move(x, y, out);
}

void WebInput::take(const RawEvent& raw, std::vector<engine::InputEvent>& out) {
    switch (raw.type) {
        case RawType::key_down:
        case RawType::key_up: {
            // The number comes from the page, so it is checked before the cast; one outside the
            // enum's range becomes none.
            const engine::Key key = raw.a > 0 && raw.a < static_cast<int>(engine::Key::count)
                                        ? static_cast<engine::Key>(raw.a) : engine::Key::none;
            const InputSource source{keyboard_device, static_cast<std::uint32_t>(raw.b)};
            if (raw.type == RawType::key_down) {
                keys_.press(key, source, out);
            } else if (!swallowed_.erase(raw.b)) {
                // Here erase has returned 0, so this release was not marked to be swallowed. When
                // it returns 1 the mark is used up, and the next release of that key passes again.
                keys_.release(key, source, out);
            }
            break;
        }
        case RawType::pointer: pointer(raw.a, raw.b, out); break;
        case RawType::button_down:
        case RawType::button_up: {
            // The pointer is moved to the record's place before the button event is appended, so a
            // move it yields stands ahead of the press or release.
            pointer(raw.b, raw.c, out);
            engine::InputEvent b;
            b.type = raw.type == RawType::button_down ? engine::EventType::button_down : engine::EventType::button_up;
            b.button = raw.a == 1 ? engine::Button::right : engine::Button::left;
            b.x = raw.b;
            b.y = raw.c;
            out.push_back(b);
            break;
        }
        case RawType::pad_down:
        case RawType::pad_up: {
            const InputSource source{pad_device(raw.a), static_cast<std::uint32_t>(raw.b)};
            const engine::Key k = pad_key(raw.b);
            if (raw.type == RawType::pad_down) keys_.press(k, source, out);
            else keys_.release(k, source, out);
            break;
        }
        case RawType::pad_axis: {
            // The pair of switches is made on a pad's first axis record, so a pad need not be
            // announced beforehand.
            auto& [across, upright] = sticks_[raw.a];
            const bool vertical = raw.b == 1;
            StickSwitch& axis = vertical ? upright : across;
            const int before = axis.direction();
            const int after = axis.update(raw.c);
            // A stick can send many positions while it is pushed one way; only a change of
            // direction goes further.
            if (before == after) break;
            const engine::Key negative = vertical ? engine::Key::up : engine::Key::left;
            const engine::Key positive = vertical ? engine::Key::down : engine::Key::right;
            const InputSource source{pad_device(raw.a), vertical ? stick_y_code : stick_x_code};
            // Both lines run when a stick jumps from one side to the other: from -1 to 1 across,
            // left is let go before right is pressed, under the one source of that axis.
            if (before != 0) keys_.release(before < 0 ? negative : positive, source, out);
            if (after != 0) keys_.press(after < 0 ? negative : positive, source, out);
            break;
        }
        case RawType::pad_gone:
            keys_.release_device(pad_device(raw.a), out);
            // A pad that returns under the same number starts with fresh switches.
            sticks_.erase(raw.a);
            break;
        case RawType::focus_lost: release_all(out); break;
    }
}

void WebInput::release_all(std::vector<engine::InputEvent>& out) {
    keys_.release_all(out);
    sticks_.clear();
    // A marked key may be let go while the page has no keyboard, so that its release never
    // arrives; a mark left behind would eat the release of a later press.
    swallowed_.clear();
}

}  // namespace platform
