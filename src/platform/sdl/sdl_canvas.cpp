// SdlCanvas: pictures, texts and line shapes drawn through an SDL renderer.
// Pictures and texts become textures once and are reused; the text cache is
// bounded because texts such as counters change every frame.
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_owned.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <list>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace platform {

namespace {

using SurfacePtr = SdlOwned<SDL_Surface>;

// Shared: every unknown picture name draws the same magenta tile.
using SharedTexture = std::shared_ptr<SDL_Texture>;

SharedTexture share(SDL_Texture* t) {
    return t ? SharedTexture(t, SdlRelease{}) : SharedTexture();
}

// Lookup by string_view without building a std::string per draw call.
template <class V>
using NameMap = engine::TextMap<V>;

Uint8 darker(Uint8 c) { return static_cast<Uint8>(c * 3 / 5); }

Uint8 unit_to_byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void set_draw_colour(SDL_Renderer* r, engine::Colour c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

constexpr engine::Colour unknown_colour{255, 0, 255, 255};
constexpr int unknown_size = 32;

struct FontSlot {
    const char* file;
    int size;
    TTF_Font* font = nullptr;
    bool tried = false;
};

}  // namespace

struct SdlCanvas::Impl {
    SDL_Renderer* renderer;
    const engine::Pictures& catalogue;
    std::filesystem::path assets;
    std::filesystem::path font_dir;
    bool ttf_ready = false;
    int logical_w = 0, logical_h = 0;  // the scene's size
    int bar = 0;                       // head-up bar above it
    float offset_y = 0;                // logical y of the area drawn in: the bar's or the field's
    bool logical_set = false;
    bool smooth = false;

    // The game's fonts 0..2, then the two small label fonts of placeholders.
    std::array<FontSlot, 5> fonts{{
        {"DejaVuSans.ttf", 18},
        {"DejaVuSans.ttf", 14},
        {"DejaVuSans-Bold.ttf", 32},
        {"DejaVuSans.ttf", 10},
        {"DejaVuSans.ttf", 7},
    }};
    static constexpr int label_font = 3, tiny_label_font = 4;

    struct Picture {
        SharedTexture texture;
        int frame_w = 0, frame_h = 0;  // one image within the texture
        int frames = 1;
        int width = 0, height = 0;     // drawn size at scale 1
        int origin_x = 0, origin_y = 0;  // frame 0 within the texture
    };
    NameMap<Picture> pictures;
    SharedTexture unknown_texture;
    SharedTexture sheet_texture;  // the game's artwork, made on first use
    std::unordered_set<std::string> reported;  // every message is given once

    struct Text {
        std::string key;
        SdlOwned<SDL_Texture> texture;
        int w = 0, h = 0;
    };
    std::list<Text> texts;  // most recently drawn first
    NameMap<std::list<Text>::iterator> text_index;
    std::string key_buffer;
    std::size_t texts_rendered = 0;

    Impl(SDL_Renderer* r, const engine::Pictures& p, std::filesystem::path a, std::filesystem::path f)
        : renderer(r), catalogue(p), assets(std::move(a)), font_dir(std::move(f)) {
        // PNG support is all we ask of SDL_image; it loads the rest on demand.
        IMG_Init(IMG_INIT_PNG);
        ttf_ready = TTF_Init() == 0;
        if (!ttf_ready) report("ttf", std::string("text is not drawn: SDL_ttf failed to start: ") + TTF_GetError());
    }

    ~Impl() {
        text_index.clear();
        texts.clear();
        pictures.clear();
        unknown_texture.reset();
        for (FontSlot& slot : fonts) {
            if (slot.font) TTF_CloseFont(slot.font);
        }
        if (ttf_ready) TTF_Quit();  // reference counted: other users keep it
    }

    void report(const std::string& key, const std::string& message) {
        if (reported.insert(key).second) std::cerr << "gleamhollow: " << message << '\n';
    }

    TTF_Font* font(int index) {
        FontSlot& slot = fonts[static_cast<std::size_t>(index)];
        if (!slot.tried && ttf_ready) {
            slot.tried = true;
            const std::filesystem::path file = font_dir / slot.file;
            slot.font = TTF_OpenFont(file.string().c_str(), slot.size);
            if (!slot.font) {
                report("font:" + file.string(), "cannot open font " + file.string() +
                                                    "; texts in it are left blank (Debian package fonts-dejavu-core)");
            }
        }
        return slot.font;
    }

    SharedTexture texture_from(SDL_Surface* surface) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return share(t);
    }

    SharedTexture texture_from_sheet(const engine::Sheet& sheet) {
        if (sheet.width <= 0 || sheet.height <= 0) return {};
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(sheet.pixels.data()), sheet.width,
                                                        sheet.height, 32, sheet.width * 4, SDL_PIXELFORMAT_ARGB8888));
        if (!s) {
            report("sheet", std::string("the game's artwork cannot be shown: ") + SDL_GetError());
            return {};
        }
        return texture_from(s.get());
    }

    SharedTexture solid_tile(int w, int h, engine::Colour fill, engine::Colour edge, const std::string& label) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!s) return {};
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, edge.r, edge.g, edge.b, edge.a));
        if (w > 2 && h > 2) {
            SDL_Rect inner{1, 1, w - 2, h - 2};
            SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
        }
        if (!label.empty()) draw_label(s.get(), fill, label);
        return texture_from(s.get());
    }

    // Centres the label on the tile, in dark or light ink by the tile's
    // brightness, trying the smaller label font before clipping.
    void draw_label(SDL_Surface* tile, engine::Colour fill, const std::string& label) {
        const int brightness = (299 * fill.r + 587 * fill.g + 114 * fill.b) / 1000;
        const SDL_Color ink = brightness > 140 ? SDL_Color{20, 20, 20, 255} : SDL_Color{245, 245, 245, 255};
        SurfacePtr text;
        for (int index : {label_font, tiny_label_font}) {
            TTF_Font* f = font(index);
            if (!f) continue;
            text.reset(TTF_RenderUTF8_Blended(f, label.c_str(), ink));
            if (text && text->w <= tile->w - 2) break;
        }
        if (!text) return;
        SDL_Rect at{(tile->w - text->w) / 2, (tile->h - text->h) / 2, text->w, text->h};
        SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(text.get(), nullptr, tile, &at);
    }

    Picture load_picture(std::string_view name) {
        const engine::PictureInfo* info = catalogue.find(name);
        Picture p;
        if (!info) {
            report("picture:" + std::string(name),
                   "unknown picture \"" + std::string(name) + "\" is drawn as a magenta square");
            if (!unknown_texture) unknown_texture = solid_tile(unknown_size, unknown_size, unknown_colour, unknown_colour, {});
            p.texture = unknown_texture;
            p.frame_w = p.frame_h = p.width = p.height = unknown_size;
            return p;
        }
        p.width = std::max(1, info->width);
        p.height = std::max(1, info->height);
        p.frames = std::max(1, info->frames);

        if (info->in_sheet) {
            if (!sheet_texture) sheet_texture = texture_from_sheet(catalogue.sheet());
            if (sheet_texture) {
                p.texture = sheet_texture;
                p.frame_w = p.width;
                p.frame_h = p.height;
                p.origin_x = info->sheet_x;
                p.origin_y = info->sheet_y;
                return p;
            }
        }
        const std::filesystem::path file = assets / "pictures" / (info->name + ".png");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            SurfacePtr image(IMG_Load(file.string().c_str()));
            if (image) {
                // The catalogue sets the drawn size; a strip of another
                // resolution is scaled to it.
                p.frame_w = std::max(1, image->w / p.frames);
                p.frame_h = image->h;
                p.texture = texture_from(image.get());
                if (p.texture) return p;
            }
            report("image:" + file.string(), "cannot load " + file.string() + " (" + IMG_GetError() +
                                                 "); a placeholder is drawn instead");
        }
        const engine::Colour edge{darker(info->placeholder.r), darker(info->placeholder.g),
                                  darker(info->placeholder.b), info->placeholder.a};
        p.texture = solid_tile(p.width, p.height, info->placeholder, edge, info->label);
        p.frames = 1;  // every image of a placeholder looks the same
        p.frame_w = p.width;
        p.frame_h = p.height;
        return p;
    }

    const Picture& picture(std::string_view name) {
        auto it = pictures.find(name);
        if (it == pictures.end()) it = pictures.emplace(std::string(name), load_picture(name)).first;
        return it->second;
    }

    // The text's texture, rendered in white so one texture serves every
    // colour (the colour is applied as a modulation when drawn).
    const Text* text_texture(int font_index, const engine::TextDraw& t) {
        const bool multiline = t.text.find('\n') != std::string_view::npos;
        key_buffer.clear();
        key_buffer += static_cast<char>('0' + font_index);
        key_buffer += multiline ? static_cast<char>('a' + static_cast<int>(t.halign)) : '-';
        key_buffer += t.text;
        if (auto it = text_index.find(key_buffer); it != text_index.end()) {
            texts.splice(texts.begin(), texts, it->second);
            return &*it->second;
        }
        TTF_Font* f = font(font_index);
        if (!f) return nullptr;
        const std::string text(t.text);
        const SDL_Color white{255, 255, 255, 255};
        SurfacePtr s;
        if (multiline) {
            TTF_SetFontWrappedAlign(f, t.halign == engine::HAlign::centre ? TTF_WRAPPED_ALIGN_CENTER
                                       : t.halign == engine::HAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                           : TTF_WRAPPED_ALIGN_LEFT);
            s.reset(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0));  // 0: break at newlines only
        } else {
            s.reset(TTF_RenderUTF8_Blended(f, text.c_str(), white));
        }
        if (!s) return nullptr;
        SdlOwned<SDL_Texture> tex(SDL_CreateTextureFromSurface(renderer, s.get()));
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        ++texts_rendered;
        texts.push_front(Text{key_buffer, std::move(tex), s->w, s->h});
        text_index.emplace(key_buffer, texts.begin());
        while (texts.size() > text_cache_limit) {
            text_index.erase(texts.back().key);
            texts.pop_back();
        }
        return &texts.front();
    }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const engine::Pictures& pictures, std::filesystem::path assets,
                     std::filesystem::path font_dir)
    : impl_(std::make_unique<Impl>(renderer, pictures, std::move(assets), std::move(font_dir))) {}

