// The music maker of the browser build: a small module of its own, run in a
// web worker beside the page, that synthesises the game's themes away from
// the page's thread (a theme takes a good part of a second to make, which
// the desktop spends on a thread of its own) and hands each one over as
// samples. The page passes them on to the game, which mixes them.
#include <emscripten.h>

#include <string>

#include "art/music.h"

namespace {

engine::MusicTrack made;  // the last theme made, until the next is asked for
std::string names;

}  // namespace

extern "C" {

// Every theme with music, in the order to make them, one word each.
EMSCRIPTEN_KEEPALIVE const char* gleamhollow_music_themes() {
    names.clear();
    for (const std::string& theme : art::music_themes()) names += (names.empty() ? "" : " ") + theme;
    return names.c_str();
}

// Makes a theme: its interleaved stereo samples stay at the address returned
// until the next call; frames tells how many frames they hold.
EMSCRIPTEN_KEEPALIVE const std::int16_t* gleamhollow_music_make(const char* theme, int* frames) {
    made = art::synthesise_music(theme);
    *frames = static_cast<int>(made.frames());
    return made.samples.data();
}

}  // extern "C"
