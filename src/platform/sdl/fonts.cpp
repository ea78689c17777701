// FontBook: the game's fonts opened through SDL_ttf on first use.
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>

#include <string>

namespace platform {

// Opens fonts lazily and measures text with them. font starts SDL_ttf on the first valid request
// and tries each face once, so a missing file stays a null entry and is not looked for again;
// size_of goes through font.
FontBook::FontBook(std::filesystem::path font_dir) : dir_(std::move(font_dir)) {}

FontBook::~FontBook() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_ready_) TTF_Quit();  // reference counted: other users keep it
}

TTF_Font* FontBook::font(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= font_faces.size()) return nullptr;
    if (!ttf_tried_) {
        ttf_tried_ = true;
        ttf_ready_ = TTF_Init() == 0;
    }
    const auto i = static_cast<std::size_t>(index);
    if (!tried_[i] && ttf_ready_) {
        tried_[i] = true;
        fonts_[i] = TTF_OpenFont((dir_ / font_faces[i].file).string().c_str(), font_faces[i].size);
    }
    return fonts_[i];
}

std::optional<engine::TextSize> FontBook::size_of(int index, std::string_view text) {
    TTF_Font* f = font(index);
    if (!f) return std::nullopt;
    int w = 0, h = TTF_FontHeight(f);
    // Empty text keeps width 0 and the font's height.
    if (!text.empty() && TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return std::nullopt;
    return engine::TextSize{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace platform
