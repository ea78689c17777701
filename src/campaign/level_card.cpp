// The level card over the start of a level.
#include "campaign/level_card.h"

#include <algorithm>
#include <cmath>

#include "campaign/campaign.h"
#include "session/game.h"

namespace game {

namespace {

// The card's lines: the level and its title, then what each star asks for,
// two to a line.
std::vector<std::string> card_lines_of(const Game& g) {
    const std::string exit = g.emeraldscore > 0 ? "Exit: " + std::to_string(g.emeraldscore) + " gem points"
                                                : std::string("Exit: open from the start");
    const std::string blue = g.emeraldscore_hard > 0
                                 ? "Blue star: " + std::to_string(g.emeraldscore_hard) + " gem points"
                                 : std::string("Blue star: with the exit");
    const std::string green = g.level_time_hard > 0
                                  ? "Green star: within " + std::to_string(g.level_time_hard) + " seconds"
                                  : std::string("Green star: none in this level");
    const std::string time = g.level_time >= 0 ? "Time: " + std::to_string(g.level_time) + " seconds"
                                               : std::string("No time limit");
    return {"Level " + std::to_string(g.scene_number()) + ": " + engine::title_of(g.scene()), exit + "    " + blue,
            green + "    " + time};
}

// The card stands at the edge of the field where it hides the least play:
// over the rows whose cells hold fewest elements other than steel, and, when
// both edges hide as much, away from the player.
bool card_at_top(Game& g, float band_h) {
    const std::int64_t rows = std::min<std::int64_t>(g.maxdy, static_cast<std::int64_t>(std::ceil(band_h / cell_size)));
    const std::int64_t visible_rows = g.scene_height() / cell_size;
    const std::int64_t visible_columns = std::min<std::int64_t>(g.maxdx, g.scene_width() / cell_size);
    auto play_cells = [&](std::int64_t first_row) {
        int n = 0;
        for (std::int64_t r = std::max<std::int64_t>(0, first_row); r < first_row + rows; ++r)
            for (std::int64_t col = 0; col < visible_columns; ++col)
                if (const Thing* t = g.cell(col, r); t && !(t->typus == "steel")) ++n;
        return n;
    };
    const int top = play_cells(0), bottom = play_cells(visible_rows - rows);
    if (top != bottom) return top < bottom;
    // Elements fly into their cells as a scene starts: the player's cell
    // says where it stands.
    if (g.k_player)
        for (engine::Object* o : g.objects_of(*g.k_player))
            if (o->alive) return static_cast<const Thing&>(*o).posy * 2 >= visible_rows;
    return false;
}

}  // namespace

float card_band_height(std::size_t lines) {
    if (lines == 0) return 0;
    return 2 * card_padding + text_font_size + 6 + static_cast<float>(lines - 1) * (card_font_size + 6);
}

void card_scene_entering(Game& g) { g.card.until = -1; }

void card_scene_entered(Game& g) {
    if (!plays_a_level(g)) return;
    g.card.lines = card_lines_of(g);
    g.card.top = card_at_top(g, card_band_height(g.card.lines.size()));
    g.card.until = 2 * std::max(1, g.frame_rate());
}

void card_frame(Game& g, std::span<const engine::InputEvent> events) {
    LevelCard& card = g.card;
    if (!g.paused() && card.until >= 0 && g.runs.play_frame >= card.until) card.until = -1;
    for (const engine::InputEvent& e : events)
        if (e.type == engine::EventType::key_down || e.type == engine::EventType::button_down) card.until = -1;
}

// A band across the top or the bottom of the field: the title in the text
// font, the targets below it in the smaller one.
void card_draw(Game& g, engine::Canvas& canvas) {
    const LevelCard& card = g.card;
    if (card.until < 0 || card.lines.empty()) return;
    const float w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    const float title_row = text_font_size + 6, row = card_font_size + 6;
    const float band_h = card_band_height(card.lines.size());
    const float y = card.top ? 0 : h - band_h;
    canvas.rect(0, y, w, band_h, engine::Colour{20, 20, 40, 220}, true);
    canvas.rect(0, card.top ? y + band_h - 1 : y, w, 1, engine::white, true);
    float at = y + card_padding;
    for (std::size_t i = 0; i < card.lines.size(); ++i) {
        engine::TextDraw t;
        t.font = i == 0 ? 0 : 1;
        t.x = w / 2;
        t.text = card.lines[i];
        t.halign = engine::HAlign::centre;
        t.valign = engine::VAlign::middle;
        t.colour = i == 0 ? engine::Colour{250, 210, 40, 255} : engine::white;
        const float line_h = i == 0 ? title_row : row;
        t.y = at + line_h / 2;
        canvas.text(t);
        at += line_h;
    }
}

}  // namespace game
