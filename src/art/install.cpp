// Puts the game's artwork in place when a Game is built. The artwork is the
// same for every game, so it is made once per process and shared: the
// gallery's pictures are drawn and laid out in one sheet when the first game
// is made, and every game takes their sizes and places from there; the
// sheet's pixels are filled in only when something first shows a picture (a
// window, a screenshot), so a headless run never fills it. The sound and
// music banks are told to synthesise the effects and the music themes when
// first asked.
#include "art/atlas.h"
#include "art/gallery.h"
#include "art/music.h"
#include "art/sounds.h"
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

namespace {

struct Artwork {
    std::vector<art::Strip> strips;
    art::Layout layout;
};

// Read only once made; made under the language's guard for statics, so games
// built on several threads at once share one.
const Artwork& artwork() {
    static const Artwork made = [] {
        Artwork a;
        for (art::GalleryPicture& p : art::build_gallery()) a.strips.push_back(std::move(p.strip));
        a.layout = art::lay_out(a.strips);
        return a;
    }();
    return made;
}

const engine::Sheet& artwork_sheet() {
    static const engine::Sheet sheet = art::draw_sheet(artwork().strips, artwork().layout);
    return sheet;
}

}  // namespace

void install_art(Game& g) {
    for (const engine::PictureInfo& info : artwork().layout.pictures) g.pictures.add(info);
    g.pictures.set_sheet_source(artwork_sheet);
    for (const GameKind& k : g.all_kinds())
        if (!k.picture.empty()) g.kind_for_install(k.name).picture_info = g.pictures.find(k.picture);
    g.sound_bank.set_source(art::synthesise_sounds);
    g.music_bank.set_source(art::synthesise_music, art::music_themes());
}

}  // namespace game
