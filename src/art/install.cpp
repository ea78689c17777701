// Puts the game's artwork in place when the game is built: the gallery is
// packed into one sheet and each of its pictures replaces the placeholder
// of the same name; grid elements and the head-up bar are drawn with it;
// and the sound and music banks are told to synthesise the effects and the
// music themes when first asked.
#include "art/atlas.h"
#include "art/gallery.h"
#include "art/hud.h"
#include "art/look.h"
#include "art/music.h"
#include "art/sounds.h"
#include "core/cave.h"
#include "core/controller.h"

namespace game {

namespace {

// Empty cells are not shown while play runs; the editor shows them.
void element_draw(engine::World& w, engine::Object& o) {
    const Cave& g = static_cast<const Cave&>(w);
    const Thing& t = static_cast<const Thing&>(o);
    if (t.typus == "empty" && g.game_running == 1) return;
    if (w.canvas()) draw_element(g, t, *w.canvas());
}

// In the canvas's bar above the play field when it has one; otherwise the
// controller's own texts over the field.
void head_up_draw(engine::World& w, engine::Object&) {
    Cave& g = static_cast<Cave&>(w);
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    if (canvas->bar_height() > 0) draw_head_up_bar(g, *canvas);
    else draw_head_up_display(g);
}

}  // namespace

void install_art(Cave& g) {
    for (const GameKind& k : g.all_kinds())
        if (k.element && !k.draw) g.kind_for_install(k.name).draw = element_draw;
    g.kind_for_install(g.k_controller->name).draw_screen = head_up_draw;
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
