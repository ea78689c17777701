// Reading input scripts.
#include "app/input_script.h"

#include <algorithm>
#include <sstream>

#include "core/fields.h"

namespace app {

using game::parse_int;

// Reads the script in one pass and stops at the first line it can't accept, returning that line's
// message. The output is reset at the start and filled as lines are read, so after a failure it
// still holds the seed and events of the lines before; use it only when the returned text is
// empty. An empty text is a valid script with no seed and no events.
std::string parse_input_script(std::string_view text, const std::string& file_name, InputScript& out) {
    out = InputScript{};
    std::string line;
    int line_no = 0;
    // Stays true across blank and comment lines, so a seed may follow those, but not an event or
    // another seed.
    bool first = true;
    // Bytes a terminal would act on are shown escaped.
    auto fail = [&](const std::string& what) {
        return engine::printable(file_name + ":" + std::to_string(line_no) + ": " + what);
    };
    if (text.size() > max_script_bytes) return fail("the file is larger than " + std::to_string(max_script_bytes) + " bytes");
    auto in_range = [](std::int64_t n, std::int64_t lo, std::int64_t hi) { return n >= lo && n <= hi; };
    const std::string frame_range = "0 to " + std::to_string(max_script_frame);
    for (std::size_t next = 0; next < text.size();) {
        // Without a further newline, find gives npos, the largest size, and min turns it into the
        // end of the text. The last line therefore needs no newline, and next then passes the size
        // and ends the loop.
        const std::size_t end = std::min(text.find('\n', next), text.size());
        ++line_no;
        if (end - next > max_script_line)
            return fail("a line may hold at most " + std::to_string(max_script_line) + " characters");
        line.assign(text.substr(next, end - next));
        next = end + 1;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // The empty test must come first, since w[0] doesn't exist on a blank line. A comment
        // after an event isn't skipped: its words count as arguments and the line is refused.
        if (w.empty() || w[0][0] == ';' || w[0][0] == '#') continue;
        if (w[0] == "seed") {
            std::int64_t n = 0;
            if (!first) return fail("seed must be the first line");
            // Negative numbers are refused before the cast, which would wrap them to huge seeds.
            if (w.size() != 2 || !parse_int(w[1], n) || n < 0) return fail("expected: seed N");
            out.seed = static_cast<std::uint64_t>(n);
            first = false;
            continue;
        }
        first = false;
        ScriptEvent ev;
        ev.line = line_no;
        std::size_t at = 0;
        if (w[0] == "t") {
            if (w.size() < 3) return fail("expected: t K[+N] EVENT");
            ev.tick_relative = true;
            const std::string& when = w[1];
            const auto plus = when.find('+');
            // Plain digits on both sides of the '+': no sign of their own.
            const auto count = [](std::string_view digits, std::int64_t& into) {
                return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
                       parse_int(digits, into);
            };
            std::int64_t k = 0, n = 0;
            // Without a '+', plus is npos and substr takes the whole word: "3" gives tick 3,
            // offset 0, while "3+5" gives tick 3, offset 5. "3+" and "+5" fail on their empty
            // side.
            if (!count(std::string_view(when).substr(0, plus), k) || !in_range(k, 0, max_script_frame))
                return fail("bad tick number: " + when + " (expected " + frame_range + ")");
            if (plus != std::string::npos &&
                (!count(std::string_view(when).substr(plus + 1), n) || !in_range(n, 0, max_script_frame)))
                return fail("bad frame offset: " + when + " (expected " + frame_range + ")");
            ev.tick = k;
            ev.frame = n;
            at = 2;
        } else {
            if (!parse_int(w[0], ev.frame) || !in_range(ev.frame, 0, max_script_frame))
                return fail("expected a frame number from " + frame_range + ", found: " + w[0]);
            at = 1;
        }
        // Catches a lone frame number, and keeps the unsigned subtraction below from wrapping.
        if (at >= w.size()) return fail("missing event");
        const std::string& name = w[at];
        // For "t 3+5 pointer 10 20" there are 5 words and at is 2, so args is 2.
        const std::size_t args = w.size() - at - 1;
        if (name == "key_down" || name == "key_up") {
            if (args != 1) return fail("expected: " + name + " KEY");
            ev.event.type = name == "key_down" ? engine::EventType::key_down : engine::EventType::key_up;
            ev.event.key = engine::key_from_name(w[at + 1]);
            if (ev.event.key == engine::Key::none) return fail("unknown key: " + w[at + 1]);
        } else if (name == "pointer") {
            std::int64_t x = 0, y = 0;
            if (args != 2 || !parse_int(w[at + 1], x) || !parse_int(w[at + 2], y)) return fail("expected: pointer X Y");
            // Checked while still 64 bits wide, so the casts to int below lose nothing. Negative
            // positions are allowed.
            if (!in_range(x, -max_script_pixel, max_script_pixel) || !in_range(y, -max_script_pixel, max_script_pixel))
                return fail("a pointer position must be from " + std::to_string(-max_script_pixel) + " to " +
                            std::to_string(max_script_pixel) + ", found: " + w[at + 1] + " " + w[at + 2]);
            ev.event.type = engine::EventType::pointer;
            ev.event.x = static_cast<int>(x);
            ev.event.y = static_cast<int>(y);
        } else if (name == "button_down" || name == "button_up") {
            if (args != 1 || (w[at + 1] != "left" && w[at + 1] != "right"))
                return fail("expected: " + name + " left|right");
            ev.event.type = name == "button_down" ? engine::EventType::button_down : engine::EventType::button_up;
            ev.event.button = w[at + 1] == "left" ? engine::Button::left : engine::Button::right;
        } else {
            return fail("unknown event: " + name);
        }
        if (out.events.size() >= max_script_events)
            return fail("a script may hold at most " + std::to_string(max_script_events) + " events");
        // Events keep the order of the file; frames aren't sorted or compared with earlier ones
        // here.
        out.events.push_back(ev);
    }
    return {};
}

}  // namespace app
