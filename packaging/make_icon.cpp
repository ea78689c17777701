// Writes the game's icon for the desktop: the player's head from the game's
// own artwork, doubled to 64 x 64 pixels, as a PNG. Run by the build; the
// icon is installed with the game and goes into its package.
//
//   gleamhollow_icon FILE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "art/gallery.h"
#include "art/image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gleamhollow_icon FILE\n");
        return 2;
    }
    for (const art::GalleryPicture& p : art::build_gallery()) {
        if (p.strip.name != "o_player" || p.strip.frames.empty()) continue;
        art::Image icon = art::enlarged(p.strip.frames.front(), 2);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                  icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
        const bool written = surface && IMG_SavePNG(surface, argv[1]) == 0;
        if (!written) std::fprintf(stderr, "gleamhollow_icon: cannot write %s: %s\n", argv[1], SDL_GetError());
        SDL_FreeSurface(surface);
        return written ? 0 : 1;
    }
    std::fprintf(stderr, "gleamhollow_icon: the artwork has no picture of the player\n");
    return 1;
}
