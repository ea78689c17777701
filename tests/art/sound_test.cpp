// Sound: every effect the game can play exists and is heard in play; the mixer
// sums any number of voices without clipping, follows the volumes and the
// mute, loops the music without a seam, ducks it under effects and fades
// from one theme to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "art/sounds.h"
#include "campaign/campaign_run.h"
#include "engine/audio_mixer.h"
#include "player/caves.h"
#include "player/player.h"

namespace {

namespace fs = std::filesystem;

// The game plays its effects by the constants of one list: the artwork
// makes each of them, under its name, once, at the common peak, and nothing
// the game cannot play. A headless game's bank is the same, made when first
// asked.
TEST(Sounds, EveryEffectOfTheListIsSynthesisedOnceAndNothingElse) {
    std::vector<std::string> made;
    for (const auto& [name, samples] : art::synthesise_sounds()) made.push_back(name);
    std::vector<std::string> listed(game::sound_names.begin(), game::sound_names.end());
    std::sort(made.begin(), made.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(made, listed);

    game::Game g;
    for (const std::string_view name : game::sound_names) {
        const engine::SoundBank::Samples* s = g.sound_bank.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->size(), 400u) << name;
        const int peak = std::abs(static_cast<int>(*std::max_element(
            s->begin(), s->end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); })));
        EXPECT_NEAR(peak, art::effect_peak * 32767, 2) << name;
    }
    EXPECT_EQ(g.sound_bank.all().size(), game::sound_count);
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

// The last ten seconds of a level tick aloud, the last three higher; an
// amoeba's growth bubbles once a tick however many cells grow.
TEST(Sounds, TheLastSecondsTickAndAmoebaGrowthIsHeardOnceATick) {
    fixture::Scene timed(caves::scene({"####", "#P #", "####"}, "set level_time 14\n"));
    while (timed->level_time > 1) timed.frames(1);
    const auto& heard = timed->sounds;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "time_tick"), 7);       // 10 to 4
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "time_tick_last"), 3);  // 3, 2 and 1
    timed.frames(timed->frame_rate() + 1);  // the time is up: the level starts again, silently
    EXPECT_EQ(timed->level_time, 14);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "time_tick") + std::count(heard.begin(), heard.end(), "time_tick_last"), 10);

    // Four colonies growing in step: many cells grow in a tick, one sound.
    fixture::Scene amoeba(caves::scene({"#########", "#a     a#", "#       #", "#       #", "#a     a#", "#########"}));
    const auto cells = [&] { return amoeba->count_of(amoeba->kind_ref("o_amoba")) + amoeba->count_of(amoeba->kind_ref("o_amoba_drop")); };
    amoeba.ticks(40);
    const auto grew = std::count(amoeba->sounds.begin(), amoeba->sounds.end(), "amoba_grow");
    EXPECT_GE(grew, 2);
    EXPECT_LE(grew, 40);
    EXPECT_GT(static_cast<long>(cells()) - 4, grew);
}

std::vector<std::int16_t> square(std::size_t n, std::int16_t level) {
    std::vector<std::int16_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = (i / 8) % 2 ? level : static_cast<std::int16_t>(-level);
    return v;
}

TEST(EffectMixer, ManyLoudVoicesBendTowardFullScaleWithoutClipping) {
    const auto loud = square(256, 30000);
    std::vector<std::vector<std::int16_t>> effects(engine::AudioMixer::max_voices, loud);
    engine::AudioMixer m;
    for (const auto& e : effects) m.start(&e);
    std::vector<std::int16_t> out(2 * 256);
    m.mix(out.data(), 256);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_LT(std::abs(out[2 * i]), 32767) << i;
        EXPECT_GT(std::abs(out[2 * i]), engine::AudioMixer::knee) << i;
        EXPECT_EQ(out[2 * i] > 0, loud[i] > 0) << i;
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
    }
    // The curve keeps order: a louder sum is never quieter.
    for (std::int64_t x = 0; x < 2000000; x += 997)
        ASSERT_LE(engine::AudioMixer::limit(x), engine::AudioMixer::limit(x + 997)) << x;
}

TEST(EffectMixer, OneVoicePassesUnchangedAndFollowsVolumeAndMute) {
    const auto quiet = square(64, 12000);
    struct Case {
        int volume;
        bool muted;
        int expected;  // the level heard
    };
    for (const Case& c : {Case{100, false, 12000}, Case{50, false, 6000}, Case{0, false, 0}, Case{100, true, 0}}) {
        engine::AudioMixer m;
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
    engine::AudioMixer m;
    for (int i = 0; i < engine::AudioMixer::max_same + 2; ++i) m.start(&a);
    EXPECT_EQ(m.voices(), engine::AudioMixer::max_same);
    m.start(&b);
    std::vector<std::int16_t> out(2 * 50);
    m.mix(out.data(), 50);
    EXPECT_EQ(m.voices(), engine::AudioMixer::max_same);  // b ended within the 50 frames
    EXPECT_EQ(out[2 * 40], 3 * a[40]);                       // the rest is a's voices alone
    m.mix(out.data(), 50);
    EXPECT_EQ(m.voices(), 0);
    m.mix(out.data(), 50);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t v) { return v == 0; }));
}

