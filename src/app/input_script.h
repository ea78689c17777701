// Input scripts: recorded input, one event per line, used by the headless
// runner and as the replay format of solutions.
//
//   seed N                      optional first line
//   FRAME EVENT [ARGS]          in frame FRAME of the run (0 = the boot frame)
//   t K EVENT [ARGS]            in the first frame after the K-th tick of the
//                               current scene visit (t 0: its first frame)
//   t K+N EVENT [ARGS]          N frames after that one
//
// Events: key_down KEY, key_up KEY, pointer X Y, button_down left|right,
// button_up left|right. Blank lines and lines starting with ';' or '#' are
// skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace app {

struct ScriptEvent {
    bool tick_relative = false;
    std::int64_t frame = 0;   // absolute frame, or frames after the tick's frame
    std::int64_t tick = 0;    // for tick-relative events
    engine::InputEvent event;
    int line = 0;
};

struct InputScript {
    std::optional<std::uint64_t> seed;
    std::vector<ScriptEvent> events;
};

// What a script may hold; the reader refuses more before it stores it
// (docs/levels.md lists these). Frames, ticks and offsets stay far below
// what frame arithmetic could overflow; pointer positions fit any scene.
inline constexpr std::size_t max_script_bytes = 16 * 1024 * 1024;
inline constexpr std::size_t max_script_line = 1024;
inline constexpr std::size_t max_script_events = 1000000;
inline constexpr std::int64_t max_script_frame = 2147483647;
inline constexpr std::int64_t max_script_pixel = 1048576;

// Empty error on success; otherwise "FILE:LINE: what is wrong".
std::string parse_input_script(std::string_view text, const std::string& file_name, InputScript& out);

}  // namespace app
