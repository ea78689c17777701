// The gallery: every picture of the game's own artwork as a strip of frames,
// built from the pixel maps (sprites.cpp), a few drawn shapes and textures,
// and compositions of other pictures (a wall holding a gem, ice holding a
// bug, a floater carrying a rock are made from the parts, never redrawn).
//
// Each picture belongs to a kind: the kind whose own picture it is, or whose
// states show it (a magic wall running, lit dynamite about to blow).
#pragma once

#include <string>
#include <vector>

#include "art/atlas.h"

namespace art {

struct GalleryPicture {
    Strip strip;
    std::string owner;  // the kind that shows it
};

std::vector<GalleryPicture> build_gallery();
// The campaign's share of the gallery (campaign_pictures.cpp).
std::vector<GalleryPicture> campaign_pictures();

// The glyphs of the pixel font, in the frame order of the picture "font".
inline constexpr std::string_view font_glyphs = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:@+-/!.?x";
inline constexpr int glyph_width = 6, glyph_height = 8;

}  // namespace art
