// Sound: every effect the code plays exists and is heard in play; the effect
// mixer sums any number of voices without clipping, and follows the volume
// and the mute; the window's remembered settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "art/sounds.h"
#include "campaign/campaign_run.h"
#include "platform/sdl/effect_mixer.h"
#include "player/caves.h"
#include "player/player.h"
#include "support/source_scan.h"

namespace {

namespace fs = std::filesystem;

TEST(Sounds, EverySoundTheCodePlaysExists) {
    game::Game g;
    std::set<std::string> played = fixture::quoted_after("play_sound(");
    // Sounds named by what is taken, for every kind there is.
    for (const game::GameKind& k : g.all_kinds()) {
        const std::string_view taken = game::taking_sound(k.prototype.typus, k.prototype.colour);
        if (!taken.empty()) played.insert(std::string(taken));
    }
    ASSERT_TRUE(played.contains("break_nut"));
    ASSERT_TRUE(played.contains("gem_saphire"));
    for (const std::string& name : played) {
        const engine::SoundBank::Samples* s = g.sound_bank.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->size(), 400u) << name;
        const int peak = std::abs(static_cast<int>(*std::max_element(
            s->begin(), s->end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); })));
        EXPECT_NEAR(peak, art::effect_peak * 32767, 2) << name;
    }
}

TEST(Sounds, PlayIsHeard) {
    struct Case {
        std::vector<std::string> rows;
        int move_x;
        const char* sound;
    };
    const Case cases[] = {
        {{"#####", "#P. #", "#####"}, 1, "dig"},
        {{"#####", "#PD #", "#####"}, 1, "gem_diamond"},
        {{"#####", "#P1 #", "#####"}, 1, "key"},
        {{"#####", "#PO #", "#####"}, 1, "push"},
    };
    for (const Case& c : cases) {
        fixture::Scene s(caves::scene(c.rows));
        caves::settle(s);
        s.at(1, 1)->try_move_x = static_cast<std::int16_t>(c.move_x);
        s.ticks(1);
        EXPECT_NE(std::find(s->sounds.begin(), s->sounds.end(), c.sound), s->sounds.end()) << c.sound;
    }
    // A rock heard landing once it has really fallen, not while it rests.
    fixture::Scene s(caves::scene({"###", "#O#", "# #", "# #", "###"}));
    s.ticks(6);
    EXPECT_EQ(std::count(s->sounds.begin(), s->sounds.end(), "rock_land"), 1);
}

// The mechanisms and blasts are heard when they act, once the scene has
// settled; a player walks against what it starts.
TEST(Sounds, MechanismsAndBlastsAreHeardWhenTheyAct) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::string extra;
        int move_x;
        int ticks;
        const char* sound;
    };
    const Case cases[] = {
        {"a bomb's explosion", {"#####", "# x #", "#####"}, "legend x o_explosion\n", 0, 2, "explosion"},
        {"a lever switched", {"####", "#PL#", "####"}, "", 1, 2, "machine"},
        {"a conveyor carrying a rock", {"######", "#  O #", "#l===#", "######"}, "legend l o_lever_on_state1\n", 0, 3,
         "machine"},
        {"a replicator copying", {"#####", "#lO #", "#F& #", "#   #", "#####"}, "legend l o_lever_on_state1\n", 0, 3,
         "machine"},
        {"a wheel set spinning", {"####", "#PU#", "####"}, "", 1, 2, "wheel"},
        {"lava swallowing a rock", {"#####", "# O #", "# ~ #", "#   #", "#####"}, "", 0, 6, "lava"},
        {"teleporters exchanging", {"########", "#    O #", "# @  @ #", "########"}, "", 0, 8, "teleport"},
    };
    for (const Case& c : cases) {
        fixture::Scene s(caves::scene(c.rows, c.extra));
        caves::settle(s);
        if (c.move_x != 0)
            for (engine::Object* p : s->objects_of(*s->k_player))
                static_cast<game::Thing*>(p)->try_move_x = static_cast<std::int16_t>(c.move_x);
        s.ticks(c.ticks);
        EXPECT_NE(std::find(s->sounds.begin(), s->sounds.end(), c.sound), s->sounds.end()) << c.what;
    }
}

// Opening a level from its tile clicks; the tile a finished level's star
// unlocks is heard unlocking, once.
TEST(Sounds, TheLevelMapClicksAndUnlocksAloud) {
    campaign_test::Campaign run(campaign_test::fresh_data_dir());
    run.click("o_jump_to_level", 17);  // level 0, open
    EXPECT_NE(std::find(run.g().sounds.begin(), run.g().sounds.end(), "click"), run.g().sounds.end());
    run.g().sounds.clear();
    run.finish_level(false, false);
    run.frames(2);
    EXPECT_EQ(std::count(run.g().sounds.begin(), run.g().sounds.end(), "unlock"), 1);
}

std::vector<std::int16_t> square(std::size_t n, std::int16_t level) {
    std::vector<std::int16_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = (i / 8) % 2 ? level : static_cast<std::int16_t>(-level);
    return v;
}

TEST(EffectMixer, ManyLoudVoicesBendTowardFullScaleWithoutClipping) {
    const auto loud = square(256, 30000);
    std::vector<std::vector<std::int16_t>> effects(platform::EffectMixer::max_voices, loud);
    platform::EffectMixer m;
    for (const auto& e : effects) m.start(&e);
    std::vector<std::int16_t> out(2 * 256);
    m.mix(out.data(), 256);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_LT(std::abs(out[2 * i]), 32767) << i;
        EXPECT_GT(std::abs(out[2 * i]), platform::EffectMixer::knee) << i;
        EXPECT_EQ(out[2 * i] > 0, loud[i] > 0) << i;
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
    }
    // The curve keeps order: a louder sum is never quieter.
    for (std::int64_t x = 0; x < 2000000; x += 997)
        ASSERT_LE(platform::EffectMixer::limit(x), platform::EffectMixer::limit(x + 997)) << x;
}

TEST(EffectMixer, OneVoicePassesUnchangedAndFollowsVolumeAndMute) {
    const auto quiet = square(64, 12000);
    struct Case {
        int volume;
        bool muted;
        int expected;  // the level heard
    };
    for (const Case& c : {Case{100, false, 12000}, Case{50, false, 6000}, Case{0, false, 0}, Case{100, true, 0}}) {
        platform::EffectMixer m;
        m.set_volume(c.volume);
        m.set_muted(c.muted);
        m.start(&quiet);
        std::vector<std::int16_t> out(2 * 64);
        m.mix(out.data(), 64);
        for (std::size_t i = 0; i < 64; ++i) ASSERT_EQ(out[2 * i], quiet[i] > 0 ? c.expected : -c.expected) << i;
    }
}

TEST(EffectMixer, VoicesEndWithTheirSamplesAndOneEffectHoldsFewVoices) {
    const auto a = square(100, 1000), b = square(30, 1000);
    platform::EffectMixer m;
    for (int i = 0; i < platform::EffectMixer::max_same + 2; ++i) m.start(&a);
    EXPECT_EQ(m.voices(), platform::EffectMixer::max_same);
    m.start(&b);
    std::vector<std::int16_t> out(2 * 50);
    m.mix(out.data(), 50);
    EXPECT_EQ(m.voices(), platform::EffectMixer::max_same);  // b ended within the 50 frames
    EXPECT_EQ(out[2 * 40], 3 * a[40]);                       // the rest is a's voices alone
    m.mix(out.data(), 50);
    EXPECT_EQ(m.voices(), 0);
    m.mix(out.data(), 50);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t v) { return v == 0; }));
}

}  // namespace
