// A virtual X display for tests that draw through a real window: Xvfb on a
// display number it picks itself, made this process's DISPLAY for as long as
// the object lives, ended with it. Tests running at the same time each get
// their own.
#pragma once

#include <string>

#include <sys/types.h>

namespace fixture {

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of the given size (24 bits); on failure
    // ok() is false and why() says what went wrong.
    VirtualDisplay(int width = 1280, int height = 1024);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return pid_ > 0 && !name_.empty(); }
    const std::string& why() const { return why_; }
    const std::string& name() const { return name_; }  // ":N"

private:
    pid_t pid_ = -1;
    std::string name_, why_, display_before_;
    bool had_display_ = false;
};

}  // namespace fixture
