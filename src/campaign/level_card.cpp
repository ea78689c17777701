// The level card over the start of a level.
#include "campaign/level_card.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "session/game.h"

namespace game {

namespace {

// The card's lines: the level, then what each star asks for.
std::vector<std::string> card_lines_of(const Game& g) {
    std::vector<std::string> lines;
    lines.push_back("Level " + std::to_string(g.scene_number()) + ": " + g.scene().name);
    lines.push_back("Exit: " + std::to_string(g.emeraldscore) + " gem points");
    lines.push_back("Blue star: " + std::to_string(g.emeraldscore_hard) + " gem points");
    if (g.level_time_hard > 0) lines.push_back("Green star: within " + std::to_string(g.level_time_hard) + " seconds");
    else lines.push_back("Green star: none in this level");
    if (g.level_time >= 0) lines.push_back("Time: " + std::to_string(g.level_time) + " seconds");
    return lines;
}

}  // namespace

void card_scene_entering(Game& g) { g.card.until = -1; }

void card_scene_entered(Game& g) {
    if (!plays_a_level(g)) return;
    g.card.lines = card_lines_of(g);
    g.card.until = 2 * std::max(1, g.frame_rate());
}

void card_frame(Game& g, std::span<const engine::InputEvent> events) {
    LevelCard& card = g.card;
    if (!g.paused() && card.until >= 0 && g.runs.play_frame >= card.until) card.until = -1;
    for (const engine::InputEvent& e : events)
        if (e.type == engine::EventType::key_down || e.type == engine::EventType::button_down) card.until = -1;
}

void card_draw(Game& g, engine::Canvas& canvas) {
    const LevelCard& card = g.card;
    if (card.until < 0 || card.lines.empty()) return;
    const float w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    const float line = text_font_size + 8, box_h = line * static_cast<float>(card.lines.size()) + 24;
    const float box_w = std::min(w - 20, 460.0f), x = (w - box_w) / 2, y = (h - box_h) / 2;
    canvas.rect(x, y, box_w, box_h, engine::Colour{20, 20, 40, 220}, true);
    canvas.rect(x, y, box_w, box_h, engine::white, false);
    for (std::size_t i = 0; i < card.lines.size(); ++i)
        draw_centred_text(g, w / 2, y + 12 + line * (static_cast<float>(i) + 0.5f), card.lines[i],
                          i == 0 ? engine::Colour{250, 210, 40, 255} : engine::white);
}

}  // namespace game
