// SdlServices: each sound is loaded on first use and kept; a name without a
// loadable file is remembered too, so it costs one look and one message.
#include "platform/sdl/sdl_services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <iostream>

#include "engine/types.h"
#include "platform/sdl/effect_mixer.h"
#include "platform/sdl/fonts.h"

namespace platform {

struct SdlServices::Impl {
    std::filesystem::path assets;
    SDL_Window* window = nullptr;
    std::function<void(std::string_view)> modal;
    std::function<bool(std::string_view)> question;
    bool started_audio = false;  // we started SDL's audio, so we stop it
    bool mixer_open = false;
    std::function<void(bool fullscreen, bool smooth)> display_changed;
    // nullptr: the sound has no loadable file.
    engine::TextMap<Mix_Chunk*> chunks;
    engine::SoundBank* bank = nullptr;
    EffectMixer mixer;
    bool hooked = false;
    FontBook fonts;

    static void mix(void* self, Uint8* stream, int bytes) {
        static_cast<EffectMixer*>(self)->mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
    }

    Mix_Chunk* load(std::string_view name) {
        for (const char* extension : {".wav", ".ogg"}) {
            const std::filesystem::path file = assets / "sounds" / (std::string(name) + extension);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str())) return chunk;
            std::cerr << "gleamhollow: cannot load sound " << file.string() << ": " << Mix_GetError() << '\n';
            return nullptr;
        }
        std::cerr << "gleamhollow: no sound file for \"" << name << "\" in " << (assets / "sounds").string()
                  << "; it stays silent\n";
        return nullptr;
    }
};

SdlServices::SdlServices(std::filesystem::path assets) : impl_(std::make_unique<Impl>()) {
    impl_->assets = std::move(assets);
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        impl_->started_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!impl_->started_audio) return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Exactly the effects' rate and 16-bit stereo, which the effect mixer
    // writes; SDL converts for the device.
    impl_->mixer_open = Mix_OpenAudioDevice(engine::SoundBank::sample_rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (impl_->mixer_open) {
        Mix_AllocateChannels(16);
        Mix_HookMusic(&Impl::mix, &impl_->mixer);
        impl_->hooked = true;
    }
}

SdlServices::~SdlServices() {
    if (impl_->hooked) Mix_HookMusic(nullptr, nullptr);
    for (auto& [name, chunk] : impl_->chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (impl_->mixer_open) Mix_CloseAudio();
    Mix_Quit();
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

bool SdlServices::audio_open() const { return impl_->mixer_open; }

void SdlServices::set_sound_bank(engine::SoundBank* bank) { impl_->bank = bank; }
// Sound files play on SDL_mixer's channels, which follow the same setting.
void SdlServices::set_volume(int percent) {
    impl_->mixer.set_volume(percent);
    if (impl_->mixer_open) Mix_Volume(-1, impl_->mixer.muted() ? 0 : impl_->mixer.volume() * MIX_MAX_VOLUME / 100);
}
void SdlServices::toggle_mute() {
    impl_->mixer.set_muted(!impl_->mixer.muted());
    set_volume(impl_->mixer.volume());
}
bool SdlServices::muted() const { return impl_->mixer.muted(); }

void SdlServices::play_sound(std::string_view name) {
    if (!impl_->mixer_open || name.empty()) return;
    if (impl_->bank) {
        if (const engine::SoundBank::Samples* samples = impl_->bank->find(name)) {
            impl_->mixer.start(samples);
            return;
        }
    }
    auto it = impl_->chunks.find(name);
    if (it == impl_->chunks.end()) it = impl_->chunks.emplace(std::string(name), impl_->load(name)).first;
    // With every channel busy the sound is dropped: better than cutting one off.
    if (it->second) Mix_PlayChannel(-1, it->second, 0);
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
