// The platform services of a played game: sound and music through SDL's own
// audio device, fed by the game's mixer (engine::AudioMixer); the modal
// message box (the window's own, see set_modal), SDL's millisecond clock, the
// system's name and texts measured in the canvas's fonts.
// A sound is the world's own synthesised effect of that name; a music theme
// is made on a thread of its own the first time it is wanted and starts as
// soon as it is ready. Sound is a nicety: with no audio device, or a sound
// missing, the game plays on in silence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/music_bank.h"
#include "engine/services.h"
#include "engine/sound_bank.h"

struct SDL_Window;

namespace platform {

class SdlServices final : public engine::Services {
public:
    // Opens the audio device (starting SDL's audio if nobody has yet).
    SdlServices();
    ~SdlServices() override;
    SdlServices(const SdlServices&) = delete;
    SdlServices& operator=(const SdlServices&) = delete;

    // Message boxes are shown over this window (nullptr: on their own).
    void set_window(SDL_Window* window);
    // Shows a message modally in the window, returning once it is dismissed;
    // without one, the system's own message box is used.
    void set_modal(std::function<void(std::string_view)> modal);
    // Asks a yes-or-no question modally in the window, likewise.
    void set_question(std::function<bool(std::string_view)> question);
    bool audio_open() const;
    // The effects and the music played by name; both must outlive the
    // services. Every effect is made at once on a thread of the services'
    // own: until the first sound is played the sound bank is theirs alone.
    void set_banks(engine::SoundBank* sounds, engine::MusicBank* music);
    void set_volume(int percent);  // 0 to 100
    void set_music_volume(int percent) override;
    void toggle_mute();
    bool muted() const;

    void play_sound(std::string_view name) override;
    void play_music(std::string_view theme) override;
    void message_box(std::string_view text) override;
    bool ask(std::string_view question) override;
    std::int64_t real_millis() override;
    std::string os_name() override;
    std::optional<engine::TextSize> text_size(int font, std::string_view text) override;
    void apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) override;
    // What the window does when the settings ask for another size mode or
    // scaling.
    void set_on_display_change(std::function<void(bool fullscreen, bool smooth)> changed);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
