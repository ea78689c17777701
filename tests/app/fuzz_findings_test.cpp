// Inputs the fuzzers found, kept as fixtures.
#include <gtest/gtest.h>

#include <string>

#include "session/game.h"
#include "core/scene_file.h"

namespace {

using namespace std::string_literals;

// A NUL byte in a level map's name cut its progress file's name short, so
// the map wrote its progress to another file ("Ov" instead of
// "Ov<NUL>rld1.lvlmap"). Control characters are refused wherever they stand.
TEST(FuzzFindings, ControlCharactersInASceneFileAreRefused) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"scene Ov\0rld1\nset enter_level_map 1\n"s, "t.scene:1: a control character (code 0) in column 8"},
        {"scene a\nput o_hint 1 1 hint_text=\"x\x1by\"\n", "t.scene:2: a control character (code 27) in column 27"},
        {"scene a\nmap\n#\x01#\nend\n", "t.scene:3: a control character (code 1) in column 1"},
    };
    game::Game g;
    for (const auto& c : cases) {
        const game::SceneParse parsed = game::parse_scene_text(g, c.text, "t.scene");
        EXPECT_FALSE(parsed.scene) << c.message;
        EXPECT_EQ(parsed.error, c.message);
    }
    // Tabs and a carriage return before the line's end still pass.
    EXPECT_TRUE(game::parse_scene_text(g, "scene\ta\r\nsize 2 2\r\n", "t.scene").scene);
}

}  // namespace
