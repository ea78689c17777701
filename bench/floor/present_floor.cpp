// The floor of the play-cost benchmark: a window of the given size that only
// clears and presents, paced like the game's window (one sleep to each
// frame's deadline), with the same kind of renderer. What it costs is what
// any window at that frame rate costs on this machine; bench/play_cost.sh
// sets the game against it. It runs until it is closed or sent SIGTERM, and
// then prints its slowest and mean frame (clear and present) in
// microseconds, as "worst_frame_us N" and "mean_frame_us N" lines.
//
// usage: gleamhollow_present_floor WIDTH HEIGHT [FRAMES_PER_SECOND]
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: gleamhollow_present_floor WIDTH HEIGHT [FRAMES_PER_SECOND]\n";
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int fps = argc > 3 ? std::atoi(argv[3]) : 60;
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
    bool open = true;
    long long frames = 0;
    clock::duration worst{}, total{};
    while (open) {
        const auto start = clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        SDL_SetRenderDrawColor(renderer, 16, 16, 24, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const auto took = clock::now() - start;
        if (frames++ > 0) {  // the first frame sets the window up
            total += took;
            if (took > worst) worst = took;
        }
        deadline += period;
        if (clock::now() > deadline + period) deadline = clock::now();
        std::this_thread::sleep_until(deadline);
    }
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    std::cout << "worst_frame_us " << duration_cast<microseconds>(worst).count() << "\n"
              << "mean_frame_us " << (frames > 1 ? duration_cast<microseconds>(total).count() / (frames - 1) : 0) << "\n";
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
