// Small value types shared by the whole engine: object handles, colours,
// game key names and the recorded input events that drive every frame.
#pragma once

#include <cstdint>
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
    enter, escape, tab, backspace, del, f1, f2, e, y, z, count
};
std::string_view key_name(Key key);
Key key_from_name(std::string_view name);  // Key::none when unknown

enum class Button : std::uint8_t { left, right };

enum class EventType : std::uint8_t { key_down, key_up, pointer, button_down, button_up };

// One recorded input event. Play, replays and tests all feed frames with these.
struct InputEvent {
    EventType type = EventType::pointer;
    Key key = Key::none;
    Button button = Button::left;
    int x = 0, y = 0;  // pointer position in scene pixels
};

}  // namespace engine
