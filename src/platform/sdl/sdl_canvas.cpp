// SdlCanvas: pictures, texts and line shapes drawn through an SDL renderer.
// Pictures and texts become textures once and are reused; the text cache is
// bounded because texts such as counters change every frame.
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_owned.h"
#include "platform/sdl/shelf_space.h"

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
#include <vector>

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

}  // namespace

struct SdlCanvas::Impl {
    SDL_Renderer* renderer;
    const engine::Pictures& catalogue;
    std::filesystem::path assets;
    FontBook fonts;
    bool ttf_ready = false;
    int logical_w = 0, logical_h = 0;  // the scene's size
    int bar = 0;                       // head-up bar above it
    float offset_y = 0;                // logical y of the area drawn in: the bar's or the field's
    bool logical_set = false;
    bool smooth = false;
    bool one_texture = false;      // asked for (set_one_texture)
    bool one_texture_now = false;  // and possible in this frame
    float scale_x = 1, scale_y = 1;  // the renderer's scale in this frame

    // The game's fonts 0..2, then the two small label fonts of placeholders.
    static constexpr int label_font = 3, tiny_label_font = 4;

    struct Picture {
        SharedTexture texture;
        int frame_w = 0, frame_h = 0;  // one image within the texture
        int frames = 1;
        int width = 0, height = 0;     // drawn size at scale 1
        int origin_x = 0, origin_y = 0;  // frame 0 within the texture
        bool in_sheet = false;         // texture is the sheet's (or the one texture in its place)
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

    // The one texture (set_one_texture): the sheet, grown by a power of two
    // each way, so that every texture coordinate of a picture is the
    // sheet's own divided by that power: exactly, and the rasteriser picks
    // the very texels it picks in the sheet. A copy of the sheet's last
    // column and row beside it stands for the sheet's clamped edge. Texts
    // are kept in the rest; when it is full they all go and are made anew.
    SharedTexture atlas;
    bool atlas_tried = false;
    Uint32 atlas_format = 0;
    ShelfSpace text_space;
    NameMap<ShelfSpace::Spot> atlas_texts;
    // Text textures are made with the renderer's default scaling; texts in
    // the one texture only where that is crisp, as the one texture is.
    bool texts_crisp = true;

    Impl(SDL_Renderer* r, const engine::Pictures& p, std::filesystem::path a, std::filesystem::path f)
        : renderer(r), catalogue(p), assets(std::move(a)), fonts(std::move(f)) {
        // PNG support is all we ask of SDL_image; it loads the rest on demand.
        IMG_Init(IMG_INIT_PNG);
        const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        texts_crisp = !quality || std::string_view(quality) == "0" || std::string_view(quality) == "nearest";
        ttf_ready = TTF_Init() == 0;
        if (!ttf_ready) report("ttf", std::string("text is not drawn: SDL_ttf failed to start: ") + TTF_GetError());
    }

    ~Impl() {
        text_index.clear();
        texts.clear();
        pictures.clear();
        unknown_texture.reset();
        atlas.reset();
        if (ttf_ready) TTF_Quit();  // reference counted: other users keep it
    }

    void report(const std::string& key, const std::string& message) {
        if (reported.insert(key).second) std::cerr << "gleamhollow: " << message << '\n';
    }

    TTF_Font* font(int index) {
        TTF_Font* f = ttf_ready ? fonts.font(index) : nullptr;
        if (!f && ttf_ready) {
            const std::filesystem::path file = fonts.dir() / font_faces[static_cast<std::size_t>(index)].file;
            report("font:" + file.string(), "cannot open font " + file.string() +
                                                "; texts in it are left blank (Debian package fonts-dejavu-core)");
        }
        return f;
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
            if (one_texture) one_texture_atlas();
            if (sheet_texture) {
                p.texture = sheet_texture;
                p.in_sheet = true;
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

    // The cache key of a text: font, alignment of its lines, the text.
    const std::string& text_key(int font_index, const engine::TextDraw& t) {
        const bool multiline = t.text.find('\n') != std::string_view::npos;
        key_buffer.clear();
        key_buffer += static_cast<char>('0' + font_index);
        key_buffer += multiline ? static_cast<char>('a' + static_cast<int>(t.halign)) : '-';
        key_buffer += t.text;
        return key_buffer;
    }

    // The text in white, so that one rendering serves every colour (the
    // colour is applied as a modulation when drawn).
    SurfacePtr render_text(int font_index, const engine::TextDraw& t) {
        TTF_Font* f = font(font_index);
        if (!f) return {};
        const std::string text(t.text);
        const SDL_Color white{255, 255, 255, 255};
        if (t.text.find('\n') != std::string_view::npos) {
            TTF_SetFontWrappedAlign(f, t.halign == engine::HAlign::centre ? TTF_WRAPPED_ALIGN_CENTER
                                       : t.halign == engine::HAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                           : TTF_WRAPPED_ALIGN_LEFT);
            return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0));  // 0: break at newlines only
        }
        return SurfacePtr(TTF_RenderUTF8_Blended(f, text.c_str(), white));
    }

