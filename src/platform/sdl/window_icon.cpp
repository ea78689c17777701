// set_window_icon: the first frame of the player's picture, copied out of the
// sheet into a surface of its own.
#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include "platform/sdl/sdl_owned.h"

namespace platform {

void set_window_icon(SDL_Window* window, const engine::Pictures& pictures) {
    const engine::PictureInfo* head = pictures.find("o_player");
    const engine::Sheet& sheet = pictures.sheet();
    if (!window || !head || !head->in_sheet || sheet.pixels.empty()) return;
    SdlOwned<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormat(0, head->width, head->height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!icon) return;
    SDL_LockSurface(icon.get());
    for (int y = 0; y < head->height; ++y)
        for (int x = 0; x < head->width; ++x) {
            const std::uint32_t argb =
                sheet.pixels[static_cast<std::size_t>((head->sheet_y + y) * sheet.width + head->sheet_x + x)];
            static_cast<std::uint32_t*>(icon->pixels)[y * icon->pitch / 4 + x] = argb;
        }
    SDL_UnlockSurface(icon.get());
    SDL_SetWindowIcon(window, icon.get());
}

}  // namespace platform
