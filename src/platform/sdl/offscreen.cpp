// OffscreenRenderer: a memory surface, SDL's software renderer on it, and an
// SdlCanvas drawing through that renderer.
#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_owned.h"

namespace platform {

struct OffscreenRenderer::Impl {
    // Declared in the order of making; the canvas goes before its renderer,
    // and the renderer before its surface.
    SdlOwned<SDL_Surface> surface;
    SdlOwned<SDL_Renderer> renderer;
    std::unique_ptr<SdlCanvas> canvas;

    // Drawing is batched by SDL; the surface is only complete after a flush.
    void flush() { SDL_RenderFlush(renderer.get()); }
};

OffscreenRenderer::OffscreenRenderer(int width, int height, const engine::Pictures& pictures,
                                     std::filesystem::path assets, std::filesystem::path font_dir)
    : impl_(std::make_unique<Impl>()) {
    if (width <= 0 || height <= 0) throw std::runtime_error("off-screen image needs a positive size");
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!impl_->surface) throw std::runtime_error(std::string("cannot make an off-screen image: ") + SDL_GetError());
    impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
    if (!impl_->renderer) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer.get(), pictures, std::move(assets),
                                                 std::move(font_dir));
}

OffscreenRenderer::~OffscreenRenderer() = default;

int OffscreenRenderer::width() const { return impl_->surface->w; }
int OffscreenRenderer::height() const { return impl_->surface->h; }
SdlCanvas& OffscreenRenderer::canvas() { return *impl_->canvas; }

engine::Colour OffscreenRenderer::pixel(int x, int y) {
    SDL_Surface* s = impl_->surface.get();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    impl_->flush();
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    Uint32 value = 0;
    std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, sizeof value);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    engine::Colour c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenRenderer::save_png(const std::filesystem::path& file, std::string& error) {
    impl_->flush();
    if (IMG_SavePNG(impl_->surface.get(), file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
