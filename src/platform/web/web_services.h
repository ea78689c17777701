// The platform services of the game in a browser: the synthesised sounds
// played through Web Audio (the page starts it on the first key or touch,
// as browsers ask), the modal message box and question (the run shows them
// over the scene; see set_modal), the browser's clock and the system's name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services.h"
#include "engine/sound_bank.h"
#include "engine/types.h"

namespace platform {

class WebServices final : public engine::Services {
public:
    // Hands every sound of the bank to the page once, as samples.
    explicit WebServices(engine::SoundBank& bank);

    // Shows a message, and asks a question, modally over the scene; both
    // return once the player has answered.
    void set_modal(std::function<void(std::string_view)> message, std::function<bool(std::string_view)> question);
    // Time derived from the frame count instead of the clock (the page's
    // stepped mode, where frames run when a test says so).
    void set_frame_time(bool on) { frame_time_ = on; }
    void set_volume(int percent);  // 0 to 100
    void toggle_mute();
    bool muted() const { return muted_; }
    // What the page does when the settings ask for another scaling.
    void set_on_scaling(std::function<void(bool smooth)> changed) { on_scaling_ = std::move(changed); }

    void play_sound(std::string_view name) override;
    void message_box(std::string_view text) override;
    bool ask(std::string_view question) override;
    std::int64_t real_millis() override;
    std::string os_name() override;
    void apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) override;

private:
    void send_volume() const;

    engine::TextMap<int> sound_numbers_;
    std::function<void(std::string_view)> message_;
    std::function<bool(std::string_view)> question_;
    std::function<void(bool)> on_scaling_;
    bool frame_time_ = false;
    int volume_ = 100;
    bool muted_ = false;
};

}  // namespace platform