SdlCanvas::~SdlCanvas() = default;

std::size_t SdlCanvas::cached_texts() const { return impl_->texts.size(); }

void SdlCanvas::load_all_pictures() {
    for (const auto& [name, info] : impl_->catalogue.all()) impl_->picture(name);
}

std::size_t SdlCanvas::texts_rendered() const { return impl_->texts_rendered; }

// The renderer's viewport is left as the logical size makes it (the picture
// centred in the window, whole factors or not) and never set here: SDL maps
// the pointer through it, so it must be the same whatever was drawn last.
// The bar and the play field are told apart by an offset and a clip.
void SdlCanvas::begin_frame(int scene_width, int scene_height) {
    SDL_Renderer* r = impl_->renderer;
    if (scene_width > 0 && scene_height > 0 &&
        (!impl_->logical_set || scene_width != impl_->logical_w || scene_height != impl_->logical_h)) {
        SDL_RenderSetLogicalSize(r, scene_width, scene_height + impl_->bar);
        impl_->logical_w = scene_width;
        impl_->logical_h = scene_height;
        impl_->logical_set = true;
    }
    // Letterbox margins stay black so the scene's own edges remain visible
    // (the clear covers the whole window, margins included).
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, background.r, background.g, background.b, background.a);
    const SDL_Rect all{0, 0, impl_->logical_w, impl_->logical_h + impl_->bar};
    SDL_RenderFillRect(r, impl_->logical_w > 0 ? &all : nullptr);
    end_bar();
}

