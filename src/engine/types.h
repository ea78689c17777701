// Small value types shared by the whole engine: object handles, colours,
// game key names and the recorded input events that drive every frame.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A generational reference to an object. A handle to a removed object stays
// detectably dead even after its slot has been reused.
struct Handle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    bool is_null() const { return index == UINT32_MAX; }
    // Compared as one word: liveness checks of grid cells run millions of
    // times a tick.
    friend bool operator==(Handle a, Handle b) {
        return ((a.index ^ b.index) | (a.generation ^ b.generation)) == 0;
    }
};

// A map keyed by text that can be searched with a string_view, without
// making a string for the search.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Colour, Colour) = default;
};

inline constexpr Colour white{255, 255, 255, 255};
inline constexpr Colour black{0, 0, 0, 255};

// Colour from hue, saturation and value, each on a 0..255 scale.
Colour colour_from_hsv(int hue, int saturation, int value);

// Game key names. Backends translate their key codes into these at the
// boundary; nothing above the platform layer sees a platform key code.
enum class Key : std::uint8_t {
    none, left, right, up, down, ctrl, space, pageup, pagedown, kp_plus, kp_minus,
    enter, escape, tab, backspace, del, f1, f2, e,
    // The rest of the letters and the digits, for key bindings.
    a, b, c, d, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    count
};
std::string_view key_name(Key key);
// The length of the UTF-8 sequence that starts text[at] (1 to 4), or 0 when
// no well-formed one does (a stray continuation byte, an overlong form, a
// surrogate, a code past U+10FFFF, a sequence cut short).
std::size_t utf8_sequence_at(std::string_view text, std::size_t at);
// The text with every control byte (codes 0 to 31, and 127) and every byte
// that is not part of well-formed UTF-8 written as \xNN, for messages that
// quote outside input.
std::string printable(std::string_view text);
Key key_from_name(std::string_view name);  // Key::none when unknown

enum class Button : std::uint8_t { left, right };

enum class EventType : std::uint8_t { key_down, key_up, pointer, button_down, button_up };

// One recorded input event. Play, replays and tests all feed frames with these.
struct InputEvent {
    EventType type = EventType::pointer;
    Key key = Key::none;
    Button button = Button::left;
    int x = 0, y = 0;  // pointer position in scene pixels
    // A key that is already a game input (a controller's button, a replayed
    // run): the keyboard's bindings do not apply to it.
    bool as_input = false;
};

// Which game input each typed key stands for (World::set_key_bindings).
using KeyBindings = std::array<Key, static_cast<std::size_t>(Key::count)>;
// Every key stands for itself.
KeyBindings identity_bindings();

}  // namespace engine
