// Owning handles for SDL objects: each is released with its SDL function when
// its owner goes. Used by the window, the canvas and the offscreen renderer.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SdlRelease {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlRelease>;

}  // namespace platform
