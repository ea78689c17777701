// The title card: the game's name in the pixel font over a row of gems, on
// the play field's background, shown by the window before the first frame.
#include "art/hud.h"
#include "art/look.h"
#include "engine/world.h"

namespace game {

void draw_title_card(const engine::World& w, engine::Canvas& canvas) {
    const int scene_width = w.scene_width(), scene_height = w.scene_height();
    canvas.begin_frame(scene_width, scene_height);
    constexpr std::string_view name = "GLEAMHOLLOW";
    const int scale = std::max(2, scene_width / 160);
    const int text_w = static_cast<int>(name.size()) * 6 * scale;
    const float x = static_cast<float>(scene_width - text_w) / 2;
    const float y = static_cast<float>(scene_height) / 2 - static_cast<float>(8 * scale);
    draw_pixel_text(canvas, x + static_cast<float>(scale), y + static_cast<float>(scale), name, scale,
                    engine::Colour{0, 0, 0, 255});
    draw_pixel_text(canvas, x, y, name, scale, engine::Colour{255, 226, 120, 255});
    constexpr std::string_view gems[] = {"gem_emerald", "gem_diamond", "gem_rubin", "gem_saphire"};
    const float row_y = y + static_cast<float>(10 * scale);
    for (int i = 0; i < 4; ++i) {
        engine::PictureDraw p;
        p.name = gems[i];
        p.x = static_cast<float>(scene_width) / 2 + static_cast<float>((i - 2) * 40 + 4);
        p.y = row_y;
        canvas.picture(p);
    }
    canvas.end_frame();
}

}  // namespace game
