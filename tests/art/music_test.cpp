// Music: the written music plays as written (and a slip in writing it is
// caught), every theme is one loop that runs on into its start without a
// seam, ten minutes through the mixer included, and each scene plays the
// theme of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/music.h"
#include "campaign/campaign.h"
#include "campaign/campaign_run.h"
#include "engine/audio_mixer.h"
#include "player/caves.h"

namespace {

TEST(Scores, EveryScorePlaysAsWrittenAndSlipsInWritingAreCaught) {
    EXPECT_EQ(art::score_problems(), std::vector<std::string>{});
    using art::LineKind;
    struct Case {
        const char* what;
        art::ScoreLine line;
        const char* chords;
    };
    const Case slips[] = {
        {"a note that is none", {"flute", LineKind::notes, "C4:16 H4:16"}, "C C"},
        {"a bar line inside a bar", {"flute", LineKind::notes, "C4:8 | C4:8 C4:16"}, "C C"},
        {"notes one step short", {"flute", LineKind::notes, "C4:16 C4:15"}, "C C"},
        {"a length that is no number", {"flute", LineKind::notes, "C4:16 C4:x"}, "C C"},
        {"a chord that is none", {"bell", LineKind::chord_tones, "1:16"}, "C Cq"},
        {"chords a bar short", {"bell", LineKind::chord_tones, "1:16"}, "C"},
        {"a chord tone that is none", {"bell", LineKind::chord_tones, "1+4:16"}, "C C"},
        {"a pattern bar too long", {"bell", LineKind::chord_tones, "1:8 5:16"}, "C C"},
        {"a drum bar too short", {"kick", LineKind::beats, "x...x..."}, "C C"},
        {"a hit that is none", {"kick", LineKind::beats, "x...y...x...x..."}, "C C"},
        {"beats for no drum", {"flute", LineKind::beats, "x...x...x...x..."}, "C C"},
        {"an instrument that is none", {"kazoo", LineKind::notes, "C4:16 C4:16"}, "C C"},
    };
    for (const Case& c : slips) {
        const art::ScoreLine lines[] = {c.line};
        const art::Score score{"slip", 100, 2, c.chords, lines};
        EXPECT_FALSE(art::score_problems(std::span(&score, 1)).empty()) << c.what;
    }
    const art::ScoreLine fine[] = {{"flute", LineKind::notes, "C4:8 E4 | G4:4 r:4 C5:8 |"},
                                   {"bell", LineKind::chord_tones, "1+3+5:8 r:8 | 1:4 5:4 8:4 10:4"},
                                   {"kick", LineKind::beats, "x...o...x...o..."}};
    const art::Score written{"fine", 100, 2, "C G7:8 Am:8", fine};
    EXPECT_EQ(art::score_problems(std::span(&written, 1)), std::vector<std::string>{});
}

// The largest step between neighbouring frames of one channel, from frame
// `from` for `count` frames, reading round the loop.
int largest_step(const engine::MusicTrack& t, std::size_t from, std::size_t count, int channel) {
    const std::size_t n = t.frames();
    int most = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t a = (from + i) % n, b = (from + i + 1) % n;
        most = std::max(most, std::abs(t.samples[2 * b + channel] - t.samples[2 * a + channel]));
    }
    return most;
}

