// The game's one random generator. It is part of the game state, seeded by
// the game, and maps draws to ranges the same way on every platform, so that
// replays reproduce play exactly.
#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// The 64-bit Mersenne Twister (the standard library's mt19937_64), written
// out so that its state, and the text of its state, are the same with every
// C++ library and so in every build of the game, the browser's included: the
// libraries' own texts differ (GNU's writes the state words and its place in
// them, LLVM's the words from its place on), and the text goes into the
// state hash and into recorded runs. The text is the one GNU's library
// writes, which the runs recorded so far hold.
class Twister64 {
public:
    explicit Twister64(std::uint64_t seed = 5489) { this->seed(seed); }
    void seed(std::uint64_t s) {
        x_[0] = s;
        for (std::size_t i = 1; i < n; ++i) x_[i] = 6364136223846793005ull * (x_[i - 1] ^ (x_[i - 1] >> 62)) + i;
        p_ = n;
    }
    std::uint64_t operator()() {
        if (p_ >= n) twist();
        std::uint64_t z = x_[p_++];
        z ^= (z >> 29) & 0x5555555555555555ull;
        z ^= (z << 17) & 0x71d67fffeda60000ull;
        z ^= (z << 37) & 0xfff7eee000000000ull;
        return z ^ (z >> 43);
    }
    // The state words, then the place of the next one.
    friend std::ostream& operator<<(std::ostream& out, const Twister64& t) {
        for (std::uint64_t w : t.x_) out << w << ' ';
        return out << t.p_;
    }
    friend std::istream& operator>>(std::istream& in, Twister64& t) {
        Twister64 read;
        for (std::uint64_t& w : read.x_) in >> w;
        in >> read.p_;
        if (in && read.p_ <= n) t = read;
        else in.setstate(std::ios::failbit);
        return in;
    }

private:
    static constexpr std::size_t n = 312, m = 156;
    static std::uint64_t mixed(std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
        const std::uint64_t y = (upper & 0xffffffff80000000ull) | (lower & 0x7fffffffull);
        return far ^ (y >> 1) ^ ((y & 1) ? 0xb5026f5aa96619e9ull : 0);
    }
    void twist() {
        for (std::size_t k = 0; k < n; ++k) x_[k] = mixed(x_[k], x_[(k + 1) % n], x_[(k + m) % n]);
        p_ = 0;
    }
    std::array<std::uint64_t, n> x_{};
    std::size_t p_ = n;
};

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
    // The generator's whole state as text, and back (for the state hash; a
    // recorded run starts from the state its level was entered with).
    // set_state returns false for a text that is not a state.
    std::string state() const {
        std::ostringstream out;
        out << gen_;
        return out.str();
    }
    bool set_state(std::string_view text) {
        std::istringstream in{std::string(text)};
        Twister64 g;
        in >> g;
        if (in.fail()) return false;
        gen_ = g;
        return true;
    }

private:
    Twister64 gen_;
};

}  // namespace engine
