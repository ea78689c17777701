// WebServices: sounds by number on the page, messages through the run.
#include "platform/web/web_services.h"

#include <emscripten.h>

namespace platform {

namespace {

EM_JS(void, gh_add_sound, (int number, const std::int16_t* samples, int count, int rate), {
    GH.sound.add(number, HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate);
});
EM_JS(void, gh_play_sound, (int number), { GH.sound.play(number); });
EM_JS(void, gh_sound_volume, (double gain), { GH.sound.volume(gain); });
EM_JS(void, gh_fullscreen, (int on), { GH.fullscreen(on); });
EM_JS(int, gh_touch_first, (), { return GH.touchFirst() ? 1 : 0; });

}  // namespace

WebServices::WebServices(engine::SoundBank& bank) {
    int number = 0;
    for (const auto& [name, samples] : bank.all()) {
        sound_numbers_.emplace(name, number);
        gh_add_sound(number, samples.data(), static_cast<int>(samples.size()), engine::SoundBank::sample_rate);
        ++number;
    }
    send_volume();
}

void WebServices::set_modal(std::function<void(std::string_view)> message, std::function<bool(std::string_view)> question) {
    message_ = std::move(message);
    question_ = std::move(question);
}

void WebServices::play_sound(std::string_view name) {
    if (auto it = sound_numbers_.find(name); it != sound_numbers_.end()) gh_play_sound(it->second);
}

void WebServices::message_box(std::string_view text) {
    if (message_) message_(text);
}

bool WebServices::ask(std::string_view question) { return question_ ? question_(question) : true; }

std::int64_t WebServices::real_millis() {
    return frame_time_ ? -1 : static_cast<std::int64_t>(emscripten_get_now());
}

// The game's touch behaviour (the editor's cursor) keys on this name; a
// browser whose first pointer is a finger counts as such a system.
std::string WebServices::os_name() { return gh_touch_first() ? "android" : "web"; }

void WebServices::set_volume(int percent) {
    volume_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    send_volume();
}

void WebServices::toggle_mute() {
    muted_ = !muted_;
    send_volume();
}

void WebServices::send_volume() const { gh_sound_volume(muted_ ? 0.0 : volume_ / 100.0); }

void WebServices::apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) {
    muted_ = mute;
    set_volume(volume);
    gh_fullscreen(fullscreen ? 1 : 0);
    if (on_scaling_) on_scaling_(smooth_scaling);
}

}  // namespace platform
