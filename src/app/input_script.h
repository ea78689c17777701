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

// Empty error on success; otherwise "FILE:LINE: what is wrong".
std::string parse_input_script(std::string_view text, const std::string& file_name, InputScript& out);

}  // namespace app
