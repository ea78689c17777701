// What the world needs from the platform beyond drawing: sound and music, the
// modal message box, the millisecond clock, the system's name and the size of
// a text in the game's fonts. The SDL backend and the headless backend each
// provide one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TextSize {
    float w = 0, h = 0;  // pixels of the scene
};

class Services {
public:
    virtual ~Services() = default;
    virtual void play_sound(std::string_view name) { (void)name; }
    // The music theme to loop from now on ("" for none); the same theme
    // again goes on playing.
    virtual void play_music(std::string_view theme) { (void)theme; }
    // The music's volume, 0 to 100, beside the effects' (apply_settings).
    virtual void set_music_volume(int percent) { (void)percent; }
    // Modal in play; headless runs print the text to standard error and go on.
    virtual void message_box(std::string_view text) { (void)text; }
    // A modal yes-or-no question; true for yes. Without a window there is
    // nobody to ask, and the answer is yes.
    virtual bool ask(std::string_view question) { (void)question; return true; }
    // Real milliseconds in play; a negative value means "derive the time
    // from the frame count" (headless runs, so that they are reproducible).
    virtual std::int64_t real_millis() { return -1; }
    virtual std::string os_name() { return "linux"; }
    // How large one line of text is drawn in a font of the canvas (TextDraw's
    // font numbers); nothing when the platform draws no text.
    virtual std::optional<TextSize> text_size(int font, std::string_view text) {
        (void)font; (void)text;
        return std::nullopt;
    }
    // The player's settings changed (volume 0..100); the window and the
    // sound take them up.
    virtual void apply_settings(int volume, bool mute, bool fullscreen, bool smooth_scaling) {
        (void)volume; (void)mute; (void)fullscreen; (void)smooth_scaling;
    }
};

}  // namespace engine
