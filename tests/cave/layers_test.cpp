// Layers that only look down: the engine, the cave and the rules include
// nothing of the layers above them (campaign, editor, artwork, session,
// command line, backends), and the backends nothing of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of src/ each `#include "FOLDER/..."` in the files under `folder` names.
std::vector<std::string> includes_outside(const std::string& folder, const std::set<std::string>& allowed) {
    std::vector<std::string> outside;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GLEAMHOLLOW_SOURCE_DIR) / "src" / folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("#include \"", 0) != 0) continue;
            const std::string target = line.substr(10, line.find('"', 10) - 10);
            const std::string top = target.substr(0, target.find('/'));
            if (!allowed.count(top))
                outside.push_back(fs::relative(entry.path(), GLEAMHOLLOW_SOURCE_DIR).string() + ": " + target);
        }
    }
    return outside;
}

TEST(Layers, EachLayerIncludesOnlyTheLayersBelowIt) {
    const std::set<std::string> rules = {"engine", "core", "physics", "player", "creatures", "destruction",
                                         "mechanisms", "rules"};
    const struct {
        std::string folder;
        std::set<std::string> allowed;
    } layers[] = {
        {"engine", {"engine"}},
        {"core", {"engine", "core"}},
        {"physics", rules},
        {"player", rules},
        {"creatures", rules},
        {"destruction", rules},
        {"mechanisms", rules},
        {"rules", rules},
        {"platform", {"engine", "platform"}},
    };
    for (const auto& layer : layers)
        EXPECT_EQ(includes_outside(layer.folder, layer.allowed), std::vector<std::string>{}) << layer.folder;
}

}  // namespace
