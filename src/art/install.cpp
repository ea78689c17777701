// Puts the game's artwork in place when a Game is built: the gallery is
// packed into one sheet and each of its pictures replaces the placeholder
// of the same name, and the sound and music banks are told to synthesise
// the effects and the music themes when first asked.
#include "art/atlas.h"
#include "art/gallery.h"
#include "art/music.h"
#include "art/sounds.h"
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_art(Game& g) {
    std::vector<art::Strip> strips;
    for (art::GalleryPicture& p : art::build_gallery()) strips.push_back(std::move(p.strip));
    art::Packed packed = art::pack(strips);
    for (engine::PictureInfo& info : packed.pictures) g.pictures.add(std::move(info));
    g.pictures.set_sheet(std::move(packed.sheet));
    for (const GameKind& k : g.all_kinds())
        if (!k.picture.empty()) g.kind_for_install(k.name).picture_info = g.pictures.find(k.picture);
    g.sound_bank.set_source(art::synthesise_sounds);
    g.music_bank.set_source(art::synthesise_music, art::music_themes());
}

}  // namespace game