    // The text's own texture under key_buffer, made from `rendered` (or
    // rendered now) when it has none.
    const Text* text_texture(int font_index, const engine::TextDraw& t, SurfacePtr& rendered) {
        if (auto it = text_index.find(key_buffer); it != text_index.end()) {
            texts.splice(texts.begin(), texts, it->second);
            return &*it->second;
        }
        if (!rendered) rendered = render_text(font_index, t);
        if (!rendered) return nullptr;
        SdlOwned<SDL_Texture> tex(SDL_CreateTextureFromSurface(renderer, rendered.get()));
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        ++texts_rendered;
        texts.push_front(Text{key_buffer, std::move(tex), rendered->w, rendered->h});
        text_index.emplace(key_buffer, texts.begin());
        while (texts.size() > text_cache_limit) {
            text_index.erase(texts.back().key);
            texts.pop_back();
        }
        return &texts.front();
    }

    // The one texture, made on first use; nothing when it cannot be made.
    // Only the sheet and the column beside it are filled: nothing samples
    // the rest before a text has been put there.
    SDL_Texture* one_texture_atlas() {
        if (atlas_tried) return atlas.get();
        atlas_tried = true;
        const engine::Sheet& sheet = catalogue.sheet();
        const bool has_sheet = sheet.width > 0 && sheet.height > 0;
        const int w = has_sheet ? sheet.width : 0, h = has_sheet ? sheet.height : 0;
        // Twice as wide, or more for a narrow sheet; as tall, unless that is
        // too low to hold texts.
        int grown_w = std::max(w, 1) * 2, grown_h = std::max(h, 1);
        while (grown_w < 2048) grown_w *= 2;
        while (grown_h < 256) grown_h *= 2;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
            (grown_w > info.max_texture_width || grown_h > info.max_texture_height))
            return nullptr;
        SharedTexture made = share(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, grown_w, grown_h));
        if (!made) return nullptr;
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
        if (has_sheet) {
            const SDL_Rect whole{0, 0, w, h};
            if (SDL_UpdateTexture(made.get(), &whole, sheet.pixels.data(), w * 4) != 0) return nullptr;
            // The sheet's clamped edges: its last column beside it, and its
            // last row below it where the texture is taller.
            std::vector<std::uint32_t> edge(static_cast<std::size_t>(std::max(w, h) + 1));
            for (int y = 0; y < h; ++y) edge[static_cast<std::size_t>(y)] = sheet.pixels[static_cast<std::size_t>(y * w + w - 1)];
            const SDL_Rect beside{w, 0, 1, h};
            SDL_UpdateTexture(made.get(), &beside, edge.data(), 4);
            if (grown_h > h) {
                for (int x = 0; x <= w; ++x)
                    edge[static_cast<std::size_t>(x)] = sheet.pixels[static_cast<std::size_t>((h - 1) * w + std::min(x, w - 1))];
                const SDL_Rect below{0, h, w + 1, 1};
                SDL_UpdateTexture(made.get(), &below, edge.data(), (w + 1) * 4);
            }
        }
        atlas = std::move(made);
        atlas_format = SDL_PIXELFORMAT_ARGB8888;
        // Texts go to the right of the sheet, a column clear of its edge.
        text_space = ShelfSpace(w + 2, 0, grown_w - w - 2, grown_h);
        return atlas.get();
    }

    // The texture a picture of the sheet is drawn from in this frame.
    SDL_Texture* sheet_for_frame() {
        if (one_texture_now)
            if (SDL_Texture* one = one_texture_atlas()) return one;
        return sheet_texture.get();
    }

    // Where the text under key_buffer lies in the one texture, put there
    // from `rendered` (or rendered now) when it is not; nothing when it does
    // not fit.
    const ShelfSpace::Spot* atlas_text(int font_index, const engine::TextDraw& t, SurfacePtr& rendered) {
        if (auto it = atlas_texts.find(key_buffer); it != atlas_texts.end()) return &it->second;
        if (!one_texture_atlas()) return nullptr;
        if (!rendered) rendered = render_text(font_index, t);
        if (!rendered) return nullptr;
        std::optional<ShelfSpace::Spot> spot = text_space.place(rendered->w, rendered->h);
        if (!spot && !atlas_texts.empty()) {
            atlas_texts.clear();
            text_space.clear();
            spot = text_space.place(rendered->w, rendered->h);
        }
        if (!spot) return nullptr;
        SurfacePtr converted(SDL_ConvertSurfaceFormat(rendered.get(), atlas_format, 0));
        if (!converted) return nullptr;
        const SDL_Rect at{spot->x, spot->y, spot->w, spot->h};
        if (SDL_UpdateTexture(atlas.get(), &at, converted->pixels, converted->pitch) != 0) return nullptr;
        ++texts_rendered;
        return &atlas_texts.emplace(key_buffer, *spot).first->second;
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

std::size_t SdlCanvas::texts_in_one_texture() const { return impl_->atlas_texts.size(); }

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
    SDL_RenderGetScale(r, &impl_->scale_x, &impl_->scale_y);
    const bool whole_scale = impl_->scale_x >= 1 && impl_->scale_y >= 1 && std::floor(impl_->scale_x) == impl_->scale_x &&
                             std::floor(impl_->scale_y) == impl_->scale_y;
    impl_->one_texture_now = impl_->one_texture && !impl_->smooth && whole_scale;
    // When the scene and its bar fill the whole output there are no
    // letterbox margins: clearing to the background draws every pixel as
    // clearing to black and filling the scene with the background would, at
    // the cost of one pass over the picture instead of two.
    int out_w = 0, out_h = 0;
    const bool covered = whole_scale && impl_->logical_w > 0 && SDL_GetRendererOutputSize(r, &out_w, &out_h) == 0 &&
                         static_cast<float>(out_w) == static_cast<float>(impl_->logical_w) * impl_->scale_x &&
                         static_cast<float>(out_h) == static_cast<float>(impl_->logical_h + impl_->bar) * impl_->scale_y;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (covered) SDL_SetRenderDrawColor(r, background.r, background.g, background.b, background.a);
    SDL_RenderClear(r);
    if (!covered) {
        SDL_SetRenderDrawColor(r, background.r, background.g, background.b, background.a);
        const SDL_Rect all{0, 0, impl_->logical_w, impl_->logical_h + impl_->bar};
        SDL_RenderFillRect(r, impl_->logical_w > 0 ? &all : nullptr);
    }
    end_bar();
}

