// Reading the game's own sources in tests: the quoted names that follow a
// marker, such as every literal picture name in `picture = "..."`, so that a
// name used anywhere in the code can be checked against what exists.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace fixture {

// Names in double quotes right after `marker` (spaces between are allowed)
// in every .cpp file under src/.
inline std::set<std::string> quoted_after(std::string_view marker) {
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(GLEAMHOLLOW_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + 1)) {
            std::size_t i = at + marker.size();
            while (i < s.size() && s[i] == ' ') ++i;
            if (i >= s.size() || s[i] != '"') continue;
            const std::size_t end = s.find('"', i + 1);
            if (end == std::string::npos) continue;
            names.insert(s.substr(i + 1, end - i - 1));
        }
    }
    return names;
}

}  // namespace fixture
