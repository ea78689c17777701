// Game key names and colour conversion.
#include "engine/types.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Pure helpers that turn keys into names and back, measure UTF-8 sequences, make outside text
// printable and convert hue, saturation and value to RGB. The name table is indexed by the numeric
// value of Key, so its entries must follow the order of the enum; both key lookups rely on this.
// printable walks its text with utf8_sequence_at, which decides what is copied and what is
// escaped. No state is kept between calls.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::count)> key_names = {
    "none", "left", "right", "up", "down", "ctrl", "space", "pageup", "pagedown", "kp_plus", "kp_minus",
    "enter", "escape", "tab", "backspace", "delete", "f1", "f2", "e",
    "a", "b", "c", "d", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

KeyBindings identity_bindings() {
    KeyBindings b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<Key>(i);
    return b;
}

std::string_view key_name(Key key) { return key_names[static_cast<std::size_t>(key)]; }

std::size_t utf8_sequence_at(std::string_view text, std::size_t at) {
    // Reading past the end gives 0, which lies below every continuation range, so a sequence cut
    // short fails the checks below without a length test.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned c = byte(at);
    if (at >= text.size()) return 0;
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned low = 0x80, high = 0xbf;  // what the second byte may be
    if (c >= 0xc2 && c <= 0xdf) n = 2;
    else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        if (c == 0xe0) low = 0xa0;   // no overlong form
        if (c == 0xed) high = 0x9f;  // no surrogate
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        if (c == 0xf0) low = 0x90;   // no overlong form
        if (c == 0xf4) high = 0x8f;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
    return n;
}

std::string printable(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = utf8_sequence_at(text, i);
        if (n > 1 || (n == 1 && c >= 0x20 && c != 0x7f)) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // Only one byte is escaped before scanning resumes, so a broken sequence cannot swallow
        // the good text after it.
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
        ++i;
    }
    return out;
}

Key key_from_name(std::string_view name) {
    for (std::size_t i = 1; i < key_names.size(); ++i)
        if (key_names[i] == name) return static_cast<Key>(i);
    return Key::none;
}

Colour colour_from_hsv(int hue, int saturation, int value) {
    // Both ends of the hue scale are the same red: 255 gives 6.0, which the remainder turns into
    // sector 0 with a fraction of 0, just as hue 0 does.
    const double h = std::clamp(hue, 0, 255) / 255.0 * 6.0;
    const double s = std::clamp(saturation, 0, 255) / 255.0;
    const double v = std::clamp(value, 0, 255) / 255.0;
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    auto to8 = [](double c) { return static_cast<std::uint8_t>(std::lround(c * 255.0)); };
    return Colour{to8(r), to8(g), to8(b), 255};
}

}  // namespace engine
