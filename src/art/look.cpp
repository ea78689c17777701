// draw_element and the player's frame.
#include "art/look.h"

#include "core/cave.h"

namespace game {

namespace {

int sign(std::int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

int player_frame(const Thing& p) {
    int dx = sign(static_cast<std::int64_t>(p.new_x) - p.old_x);
    int dy = sign(static_cast<std::int64_t>(p.new_y) - p.old_y);
    const bool gliding = p.pixel_steps > 0 && (dx != 0 || dy != 0);
    if (!gliding) {
        dx = p.try_move_x;
        dy = p.try_move_y;
    }
    int facing = 0;
    if (dx < 0) facing = 1;
    else if (dx > 0) facing = 2;
    else if (dy < 0) facing = 3;
    else if (dy > 0) facing = 4;
    return facing + (gliding ? 5 : 0);
}

int animation_frame(const engine::PictureInfo& info, std::int64_t frame, std::int64_t column, std::int64_t row) {
    const std::int64_t cycle = info.frames + info.rest;
    std::int64_t phase = (column * 7 + row * 13) & 63;
    // An animation shown now and then: the cells take turns in two sets,
    // like the squares of a board, half a cycle apart. Each cell's own
    // start would keep some cell changing nearly all the time.
    if (info.rest > 0) phase = ((column + row) & 1) * (cycle / 2);
    const std::int64_t at = (frame / info.period + phase) % cycle;
    return at < info.frames ? static_cast<int>(at) : 0;
}

void draw_element(const Cave& g, const Thing& t, engine::Canvas& canvas) {
    if (t.picture.empty()) return;
    const GameKind& k = game_kind(*t.kind);
    const engine::PictureInfo* info =
        t.picture.data() == k.picture.data() && k.picture_info ? k.picture_info : g.pictures.find(t.picture);
    if (t.image_speed != 0 || t.image_index != 0 || !info || info->frames < 2) {
        // An animation the rules run, or a still picture.
        g.draw_self(t, canvas);
        return;
    }
    int image = 0;
    if (t.typus == "player") image = player_frame(t) % info->frames;
    else if (info->period > 0) image = animation_frame(*info, g.frame(), t.posx, t.posy);
    g.draw_picture(t, canvas, image);
}

}  // namespace game
