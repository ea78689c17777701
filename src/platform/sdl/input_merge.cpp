// KeySources and StickSwitch.
#include "platform/sdl/input_merge.h"

#include <algorithm>

namespace platform {

engine::InputEvent KeySources::event(engine::EventType type, engine::Key key) const {
    engine::InputEvent e;
    e.type = type;
    e.key = key;
    e.as_input = as_input_;
    return e;
}

// `none` and `count` are refused first, since `count` would index one past the end of `held_`.
void KeySources::press(engine::Key key, InputSource source, std::vector<engine::InputEvent>& out) {
    if (key == engine::Key::none || key == engine::Key::count) return;
    auto& sources = held_[static_cast<std::size_t>(key)];
    // A source is listed at most once per key, so the single erase in release() fully removes it.
    if (std::find(sources.begin(), sources.end(), source) != sources.end()) return;
    sources.push_back(source);
    // Left then right Ctrl on one key makes sizes 1 and 2, but one key_down.
    if (sources.size() == 1) out.push_back(event(engine::EventType::key_down, key));
}

void KeySources::release(engine::Key key, InputSource source, std::vector<engine::InputEvent>& out) {
    if (key == engine::Key::none || key == engine::Key::count) return;
    auto& sources = held_[static_cast<std::size_t>(key)];
    const auto it = std::find(sources.begin(), sources.end(), source);
    // Stops a release that arrives after release_all() from sending a second key_up.
    if (it == sources.end()) return;
    sources.erase(it);
    if (sources.empty()) out.push_back(event(engine::EventType::key_up, key));
}

void KeySources::release_device(std::uint32_t device, std::vector<engine::InputEvent>& out) {
    for (std::size_t k = 0; k < held_.size(); ++k) {
        auto& sources = held_[k];
        // Without this skip, the emptiness test below would send key_up for keys nobody holds.
        if (sources.empty()) continue;
        std::erase_if(sources, [device](InputSource s) { return s.device == device; });
        if (sources.empty()) out.push_back(event(engine::EventType::key_up, static_cast<engine::Key>(k)));
    }
}

void KeySources::release_all(std::vector<engine::InputEvent>& out) {
    for (std::size_t k = 0; k < held_.size(); ++k) {
        if (held_[k].empty()) continue;
        held_[k].clear();
        out.push_back(event(engine::EventType::key_up, static_cast<engine::Key>(k)));
    }
}

// `none` needs no check: press() refuses it, so its list stays empty.
bool KeySources::held(engine::Key key) const {
    return key != engine::Key::count && !held_[static_cast<std::size_t>(key)].empty();
}

// From 0, a value of 10000 gives 0; after 13107 gives 1, 10000 keeps 1 and 9829 gives 0.
int StickSwitch::update(int value) {
    if (direction_ > 0 && value >= off_threshold) return direction_;
    if (direction_ < 0 && value <= -off_threshold) return direction_;
    // A jump from 1 to -20000 returns -1 directly, with no 0 between.
    direction_ = value >= on_threshold ? 1 : value <= -on_threshold ? -1 : 0;
    return direction_;
}

}  // namespace platform
