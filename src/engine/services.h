// What the world needs from the platform beyond drawing: sound, the modal
// message box, the millisecond clock and the system's name. The SDL backend
// and the headless backend each provide one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Services {
public:
    virtual ~Services() = default;
    virtual void play_sound(std::string_view name) { (void)name; }
    // Modal in play; headless runs print the text to standard error and go on.
    virtual void message_box(std::string_view text) { (void)text; }
    // A modal yes-or-no question; true for yes. Without a window there is
    // nobody to ask, and the answer is yes.
    virtual bool ask(std::string_view question) { (void)question; return true; }
    // Real milliseconds in play; a negative value means "derive the time
    // from the frame count" (headless runs, so that they are reproducible).
    virtual std::int64_t real_millis() { return -1; }
    virtual std::string os_name() { return "linux"; }
};

}  // namespace engine