// Every theme is one loop, as long as its bars at its tempo, peaking at the
// music's level and centred on silence; nothing stops or starts at its seam: the steps across it
// are no bigger than the steps of the music around it, and it sounds on
// right up to its end. Ten minutes of it through the mixer stay frame for
// frame what the loop holds.
TEST(Music, EveryThemeIsALoopWithoutASeamOverTenMinutes) {
    std::set<std::vector<std::int16_t>> heard;
    for (const std::string& theme : art::music_themes()) {
        const engine::MusicTrack track = art::synthesise_music(theme);
        ASSERT_GT(track.frames(), 20u * 44100) << theme;
        const auto score = std::find_if(art::scores().begin(), art::scores().end(),
                                        [&](const art::Score& s) { return s.theme == theme; });
        const double expected = 44100 * 60.0 / score->bpm / 4 * 16 * score->bars;
        EXPECT_NEAR(static_cast<double>(track.frames()), expected, 1) << theme;
        const int peak = std::abs(*std::max_element(track.samples.begin(), track.samples.end(),
                                                    [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
        EXPECT_NEAR(peak, art::music_peak * 32767, 2) << theme;
        const std::size_t n = track.frames(), around = 4410;
        for (int channel = 0; channel < 2; ++channel) {
            const int seam = largest_step(track, n - 2, 2, channel);
            const int nearby = std::max(largest_step(track, n - around, around - 2, channel),
                                        largest_step(track, 0, around, channel));
            EXPECT_LE(seam, nearby) << theme << " channel " << channel;
            // The last and the first tenth of a second both sound.
            double end = 0, start = 0;
            for (std::size_t i = 0; i < around; ++i) {
                end += std::abs(track.samples[2 * (n - around + i) + channel]);
                start += std::abs(track.samples[2 * i + channel]);
            }
            EXPECT_GT(end / around, 200) << theme;
            EXPECT_GT(start / around, 200) << theme;
        }
        // Centred on silence: a wave off the middle wastes headroom and
        // thumps as its notes start and stop.
        for (int channel = 0; channel < 2; ++channel) {
            double sum = 0, squares = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const double v = track.samples[2 * i + channel];
                sum += v;
                squares += v * v;
            }
            const double mean = sum / static_cast<double>(n), rms = std::sqrt(squares / static_cast<double>(n));
            EXPECT_LT(std::abs(mean), 0.05 * rms) << theme << " channel " << channel;
        }
        heard.insert(track.samples);
        if (theme != "map") continue;
        engine::AudioMixer m;
        m.play_music(&track);
        constexpr std::size_t block = 1024, ten_minutes = 600 * 44100;
        std::vector<std::int16_t> out(2 * block);
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < ten_minutes; at += block) {
            m.mix(out.data(), static_cast<int>(block));
            if (at < engine::AudioMixer::fade_in_frames) continue;
            for (std::size_t i = 0; i < block; ++i) {
                const std::size_t f = (at + i) % n;
                wrong += out[2 * i] != track.samples[2 * f] || out[2 * i + 1] != track.samples[2 * f + 1];
            }
        }
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(m.music_position(), ((ten_minutes + block - 1) / block * block) % n);
    }
    EXPECT_EQ(heard.size(), art::music_themes().size());  // no two themes alike
}

// The level maps play their theme; a level plays the theme of what fills
// it, mechanisms first, then creatures, then plain digging.
TEST(Music, EachSceneNamesTheThemeOfItsKind) {
    struct Case {
        std::vector<std::string> rows;
        std::string extra;
        const char* theme;
    };
    const Case cases[] = {
        {{"#####", "#P. #", "#####"}, "", "digging"},
        {{"#####", "#PB #", "#####"}, "legend B o_bug_L\n", "creatures"},
        {{"######", "#P a #", "######"}, "legend a o_amoba\n", "creatures"},
        {{"######", "#PB L#", "######"}, "legend B o_bug_L\n", "machines"},
        {{"######", "#P ~ #", "######"}, "", "machines"},
    };
    for (const Case& c : cases) {
        fixture::Scene s(caves::scene(c.rows, c.extra));
        s.frames(2);
        EXPECT_EQ(s->music(), c.theme) << c.rows[1];
    }
    campaign_test::Campaign run(campaign_test::fresh_data_dir());
    EXPECT_EQ(run.g().music(), "map");
    run.click("o_jump_to_level", 17);  // level 0: earth and emeralds
    run.frames(2);
    EXPECT_EQ(run.g().music(), "digging");
}

}  // namespace
