// The floor of the play-cost benchmark: a window of the given size that only
// clears and presents, paced like the game's window (one sleep to each
// frame's deadline), with the same kind of renderer. What it costs is what
// any window at that frame rate costs on this machine; bench/play_cost.sh
// sets the game against it. It runs until it is closed, sent SIGTERM or has
// run FRAMES frames, and then prints its frame timings in the lines the game's --frame-stats writes
// (worst_frame_us, mean_frame_us, frame_p999_us, first_present_unix_ms ...),
// each frame being its clear and present.
//
// usage: gleamhollow_present_floor WIDTH HEIGHT [FRAMES_PER_SECOND [FRAMES]]
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/sdl/frame_stats.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: gleamhollow_present_floor WIDTH HEIGHT [FRAMES_PER_SECOND [FRAMES]]\n";
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int fps = argc > 3 ? std::atoi(argv[3]) : 60;
    const long long limit = argc > 4 ? std::atoll(argv[4]) : -1;
    if (w <= 0 || h <= 0 || fps <= 0) {
        std::cerr << "gleamhollow_present_floor: sizes and rate must be positive\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "gleamhollow_present_floor: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::cerr << "gleamhollow_present_floor: " << SDL_GetError() << '\n';
        SDL_Quit();
        return 1;
    }
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / fps);
    auto deadline = clock::now();
    platform::FrameStats stats(1'000'000'000);
    const auto epoch = clock::now();
    auto ns = [&](clock::time_point t) {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(t - epoch).count());
    };
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer, &info) == 0 && info.name) stats.set_renderer(info.name);
    bool open = true;
    for (long long n = 0; open && n != limit; ++n) {
        const auto start = clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        SDL_SetRenderDrawColor(renderer, 16, 16, 24, 255);
        SDL_RenderClear(renderer);
        const auto before_present = clock::now();
        SDL_RenderPresent(renderer);
        if (!stats.presented_yet())
            stats.first_present(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
        stats.frame(ns(start), ns(before_present), ns(clock::now()), true);
        deadline += period;
        if (clock::now() > deadline + period) deadline = clock::now();
        std::this_thread::sleep_until(deadline);
    }
    std::cout << stats.summary();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