void SdlCanvas::set_bar_height(int h) {
    impl_->bar = std::max(0, h);
    impl_->logical_set = false;  // the next frame sets the logical size anew
}

int SdlCanvas::bar_height() const { return impl_->bar; }

void SdlCanvas::set_smooth_scaling(bool smooth) { impl_->smooth = smooth; }

void SdlCanvas::begin_bar() {
    if (impl_->bar <= 0) return;
    impl_->offset_y = 0;
    const SDL_Rect bar{0, 0, impl_->logical_w, impl_->bar};
    SDL_RenderSetClipRect(impl_->renderer, &bar);
}

void SdlCanvas::end_bar() {
    impl_->offset_y = static_cast<float>(impl_->bar);
    if (impl_->logical_w <= 0) return;
    const SDL_Rect field{0, impl_->bar, impl_->logical_w, impl_->logical_h};
    SDL_RenderSetClipRect(impl_->renderer, &field);
}

void SdlCanvas::picture(const engine::PictureDraw& p) {
    const Impl::Picture& pic = impl_->picture(p.name);
    if (!pic.texture) return;
    const float w = static_cast<float>(pic.width) * p.xscale;
    const float h = static_cast<float>(pic.height) * p.yscale;
    if (w == 0 || h == 0 || p.alpha <= 0) return;
    // A negative scale mirrors the picture within the area it spans from (x, y).
    const float top = p.y + impl_->offset_y;
    const SDL_FRect dst{std::min(p.x, p.x + w), std::min(top, top + h), std::fabs(w), std::fabs(h)};
    const int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    const int frame = ((p.image % pic.frames) + pic.frames) % pic.frames;
    const SDL_Rect src{pic.origin_x + frame * pic.frame_w, pic.origin_y, pic.frame_w, pic.frame_h};
    const SDL_FPoint centre{dst.w / 2, dst.h / 2};

    SDL_Texture* t = pic.texture.get();
    SDL_SetTextureColorMod(t, p.blend.r, p.blend.g, p.blend.b);
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(unit_to_byte(p.alpha) * p.blend.a / 255));
    // The game turns counterclockwise, SDL clockwise.
    SDL_RenderCopyExF(impl_->renderer, t, &src, &dst, -static_cast<double>(p.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::text(const engine::TextDraw& t) {
    if (t.text.empty() || t.scale <= 0 || t.colour.a == 0) return;
    const int font_index = (t.font >= 0 && t.font <= 2) ? t.font : 0;
    const Impl::Text* cached = impl_->text_texture(font_index, t);
    if (!cached) return;
    const float w = static_cast<float>(cached->w) * t.scale;
    const float h = static_cast<float>(cached->h) * t.scale;
    float x = t.x, y = t.y + impl_->offset_y;
    if (t.halign == engine::HAlign::centre) x -= w / 2;
    else if (t.halign == engine::HAlign::right) x -= w;
    if (t.valign == engine::VAlign::middle) y -= h / 2;
    else if (t.valign == engine::VAlign::bottom) y -= h;
    const SDL_FRect dst{x, y, w, h};
    SDL_Texture* tex = cached->texture.get();
    SDL_SetTextureColorMod(tex, t.colour.r, t.colour.g, t.colour.b);
    SDL_SetTextureAlphaMod(tex, t.colour.a);
    SDL_RenderCopyF(impl_->renderer, tex, nullptr, &dst);
}

float SdlCanvas::text_width(int font, std::string_view text) const {
    TTF_Font* f = impl_->font((font >= 0 && font <= 2) ? font : 0);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return Canvas::text_width(font, text);
    return static_cast<float>(w);
}

void SdlCanvas::circle(float cx, float cy, float radius, engine::Colour colour) {
    if (radius <= 0) return;
    cy += impl_->offset_y;
    // Enough segments that the outline looks round at any size we draw.
    const int segments = std::clamp(static_cast<int>(radius * 0.75f) + 12, 12, 180);
    std::array<SDL_FPoint, 181> points{};
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points[static_cast<std::size_t>(i)] = {cx + radius * std::cos(a), cy + radius * std::sin(a)};
    }
    set_draw_colour(impl_->renderer, colour);
    SDL_RenderDrawLinesF(impl_->renderer, points.data(), segments + 1);
}

void SdlCanvas::arrow(float x1, float y1, float x2, float y2, float head, engine::Colour colour) {
    SDL_Renderer* r = impl_->renderer;
    y1 += impl_->offset_y;
    y2 += impl_->offset_y;
    set_draw_colour(r, colour);
    SDL_RenderDrawLineF(r, x1, y1, x2, y2);
    const float dx = x2 - x1, dy = y2 - y1;
    const float length = std::hypot(dx, dy);
    if (length <= 0 || head <= 0) return;  // no direction to point the head in
    // Two strokes back from the tip, 30 degrees either side of the shaft.
    const float ux = dx / length, uy = dy / length;
    const float c = std::cos(std::numbers::pi_v<float> / 6), s = std::sin(std::numbers::pi_v<float> / 6);
    SDL_RenderDrawLineF(r, x2, y2, x2 - head * (ux * c - uy * s), y2 - head * (uy * c + ux * s));
    SDL_RenderDrawLineF(r, x2, y2, x2 - head * (ux * c + uy * s), y2 - head * (uy * c - ux * s));
}

void SdlCanvas::rect(float x, float y, float w, float h, engine::Colour colour, bool filled) {
    y += impl_->offset_y;
    const SDL_FRect area{std::min(x, x + w), std::min(y, y + h), std::fabs(w), std::fabs(h)};
    set_draw_colour(impl_->renderer, colour);
    if (filled) SDL_RenderFillRectF(impl_->renderer, &area);
    else SDL_RenderDrawRectF(impl_->renderer, &area);
}

}  // namespace platform
