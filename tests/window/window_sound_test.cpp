// What a player hears, through the window's own audio device: SDL's disk
// driver writes what the device plays to a file, which the test reads as
// it grows. The first map's music sounds once it is made, it is the music
// (with its volume at 0 the map is silent), and M silences it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "support/fixture.h"
#include "window/window_harness.h"

namespace {

using window_test::Display;
using window_test::Session;

// The loudness of the last `frames` frames the device played (16-bit
// stereo), as the root mean square of its samples; -1 before there are so
// many.
double last_loudness(const std::filesystem::path& heard, std::size_t frames) {
    std::ifstream in(heard, std::ios::binary | std::ios::ate);
    const auto bytes = static_cast<std::streamoff>(frames * 4);
    if (!in || in.tellg() < bytes) return -1;
    in.seekg(-bytes, std::ios::end);
    std::vector<std::int16_t> samples(frames * 2);
    in.read(reinterpret_cast<char*>(samples.data()), bytes);
    double squares = 0;
    for (std::int16_t v : samples) squares += static_cast<double>(v) * v;
    return std::sqrt(squares / static_cast<double>(samples.size()));
}

// Waits up to `ms` for the last tenth of a second to be as loud as asked
// (or as quiet); the loudness it ended with.
double wait_for(const std::filesystem::path& heard, bool loud, int ms) {
    double level = -1;
    for (int waited = 0; waited <= ms; waited += 100) {
        level = last_loudness(heard, 4410);
        if (level >= 0 && (loud ? level > 300 : level == 0)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return level;
}

TEST(WindowSound, TheMapsMusicPlaysThroughTheDeviceAndMSilencesIt) {
    Display display(1000, 760);
    ASSERT_TRUE(display.ok()) << display.error();
    const auto dir = fixture::scratch_dir("window_sound");
    const auto heard_with = [&](const char* name, const std::vector<std::string>& args) {
        const auto heard = dir / name;
        std::filesystem::remove(heard);
        return std::pair{heard, std::make_unique<Session>(display, args, std::filesystem::path{},
                                                          std::vector<std::string>{"SDL_AUDIODRIVER=disk",
                                                                                   "SDL_DISKAUDIOFILE=" + heard.string()})};
    };
    {
        auto [heard, s] = heard_with("music.raw", {});
        ASSERT_TRUE(s->ok()) << s->error() << s->log();
        // Made on a thread of its own, the music starts within seconds.
        EXPECT_GT(wait_for(heard, true, 15000), 300) << s->log();
        s->key("m");
        EXPECT_EQ(wait_for(heard, false, 3000), 0) << "still sounding after M";
    }
    {
        auto [heard, s] = heard_with("no_music.raw", {"--music-volume", "0"});
        ASSERT_TRUE(s->ok()) << s->error() << s->log();
        // As long as the music took to sound above, and then some: silence.
        Session::pause_ms(3000);
        EXPECT_EQ(last_loudness(heard, 44100), 0) << s->log();
    }
}

}  // namespace
