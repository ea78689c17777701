// Scene files: levels as text. One statement per line; ';' starts a comment
// (outside quotes). The whole format and the default legend are described in
// docs/levels.md. A file is parsed whole before anything is used: a bad file
// yields one message "FILE:LINE: what is wrong" and no scene.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene.h"

namespace game {

class Cave;

struct SceneParse {
    std::optional<engine::SceneDef> scene;
    std::string error;  // "FILE:LINE: what is wrong" when scene is empty
};

SceneParse parse_scene_text(const Cave& g, std::string_view text, const std::string& file_name);
SceneParse parse_scene_file(const Cave& g, const std::filesystem::path& file);

// The map characters every scene file may use without a legend line.
struct LegendEntry {
    char ch;
    std::string_view kind;
};
std::string_view default_legend_kind(char ch);  // empty when the character has no default
char default_legend_char(std::string_view kind);  // '\0' when the kind has no character

}  // namespace game
