// The game's sound effects as sample data, by name, handed to whatever plays
// them. The game names a source when it is built (it synthesises its own
// effects); the source runs the first time a sound is looked up, so runs
// that play nothing (headless, tests) never pay for it.
// Samples are 16-bit mono at sample_rate.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace engine {

class SoundBank {
public:
    static constexpr int sample_rate = 44100;
    using Samples = std::vector<std::int16_t>;

    using Source = std::function<std::vector<std::pair<std::string, Samples>>()>;

    void set_source(Source source) {
        source_ = std::move(source);
        made_ = false;
    }
    void add(std::string name, Samples samples) {
        make();
        sounds_.insert_or_assign(std::move(name), std::move(samples));
    }
    // nullptr for an unknown name.
    const Samples* find(std::string_view name) {
        make();
        auto it = sounds_.find(name);
        return it == sounds_.end() ? nullptr : &it->second;
    }
    const TextMap<Samples>& all() {
        make();
        return sounds_;
    }

private:
    void make() {
        if (made_) return;
        made_ = true;
        if (source_)
            for (auto& [name, samples] : source_()) sounds_.insert_or_assign(std::move(name), std::move(samples));
    }
    Source source_;
    bool made_ = false;
    TextMap<Samples> sounds_;
};

}  // namespace engine
