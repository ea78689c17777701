// WebServices: the game's mixer fills the page's audio a little ahead of
// what it plays; messages go through the run.
#include "platform/web/web_services.h"

#include <emscripten.h>

namespace platform {

namespace {

// The next theme the worker has made: its frames (0: none waiting), its name
// copied into name (room for capacity bytes).
EM_JS(int, gh_theme_waiting, (char* name, int capacity), { return GH.sound.themeWaiting(name, capacity); });
// Copies the waiting theme's samples to out and lets go of it.
EM_JS(void, gh_take_theme, (std::int16_t* out), { GH.sound.takeTheme(HEAP16, out >> 1); });
// Frames of audio the page wants now to stay ahead (0 while it cannot play).
EM_JS(int, gh_audio_wanted, (int rate), { return GH.sound.wanted(rate); });
EM_JS(void, gh_audio_queue, (const std::int16_t* samples, int frames, int rate), {
    GH.sound.queue(HEAP16.subarray(samples >> 1, (samples >> 1) + 2 * frames), frames, rate);
});
EM_JS(void, gh_fullscreen, (int on), { GH.fullscreen(on); });
EM_JS(int, gh_touch_first, (), { return GH.touchFirst() ? 1 : 0; });

}  // namespace

WebServices::WebServices(engine::SoundBank& sounds) : sounds_(sounds) {}

void WebServices::set_modal(std::function<void(std::string_view)> message, std::function<bool(std::string_view)> question) {
    message_ = std::move(message);
    question_ = std::move(question);
}

void WebServices::pump_audio() {
    char name[64];
    while (const int frames = gh_theme_waiting(name, static_cast<int>(sizeof name))) {
        auto theme = std::make_unique<Theme>();
        theme->name = name;
        theme->track.samples.resize(static_cast<std::size_t>(frames) * 2);
        gh_take_theme(theme->track.samples.data());
        const bool wanted = theme->name == wanted_;
        themes_.push_back(std::move(theme));
        if (wanted) mixer_.play_music(&themes_.back()->track);
    }
    const int rate = engine::SoundBank::sample_rate;
    const int wanted_frames = gh_audio_wanted(rate);
    if (wanted_frames <= 0) return;
    mixed_.resize(static_cast<std::size_t>(wanted_frames) * 2);
    mixer_.mix(mixed_.data(), wanted_frames);
    gh_audio_queue(mixed_.data(), wanted_frames, rate);
}

void WebServices::play_sound(std::string_view name) {
    if (const engine::SoundBank::Samples* samples = sounds_.find(name)) mixer_.start(samples);
}

void WebServices::play_music(std::string_view theme) {
    if (theme == wanted_) return;  // the same theme plays on
    wanted_ = theme;
    if (theme.empty()) {
        mixer_.play_music(nullptr);
        return;
    }
    for (const auto& t : themes_)
        if (t->name == theme) mixer_.play_music(&t->track);
}

void WebServices::message_box(std::string_view text) {
    if (message_) message_(text);
}

bool WebServices::ask(std::string_view question) { return question_ ? question_(question) : true; }

std::int64_t WebServices::real_millis() {
    return frame_time_ ? -1 : static_cast<std::int64_t>(emscripten_get_now());
}

// The game's touch behaviour keys on this name; a browser whose pointer is
// a finger counts as such a system.
std::string WebServices::os_name() { return gh_touch_first() ? "android" : "web"; }

void WebServices::apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) {
    mixer_.set_volume(volume);
    mixer_.set_muted(mute);
    gh_fullscreen(fullscreen ? 1 : 0);
    if (on_scaling_) on_scaling_(smooth_scaling);
}

}  // namespace platform