// A track of distinct values: each frame's left is its index, its right
// the negative, so the frame heard tells where the music stood.
engine::MusicTrack counting_track(std::size_t frames) {
    engine::MusicTrack t;
    for (std::size_t i = 0; i < frames; ++i) {
        t.samples.push_back(static_cast<std::int16_t>(100 + i));
        t.samples.push_back(static_cast<std::int16_t>(-100 - static_cast<int>(i)));
    }
    return t;
}

// Mixes `frames` frames in blocks of the given size, as a device asks.
std::vector<std::int16_t> mixed(engine::AudioMixer& m, std::size_t frames, std::size_t block = 1024) {
    std::vector<std::int16_t> out(2 * frames);
    for (std::size_t at = 0; at < frames; at += block)
        m.mix(out.data() + 2 * at, static_cast<int>(std::min(block, frames - at)));
    return out;
}

TEST(AudioMixer, MusicLoopsFrameByFrameAcrossItsEndWhateverTheBlocks) {
    const engine::MusicTrack track = counting_track(3001);  // a length no block size divides
    for (std::size_t block : {1u, 7u, 1024u, 4096u}) {
        engine::AudioMixer m;
        m.play_music(&track);
        const std::size_t frames = engine::AudioMixer::fade_in_frames + 4 * 3001 + 11;
        const auto out = mixed(m, frames, block);
        EXPECT_EQ(out[0], 0) << block;  // faded in from nothing
        for (std::size_t i = engine::AudioMixer::fade_in_frames; i < frames; ++i) {
            ASSERT_EQ(out[2 * i], 100 + static_cast<int>(i % 3001)) << block << " " << i;
            ASSERT_EQ(out[2 * i + 1], -100 - static_cast<int>(i % 3001)) << block << " " << i;
        }
        EXPECT_EQ(m.music_position(), frames % 3001) << block;
    }
}

TEST(AudioMixer, TheTwoVolumesAreApartAndTheMuteSilencesBothWhileTheMusicGoesOn) {
    engine::MusicTrack steady;
    steady.samples.assign(2 * 50000, 10000);
    const std::vector<std::int16_t> effect(200, 8000);
    struct Case {
        int volume, music_volume;
        bool muted;
    };
    for (const Case c : {Case{100, 100, false}, Case{50, 100, false}, Case{100, 30, false}, Case{0, 100, false},
                         Case{100, 0, false}, Case{100, 100, true}}) {
        engine::AudioMixer m;
        m.set_volume(c.volume);
        m.set_music_volume(c.music_volume);
        m.set_muted(c.muted);
        m.play_music(&steady);
        mixed(m, 40000);  // faded in
        std::vector<std::int16_t> music_only(2 * 10), with_effect(2 * 10);
        m.mix(music_only.data(), 10);
        m.start(&effect);
        m.mix(with_effect.data(), 10);
        const double music = c.muted ? 0 : 10000 * c.music_volume / 100.0;
        const double effects = c.muted ? 0 : 8000 * c.volume / 100.0;
        EXPECT_NEAR(music_only[0], music, 1) << c.volume << " " << c.music_volume << " " << c.muted;
        // The effect's first frame: the music has hardly begun to duck.
        EXPECT_NEAR(with_effect[0], music + effects, 15) << c.volume << " " << c.music_volume << " " << c.muted;
        EXPECT_EQ(m.music_position(), 40020u);  // the music went on, heard or not
    }
}

TEST(AudioMixer, MusicDucksUnderEffectsAndComesBackAfter) {
    engine::MusicTrack steady;
    steady.samples.assign(2 * 100000, 10000);
    const std::vector<std::int16_t> effect(22050, 0);  // half a second, silent: only the ducking is heard
    engine::AudioMixer m;
    m.play_music(&steady);
    mixed(m, 20000);
    m.start(&effect);
    const auto during = mixed(m, 22050);
    const auto after = mixed(m, 2 * 44100);
    EXPECT_NEAR(during[2 * 22000], 10000 * engine::AudioMixer::duck_gain, 50);
    EXPECT_GT(after[2 * 4410], during[2 * 22000] + 1000);  // well on its way back a tenth of a second after
    EXPECT_NEAR(after[2 * 88000], 10000, 50);
    for (std::size_t i = 1; i < during.size() / 2; ++i)
        ASSERT_LE(std::abs(during[2 * i] - during[2 * i - 2]), 30) << i;  // a glide, no step
}

TEST(AudioMixer, ANewThemeFadesInAsTheOldFadesOutAndTheSameThemeGoesOn) {
    engine::MusicTrack a, b;
    a.samples.assign(2 * 100000, 10000);
    b.samples.assign(2 * 100000, -10000);
    engine::AudioMixer m;
    m.play_music(&a);
    mixed(m, 10000);
    m.play_music(&a);
    EXPECT_EQ(m.music_position(), 10000u);
    m.play_music(&b);
    EXPECT_EQ(m.music(), &b);
    const auto out = mixed(m, engine::AudioMixer::fade_out_frames + 10);
    EXPECT_NEAR(out[0], 10000, 5);  // the old theme still, at first
    for (std::size_t i = 1; i < out.size() / 2; ++i) ASSERT_LE(std::abs(out[2 * i] - out[2 * i - 2]), 10) << i;
    EXPECT_EQ(out[out.size() - 2], -10000);  // the new one alone at the end
    m.play_music(nullptr);
    const auto quiet = mixed(m, engine::AudioMixer::fade_out_frames + 10);
    EXPECT_EQ(quiet[quiet.size() - 2], 0);
}

}  // namespace
