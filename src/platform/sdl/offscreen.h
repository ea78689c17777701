// Drawing without a window: a canvas onto a 32-bit memory surface through
// SDL's software renderer. It needs no video driver or display, which is how
// headless runs take screenshots and how the drawing code is tested.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "platform/sdl/sdl_canvas.h"

namespace platform {

class OffscreenRenderer {
public:
    // Throws std::runtime_error when the surface or renderer cannot be made.
    // The catalogue must outlive the renderer.
    OffscreenRenderer(int width, int height, const engine::Pictures& pictures,
                      std::filesystem::path assets,
                      std::filesystem::path font_dir = find_font_dir());
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int width() const;
    int height() const;
    SdlCanvas& canvas();

    // What has been drawn so far, as the image's pixel at (x, y) (outside the
    // image: transparent black).
    engine::Colour pixel(int x, int y);
    // Writes the image as PNG; on failure returns false with a reason.
    bool save_png(const std::filesystem::path& file, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
