// The canvas that draws with an SDL renderer: into the play window or into an
// off-screen surface. Pictures come from the catalogue's sheet (the game's
// own artwork, one texture), else from the assets folder when an image file
// exists, and are otherwise drawn as labelled placeholder tiles. Everything loaded is cached for the
// canvas's lifetime; a missing image, font or picture name is reported once
// and never stops the game.
//
// The canvas borrows the renderer and the picture catalogue: both must
// outlive it, and it must be destroyed before the renderer.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "platform/sdl/fonts.h"
#include "platform/data_dirs.h"

struct SDL_Renderer;

namespace platform {

class SdlCanvas final : public engine::Canvas {
public:
    // assets: the folder holding pictures/NAME.png.
    SdlCanvas(SDL_Renderer* renderer, const engine::Pictures& pictures,
              std::filesystem::path assets,
              std::filesystem::path font_dir = find_font_dir());
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Clears to the background and makes the scene, with the head-up bar
    // above it, the logical drawing area (the renderer letterboxes it into
    // whatever it draws on).
    void begin_frame(int scene_width, int scene_height) override;
    // A bar of this many scene pixels above the play field (0, the start:
    // none); the play field's pixel (x, y) is the logical pixel (x, y + h).
    void set_bar_height(int h);
    // Pictures scaled smoothly instead of as crisp whole pixels; set before
    // the first frame.
    void set_smooth_scaling(bool smooth);
    // Draw the artwork and the texts from one texture where that shows the
    // same pixels: the artwork always, a text when it lies on whole pixels of
    // the output and is drawn at its own size; only while the picture is
    // scaled crisply by a whole factor. The renderer then draws a run of
    // pictures and texts in one call instead of one per change of texture,
    // which is what a frame costs on a software rasteriser. For renderers
    // that draw a run of one texture's pictures in one call (the window's);
    // off by default.
    void set_one_texture(bool on);
    int bar_height() const override;
    void begin_bar() override;
    void end_bar() override;
    void picture(const engine::PictureDraw& p) override;
    void text(const engine::TextDraw& t) override;
    void circle(float cx, float cy, float radius, engine::Colour colour) override;
    void arrow(float x1, float y1, float x2, float y2, float head, engine::Colour colour) override;
    void rect(float x, float y, float w, float h, engine::Colour colour, bool filled) override;
    float text_width(int font, std::string_view text) const override;

    // Makes the texture of every picture in the catalogue now, so that no
    // frame of play stalls on the first sight of a picture (a tile with a
    // label takes a text rendering). The play window calls it before the
    // first frame; otherwise pictures are made when first drawn.
    void load_all_pictures();

    // The scene's background colour, outside every drawn thing.
    static constexpr engine::Colour background{16, 16, 24, 255};

    // Rendered texts currently cached (bounded; least recently drawn go first).
    std::size_t cached_texts() const;
    static constexpr std::size_t text_cache_limit = 512;
    // Texts rendered into a new texture so far: a text drawn again in the
    // same font and alignment reuses its texture.
    std::size_t texts_rendered() const;
    // Texts kept in the one texture now (see set_one_texture).
    std::size_t texts_in_one_texture() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
