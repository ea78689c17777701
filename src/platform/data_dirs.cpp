// find_data_dir and the folders inside it.
#include "platform/data_dirs.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// The system's copy of the game's font (Debian package fonts-dejavu-core).
constexpr const char* system_font_dir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* font_file = "DejaVuSans.ttf";

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool holds_levels(const fs::path& p) { return !p.empty() && is_dir(p / "levels"); }

// The folder a build tree's marker beside the program names.
fs::path marked_data_dir(const fs::path& program_dir) {
    std::ifstream in(program_dir / build_tree_marker);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) return {};
    const fs::path named(line);
    return (named.is_absolute() ? named : program_dir / named).lexically_normal();
}

}  // namespace

fs::path executable_dir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : self.parent_path();
}

fs::path find_data_dir(const fs::path& program_dir) {
    if (program_dir.empty()) return {};
    if (const fs::path marked = marked_data_dir(program_dir); holds_levels(marked)) return marked;
    // The installed layout: the data folder as seen from the programs'
    // folder, both under one prefix.
    if (const fs::path installed = (program_dir / GLEAMHOLLOW_INSTALLED_DATA_DIR).lexically_normal();
        holds_levels(installed))
        return installed;
    return {};
}

fs::path find_data_dir() { return find_data_dir(executable_dir()); }

fs::path find_levels_dir() {
    if (const char* env = std::getenv("GLEAMHOLLOW_LEVELS"); env && *env) return env;
    if (const fs::path data = find_data_dir(); !data.empty()) return data / "levels";
    return "levels";
}

fs::path find_font_dir() {
    std::error_code ec;
    if (const fs::path data = find_data_dir(); !data.empty() && fs::is_regular_file(data / "fonts" / font_file, ec))
        return data / "fonts";
    return system_font_dir;
}

}  // namespace platform
