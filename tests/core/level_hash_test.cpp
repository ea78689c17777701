// The level fingerprint is hashed from the fields themselves, without
// building the dump's JSON text, and must still be the number that text
// gives: recorded runs keep it, and a replay compares against it. Here it is
// set against the text, hashed as the text, over levels in play and over a
// cave whose values the JSON library writes its own way.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "app/input_script.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/script_player.h"
#include "core/dump.h"
#include "core/level_hash.h"
#include "support/fixture.h"

namespace {

// The fingerprint as the text gives it: FNV-1a over the JSON text of the
// dump's parts that describe the level.
std::uint64_t hash_of_the_text(const game::Game& g) {
    const nlohmann::json d = game::dump_state(g);
    nlohmann::json part;
    for (const char* key : {"tick", "scene", "globals", "grid", "cells"}) part[key] = d[key];
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : part.dump()) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Levels whose solutions bring every family into play (machines, amoeba,
// yam-yams, wheels, lava, ghosts, magic walls, tunnels, replicators, ice),
// played to their exits; the fingerprint is compared every few ticks.
TEST(LevelHash, IsTheHashOfTheDumpsTextThroughoutPlay) {
    for (const char* level : {"dirt_and_emeralds", "room_conveyer", "room_amoba", "room_YamYam", "room_alien_wheels",
                              "room_lava", "room_ghost_has_red_key", "magic_wall", "rock_tunnel", "room_replicators",
                              "room_Ice"}) {
        SCOPED_TRACE(level);
        const std::string solution =
            std::string(GLEAMHOLLOW_SOURCE_DIR) + "/levels/solutions/" + level +
            (std::string(level) == "dirt_and_emeralds" || std::string(level) == "rock_tunnel" ? ".all.input" : ".blue.input");
        app::Options options;
        ASSERT_EQ(app::parse_options({"--headless", "--scene", level, "--input", solution, "--data-dir",
                                      fixture::scratch_dir(level).string()},
                                     options),
                  "");
        app::InputScript script;
        ASSERT_EQ(app::load_input_script(options.input, script), "");
        app::Setup setup = app::set_up_game(options);
        ASSERT_EQ(setup.error, "");
        game::Game& g = *setup.game;
        app::ScriptPlayer player(script);
        int compared = 0;
        player.attach(g, [&] {
            if (g.ticks_in_visit % 7 != 1) return;
            ++compared;
            EXPECT_EQ(game::level_state_hash(g), hash_of_the_text(g)) << "tick " << g.ticks_in_visit;
        });
        g.start(0);
        std::vector<engine::InputEvent> events;
        bool entered = false;
        for (int f = 0; f < 4000; ++f) {
            if (g.scene_number() == setup.chosen_scene) entered = true;
            else if (entered) break;  // left through the exit
            events.clear();
            player.events_for_next_frame(events);
            g.run_unseen_frame(events);
        }
        EXPECT_GT(compared, 3);
    }
}

// Texts that need escapes or are not ASCII, numbers of either sign and the
// extremes of their fields, rotations the library writes in its own ways
// (fractions, exponents, minus zero, not a number), a family a scene file
// brought, a kind copies are made of, and handles to the element itself,
// to another and to nothing.
TEST(LevelHash, IsTheHashOfTheTextForValuesWrittenTheLibrarysWay) {
    fixture::Scene s(
        "scene cave\nsize 8 4\nmap\n"
        "########\n"
        "#P<a=UM#\n"
        "#*.nO R#\n"
        "########\n"
        "end\n"
        "at o_rock 160 64 typus=glitter my_type=gem_diamond\n");
    s.ticks(1);
    game::Game& g = s.game();
    g.scenes[static_cast<std::size_t>(g.scene_number())].name = "a \"cave\"\\ with\ttabs, é and ∞";
    const float rotations[] = {0.0f, -0.0f, 45.5f, 0.1f, -270.0f, 1e-7f, 123456789.0f, 3.4e38f,
                               std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    int i = 0;
    for (int col = 1; col < 7; ++col)
        for (int row = 1; row < 3; ++row) {
            game::Thing* t = s.at(col, row);
            ASSERT_TRUE(t);
            t->rotation = rotations[i % std::size(rotations)];
            t->drift = static_cast<std::int16_t>(i % 2 ? -32768 : 32767);
            t->new_x = i % 2 ? std::numeric_limits<std::int32_t>::min() : -7;
            if (i % 3 == 0) t->colour = "quote \" backslash \\ control \x01 newline \n";
            if (i % 3 == 1) t->colour = "grün";
            if (i % 4 == 0) t->owner = t->handle;   // itself
            if (i % 4 == 1) t->owner = engine::Handle{};  // nothing
            ++i;
        }
    g.emeraldscore = std::numeric_limits<std::int64_t>::min();
    g.level_time = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(game::level_state_hash(g), hash_of_the_text(g));
}

}  // namespace