void SdlCanvas::set_bar_height(int h) {
    impl_->bar = std::max(0, h);
    impl_->logical_set = false;  // the next frame sets the logical size anew
}

int SdlCanvas::bar_height() const { return impl_->bar; }

void SdlCanvas::set_smooth_scaling(bool smooth) { impl_->smooth = smooth; }

void SdlCanvas::set_one_texture(bool on) { impl_->one_texture = on; }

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
    SDL_Texture* t = pic.in_sheet ? impl_->sheet_for_frame() : pic.texture.get();
    if (!t) return;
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

    SDL_SetTextureColorMod(t, p.blend.r, p.blend.g, p.blend.b);
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(unit_to_byte(p.alpha) * p.blend.a / 255));
    // The game turns counterclockwise, SDL clockwise.
    SDL_RenderCopyExF(impl_->renderer, t, &src, &dst, -static_cast<double>(p.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::text(const engine::TextDraw& t) {
    if (t.text.empty() || t.scale <= 0 || t.colour.a == 0) return;
    const int font_index = (t.font >= 0 && t.font <= 2) ? t.font : 0;
    Impl& im = *impl_;
    im.text_key(font_index, t);
    // The size first: from either cache, else from rendering the text.
    SurfacePtr rendered;
    int tw = 0, th = 0;
    if (auto a = im.atlas_texts.find(im.key_buffer); a != im.atlas_texts.end()) {
        tw = a->second.w;
        th = a->second.h;
    } else if (auto o = im.text_index.find(im.key_buffer); o != im.text_index.end()) {
        tw = o->second->w;
        th = o->second->h;
    } else {
        rendered = im.render_text(font_index, t);
        if (!rendered) return;
        tw = rendered->w;
        th = rendered->h;
    }
    const float w = static_cast<float>(tw) * t.scale;
    const float h = static_cast<float>(th) * t.scale;
    float x = t.x, y = t.y + im.offset_y;
    if (t.halign == engine::HAlign::centre) x -= w / 2;
    else if (t.halign == engine::HAlign::right) x -= w;
    if (t.valign == engine::VAlign::middle) y -= h / 2;
    else if (t.valign == engine::VAlign::bottom) y -= h;
    const SDL_FRect dst{x, y, w, h};
    // A text at its own size whose corner lies on a pixel corner is sampled
    // in the middle of its texels, wherever they lie: the one texture shows
    // it as its own texture would. Elsewhere samples can fall on the edge
    // between two texels, where the two might choose differently.
    const float px = x * im.scale_x, py = y * im.scale_y;
    if (im.one_texture_now && im.texts_crisp && t.scale == 1 && std::floor(px) == px && std::floor(py) == py) {
        if (const ShelfSpace::Spot* spot = im.atlas_text(font_index, t, rendered)) {
            SDL_Texture* tex = im.atlas.get();
            const SDL_Rect src{spot->x, spot->y, spot->w, spot->h};
            SDL_SetTextureColorMod(tex, t.colour.r, t.colour.g, t.colour.b);
            SDL_SetTextureAlphaMod(tex, t.colour.a);
            SDL_RenderCopyF(im.renderer, tex, &src, &dst);
            return;
        }
    }
    const Impl::Text* cached = im.text_texture(font_index, t, rendered);
    if (!cached) return;
    SDL_Texture* tex = cached->texture.get();
    SDL_SetTextureColorMod(tex, t.colour.r, t.colour.g, t.colour.b);
    SDL_SetTextureAlphaMod(tex, t.colour.a);
    SDL_RenderCopyF(im.renderer, tex, nullptr, &dst);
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
