// SdlServices: each sound is loaded on first use and kept; a name without a
// loadable file is remembered too, so it costs one look and one message.
#include "platform/sdl/sdl_services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <iostream>

#include "engine/types.h"

namespace platform {

struct SdlServices::Impl {
    std::filesystem::path assets;
    SDL_Window* window = nullptr;
    std::function<void(std::string_view)> modal;
    bool started_audio = false;  // we started SDL's audio, so we stop it
    bool mixer_open = false;
    std::function<void()> display_changed;
    // nullptr: the sound has no loadable file.
    engine::TextMap<Mix_Chunk*> chunks;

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
    impl_->mixer_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (impl_->mixer_open) Mix_AllocateChannels(16);
}

SdlServices::~SdlServices() {
    for (auto& [name, chunk] : impl_->chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (impl_->mixer_open) Mix_CloseAudio();
    Mix_Quit();
    if (impl_->started_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlServices::set_window(SDL_Window* window) { impl_->window = window; }

void SdlServices::set_on_display_change(std::function<void()> changed) { impl_->display_changed = std::move(changed); }

// Every channel plays at the chosen volume; the window's size mode and its
// scaling follow the settings. (Smooth filtering applies to pictures loaded
// after the hint, so a change shows fully at the next start.)
void SdlServices::apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) {
    if (impl_->mixer_open) Mix_Volume(-1, mute ? 0 : std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth_scaling ? "1" : "0");
    if (!impl_->window) return;
    const bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full != fullscreen) SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (SDL_Renderer* r = SDL_GetRenderer(impl_->window)) SDL_RenderSetIntegerScale(r, smooth_scaling ? SDL_FALSE : SDL_TRUE);
    if (impl_->display_changed) impl_->display_changed();
}
bool SdlServices::audio_open() const { return impl_->mixer_open; }

void SdlServices::play_sound(std::string_view name) {
    if (!impl_->mixer_open || name.empty()) return;
    auto it = impl_->chunks.find(name);
    if (it == impl_->chunks.end()) it = impl_->chunks.emplace(std::string(name), impl_->load(name)).first;
    // With every channel busy the sound is dropped: better than cutting one off.
    if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

void SdlServices::set_modal(std::function<void(std::string_view)> modal) { impl_->modal = std::move(modal); }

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

}  // namespace platform
