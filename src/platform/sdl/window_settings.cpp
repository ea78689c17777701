// The window's settings file: one "name value" line per setting.
#include "platform/sdl/window_settings.h"

#include <sstream>
#include <string>

namespace platform {

bool remembered_fullscreen(const engine::FileStore& files) {
    // A few lines; anything much larger is not this file.
    const std::optional<std::string> text = files.read(window_settings_file, 4096);
    if (!text) return false;
    std::istringstream in(*text);
    std::string name, value;
    while (in >> name >> value)
        if (name == "fullscreen") return value == "1";
    return false;
}

bool remember_fullscreen(engine::FileStore& files, bool fullscreen) {
    if (files.directory().empty()) return false;
    return files.write(window_settings_file, fullscreen ? "fullscreen 1\n" : "fullscreen 0\n");
}

}  // namespace platform
