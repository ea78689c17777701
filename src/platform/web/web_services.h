// The platform services of the game in a browser: the synthesised sounds
// and music mixed by the game's own mixer and played through Web Audio (the
// page starts it on the first key or touch, as browsers ask), the modal
// message box and question (the run shows them over the scene; see
// set_modal), the browser's clock and the system's name.
//
// The music's themes are made in a worker beside the page (src/app/web_music_maker.cpp)
// and reach the game as they are ready; a theme asked for before it is
// there starts once it arrives, the one playing goes on meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_mixer.h"
#include "engine/music_bank.h"
#include "engine/services.h"
#include "engine/sound_bank.h"
#include "engine/types.h"

namespace platform {

class WebServices final : public engine::Services {
public:
    // The bank must outlive the services.
    explicit WebServices(engine::SoundBank& sounds);

    // Shows a message, and asks a question, modally over the scene; both
    // return once the player has answered.
    void set_modal(std::function<void(std::string_view)> message, std::function<bool(std::string_view)> question);
    // Time derived from the frame count instead of the clock (the page's
    // stepped mode, where frames run when a test says so).
    void set_frame_time(bool on) { frame_time_ = on; }
    // What the page does when the settings ask for another scaling.
    void set_on_scaling(std::function<void(bool smooth)> changed) { on_scaling_ = std::move(changed); }
    void set_volume(int percent) { mixer_.set_volume(percent); }
    void set_muted(bool muted) { mixer_.set_muted(muted); }
    bool muted() const { return mixer_.muted(); }

    // Once a frame: takes the themes the worker has made since, and mixes
    // what the page's audio needs to stay ahead of what it plays.
    void pump_audio();

    void play_sound(std::string_view name) override;
    void play_music(std::string_view theme) override;
    void set_music_volume(int percent) override { mixer_.set_music_volume(percent); }
    void message_box(std::string_view text) override;
    bool ask(std::string_view question) override;
    std::int64_t real_millis() override;
    std::string os_name() override;
    void apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) override;

private:
    struct Theme {
        std::string name;
        engine::MusicTrack track;
    };

    engine::SoundBank& sounds_;
    engine::AudioMixer mixer_;
    std::vector<std::unique_ptr<Theme>> themes_;  // kept: the mixer plays from them
    std::string wanted_;                          // the theme the game asked for last
    std::vector<std::int16_t> mixed_;
    std::function<void(std::string_view)> message_;
    std::function<bool(std::string_view)> question_;
    std::function<void(bool)> on_scaling_;
    bool frame_time_ = false;
};

}  // namespace platform
