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

// A level map named with bytes that are not UTF-8 ("movi" and 0xF8s)
// ended the game when it was entered: the map it was became the settings'
// last map, and writing settings.json as JSON threw. Scene files must be
// UTF-8 now, and messages show such bytes escaped.
TEST(FuzzFindings, BytesThatAreNotUtf8AreRefusedAndShownEscaped) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"scene movi\xf8\xf8\nset enter_level_map 1\n", "t.scene:1: a byte that is not UTF-8 (code 248) in column 10"},
        {"scene a\nput o_hint 1 1 hint_text=\"\xc3\"\n", "t.scene:2: a byte that is not UTF-8 (code 195) in column 26"},
        {"scene \xed\xa0\x80\n", "t.scene:1: a byte that is not UTF-8 (code 237) in column 6"},      // a surrogate
        {"scene \xe0\x80\xaf\n", "t.scene:1: a byte that is not UTF-8 (code 224) in column 6"},      // overlong
        {"scene \xf4\x90\x80\x80\n", "t.scene:1: a byte that is not UTF-8 (code 244) in column 6"},  // past U+10FFFF
    };
    game::Game g;
    for (const auto& c : cases) EXPECT_EQ(game::parse_scene_text(g, c.text, "t.scene").error, c.message);
    const game::SceneParse named = game::parse_scene_text(g, "scene H\xc3\xb6hle_\xe2\x9c\x93_\xf0\x9f\x92\x8e\nsize 2 2\n", "t.scene");
    ASSERT_TRUE(named.scene) << named.error;
    EXPECT_EQ(engine::printable("H\xc3\xb6hle \xf8\x80"), "H\xc3\xb6hle \\xf8\\x80");
}

}  // namespace
