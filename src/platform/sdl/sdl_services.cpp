// SdlServices: the audio device's callback mixes; a thread of the services'
// own makes each music theme the first time it is wanted, and another makes
// the effects once, while the window opens.
#include "platform/sdl/sdl_services.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/audio_mixer.h"
#include "engine/types.h"
#include "platform/sdl/fonts.h"

namespace platform {

struct SdlServices::Impl {
    SDL_Window* window = nullptr;
    std::function<void(std::string_view)> modal;
    std::function<bool(std::string_view)> question;
    bool started_audio = false;  // we started SDL's audio, so we stop it
    SDL_AudioDeviceID device = 0;
    std::function<void(bool fullscreen, bool smooth)> display_changed;
    engine::SoundBank* sounds = nullptr;
    engine::MusicBank* music = nullptr;
    // Makes every effect while the window opens and its first frames run;
    // the first sound waits for it, and nothing else touches the bank until.
    std::thread sounds_maker;
    engine::AudioMixer mixer;
    std::set<std::string, std::less<>> unknown_sounds;  // each reported once

    // The theme wanted now, and the thread that makes it when it is not
    // made yet. The thread starts with the first theme wanted.
    std::mutex wanted_lock;
    std::condition_variable wanted_changed;
    std::string wanted;
    bool stopping = false;
    std::thread maker;
    FontBook fonts;

    static void mix(void* self, Uint8* stream, int bytes) {
        static_cast<engine::AudioMixer*>(self)->mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
    }

    bool known_theme(std::string_view theme) const {
        const auto& themes = music->themes();
        return std::find(themes.begin(), themes.end(), theme) != themes.end();
    }

    void make_music() {
        std::unique_lock<std::mutex> hold(wanted_lock);
        while (true) {
            wanted_changed.wait(hold, [&] { return stopping || (!wanted.empty() && !music->ready(wanted)); });
            if (stopping) return;
            const std::string theme = wanted;
            hold.unlock();
            const engine::MusicTrack* track = music->find(theme);
            hold.lock();
            if (wanted == theme) mixer.play_music(track);
        }
    }
};

SdlServices::SdlServices() : impl_(std::make_unique<Impl>()) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        impl_->started_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!impl_->started_audio) return;
    }
    // Exactly the game's rate and 16-bit stereo, which the mixer writes;
    // SDL converts for the device.
    SDL_AudioSpec want{};
    want.freq = engine::SoundBank::sample_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::mix;
    want.userdata = &impl_->mixer;
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (impl_->device == 0) {
        std::cerr << "gleamhollow: no sound: " << SDL_GetError() << '\n';
        return;
    }
    SDL_PauseAudioDevice(impl_->device, 0);
}

SdlServices::~SdlServices() {
    {
        std::lock_guard<std::mutex> hold(impl_->wanted_lock);
        impl_->stopping = true;
    }
    impl_->wanted_changed.notify_all();
    if (impl_->maker.joinable()) impl_->maker.join();
    if (impl_->sounds_maker.joinable()) impl_->sounds_maker.join();
    // The callback stops before the mixer it fills goes.
    if (impl_->device != 0) SDL_CloseAudioDevice(impl_->device);
    if (impl_->started_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlServices::set_window(SDL_Window* window) { impl_->window = window; }

void SdlServices::set_on_display_change(std::function<void(bool, bool)> changed) { impl_->display_changed = std::move(changed); }

// The sound follows the settings at once; the window's size mode and its
// scaling are the window's to change.
void SdlServices::apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) {
    impl_->mixer.set_muted(mute);
    set_volume(std::clamp(volume, 0, 100));
    if (impl_->display_changed) impl_->display_changed(fullscreen, smooth_scaling);
}

bool SdlServices::audio_open() const { return impl_->device != 0; }

void SdlServices::set_banks(engine::SoundBank* sounds, engine::MusicBank* music) {
    if (impl_->sounds_maker.joinable()) impl_->sounds_maker.join();
    impl_->sounds = sounds;
    impl_->music = music;
    if (sounds) impl_->sounds_maker = std::thread([sounds] { sounds->all(); });
}
void SdlServices::set_volume(int percent) { impl_->mixer.set_volume(percent); }
void SdlServices::set_music_volume(int percent) { impl_->mixer.set_music_volume(percent); }
void SdlServices::toggle_mute() { impl_->mixer.set_muted(!impl_->mixer.muted()); }
bool SdlServices::muted() const { return impl_->mixer.muted(); }

void SdlServices::play_sound(std::string_view name) {
    if (impl_->device == 0 || name.empty() || !impl_->sounds) return;
    if (impl_->sounds_maker.joinable()) impl_->sounds_maker.join();
    if (const engine::SoundBank::Samples* samples = impl_->sounds->find(name)) {
        impl_->mixer.start(samples);
        return;
    }
    if (impl_->unknown_sounds.insert(std::string(name)).second)
        std::cerr << "gleamhollow: there is no sound \"" << name << "\"; it stays silent\n";
}

void SdlServices::play_music(std::string_view theme) {
    if (impl_->device == 0 || !impl_->music) return;
    std::lock_guard<std::mutex> hold(impl_->wanted_lock);
    if (theme == impl_->wanted) return;
    impl_->wanted = impl_->known_theme(theme) ? std::string(theme) : std::string();
    if (impl_->wanted.empty()) {
        impl_->mixer.play_music(nullptr);
        return;
    }
    // Made already: it starts now. Otherwise the old theme plays on until
    // the new one is ready.
    if (const engine::MusicTrack* track = impl_->music->ready(impl_->wanted)) {
        impl_->mixer.play_music(track);
        return;
    }
    if (!impl_->maker.joinable()) impl_->maker = std::thread([this] { impl_->make_music(); });
    impl_->wanted_changed.notify_all();
}

void SdlServices::set_modal(std::function<void(std::string_view)> modal) { impl_->modal = std::move(modal); }
void SdlServices::set_question(std::function<bool(std::string_view)> question) { impl_->question = std::move(question); }

void SdlServices::message_box(std::string_view text) {
    if (impl_->modal) {
        impl_->modal(text);
        return;
    }
    const std::string message(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Gleamhollow", message.c_str(), impl_->window) != 0) {
        std::cerr << message << '\n';
    }
}

std::int64_t SdlServices::real_millis() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

bool SdlServices::ask(std::string_view question) {
    if (impl_->question) return impl_->question(question);
    const std::string message(question);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_WARNING;
    box.window = impl_->window;
    box.title = "Gleamhollow";
    box.message = message.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    int pressed = 0;
    // A box that cannot be shown asks nobody, as without a window: yes.
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        std::cerr << message << " (yes)\n";
        return true;
    }
    return pressed == 1;
}

std::string SdlServices::os_name() {
#ifdef __ANDROID__
    return "android";
#else
    std::string name = SDL_GetPlatform();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
#endif
}

std::optional<engine::TextSize> SdlServices::text_size(int font, std::string_view text) {
    return impl_->fonts.size_of(font, text);
}

}  // namespace platform
