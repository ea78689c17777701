// Scene descriptions: the fixed roster of scenes with their size, frame rate,
// placed objects (with their own field settings) and the scene's own settings.
// Field values and settings are kept as texts; the game interprets them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Kind;

using FieldSettings = std::vector<std::pair<std::string, std::string>>;

struct PlacedObject {
    const Kind* kind = nullptr;
    float x = 0, y = 0;
    FieldSettings fields;
    int source_line = 0;  // where a scene file placed it, for messages
};

struct SceneDef {
    std::string name;
    // What a player reads for the scene (the level card, the window title,
    // a map tile's label); empty: the name stands in for it. The name stays
    // the key of files and progress.
    std::string title;
    int width = 640, height = 480;  // pixels
    int speed = 60;                 // frames per second
    std::vector<PlacedObject> placed;
    FieldSettings settings;         // run in order when the scene is entered
    std::string source;             // file it came from, if any
};

// The scene's title, or its name where it has none.
inline const std::string& title_of(const SceneDef& scene) { return scene.title.empty() ? scene.name : scene.title; }

}  // namespace engine
