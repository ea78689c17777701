// The game's one random generator. It is part of the game state, seeded by
// the game, and maps draws to ranges the same way on every platform, so that
// replays reproduce play exactly.
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t seed) { gen_.seed(seed); }
    // Uniform in [0, n); 0 when n <= 0.
    std::int64_t below(std::int64_t n) {
        if (n <= 0) return 0;
        __extension__ using wide = unsigned __int128;
        return static_cast<std::int64_t>((static_cast<wide>(gen_()) * static_cast<std::uint64_t>(n)) >> 64);
    }
    // Uniform in [lo, hi].
    std::int64_t between(std::int64_t lo, std::int64_t hi) { return lo + below(hi - lo + 1); }
    // The generator's whole state as text (for the state hash).
    std::string state() const {
        std::ostringstream out;
        out << gen_;
        return out.str();
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
