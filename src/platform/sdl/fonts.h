// The game's fonts: the file and size behind each font number, and a book
// that opens them on first use to tell how large a text would be drawn.
// The canvas draws with the same faces, so a size measured here is the size
// on screen; layouts that must fit (a hint's panel, the level check of a
// hint) measure through a book.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/services.h"
#include "platform/data_dirs.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct FontFace {
    const char* file;
    int size;  // points, which SDL_ttf takes as pixels at the scene's scale
};

// Fonts 0 to 2 are the game's own; 3 and 4 label the placeholder tiles.
inline constexpr std::array<FontFace, 5> font_faces{{
    {"DejaVuSans.ttf", 18},
    {"DejaVuSans.ttf", 14},
    {"DejaVuSans-Bold.ttf", 32},
    {"DejaVuSans.ttf", 10},
    {"DejaVuSans.ttf", 7},
}};

class FontBook {
public:
    explicit FontBook(std::filesystem::path font_dir = find_font_dir());
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The font of that number, opened on first use; nullptr when SDL_ttf or
    // the font file is missing (the caller says so once).
    TTF_Font* font(int index);
    const std::filesystem::path& dir() const { return dir_; }
    // The size of one line of text in that font; nothing when the font is
    // missing.
    std::optional<engine::TextSize> size_of(int index, std::string_view text);

private:
    std::filesystem::path dir_;
    bool ttf_tried_ = false, ttf_ready_ = false;
    std::array<TTF_Font*, font_faces.size()> fonts_{};
    std::array<bool, font_faces.size()> tried_{};
};

}  // namespace platform
