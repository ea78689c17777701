// Puts the game's artwork in place when the game is built: each of the
// gallery's pictures replaces the placeholder of the same name; grid
// elements and the head-up bar are drawn with it; and the sound and music
// banks are told to synthesise the effects and the music themes when first
// asked. The artwork is the same for every game, so it is made once per
// process and shared: the gallery's pictures are drawn and laid out in one
// sheet when the first game is made, and every game takes their sizes and
// places from there; the sheet's pixels are filled in only when something
// first shows a picture (a window, a screenshot), so a headless run never
// fills it.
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
    for (const engine::PictureInfo& info : artwork().layout.pictures) g.pictures.add(info);
    g.pictures.set_sheet_source(artwork_sheet);
    for (const GameKind& k : g.all_kinds())
        if (!k.picture.empty()) g.kind_for_install(k.name).picture_info = g.pictures.find(k.picture);
    g.sound_bank.set_source(art::synthesise_sounds);
    g.music_bank.set_source(art::synthesise_music, art::music_themes());
}

}  // namespace game
