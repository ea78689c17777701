// DrawList: recording and replaying canvas calls.
#include "engine/draw_list.h"

namespace engine {

// Turns canvas calls into plain records and plays them back. Each drawing method appends one
// command and puts its values into general-purpose slots, while names and texts go into one shared
// buffer that commands point into by offset. The replay reads the same slots back, so a change to
// what a method stores needs the matching change there. Commands and buffer are emptied together,
// because the offsets mean nothing without the text they were taken from.
void DrawList::clear() {
    commands_.clear();
    text_.clear();
}

// The reference holds only until the next add, which may move the commands. Slots a caller leaves
// alone keep their defaults, so they cannot make two equal calls compare as different.
DrawList::Command& DrawList::add(Op op) {
    Command& c = commands_.emplace_back();
    c.op = op;
    return c;
}

// Offsets stay valid when text_ grows and moves, where pointers would not. Keeping "tile" and then
// "12" in an empty list gives offset 0 with size 4, then offset 4 with size 2.
void DrawList::keep_text(Command& c, std::string_view s) {
    c.text_at = static_cast<std::uint32_t>(text_.size());
    c.text_size = static_cast<std::uint32_t>(s.size());
    text_ += s;
}

void DrawList::begin_frame(int scene_width, int scene_height) {
    Command& c = add(Op::begin_frame);
    c.number = scene_width;
    c.number2 = scene_height;
}

void DrawList::begin_screen_layer() { add(Op::screen_layer); }

void DrawList::end_frame() { add(Op::end_frame); }

void DrawList::begin_bar() { add(Op::begin_bar); }

void DrawList::end_bar() { add(Op::end_bar); }

void DrawList::picture(const PictureDraw& p) {
    Command& c = add(Op::picture);
    keep_text(c, p.name);
    c.number = p.image;
    // The meaning of f depends on the op: here slot 2 is the rotation, in a text it is the scale
    // and in a circle the radius.
    c.f[0] = p.x;
    c.f[1] = p.y;
    c.f[2] = p.rotation;
    c.f[3] = p.xscale;
    c.f[4] = p.yscale;
    c.f[5] = p.alpha;
    c.colour = p.blend;
}

void DrawList::text(const TextDraw& t) {
    Command& c = add(Op::text);
    keep_text(c, t.text);
    c.number = t.font;
    // The alignments are stored as bytes and cast back to their enums in replay.
    c.flag = static_cast<std::uint8_t>(t.halign);
    c.flag2 = static_cast<std::uint8_t>(t.valign);
    c.f[0] = t.x;
    c.f[1] = t.y;
    c.f[2] = t.scale;
    c.colour = t.colour;
}

void DrawList::circle(float cx, float cy, float radius, Colour colour) {
    Command& c = add(Op::circle);
    c.f[0] = cx;
    c.f[1] = cy;
    c.f[2] = radius;
    c.colour = colour;
}

void DrawList::arrow(float x1, float y1, float x2, float y2, float head, Colour colour) {
    Command& c = add(Op::arrow);
    c.f[0] = x1;
    c.f[1] = y1;
    c.f[2] = x2;
    c.f[3] = y2;
    c.f[4] = head;
    c.colour = colour;
}

void DrawList::rect(float x, float y, float w, float h, Colour colour, bool filled) {
    Command& c = add(Op::rect);
    c.f[0] = x;
    c.f[1] = y;
    c.f[2] = w;
    c.f[3] = h;
    c.flag = filled ? 1 : 0;
    c.colour = colour;
}

// The canvas must not be this same list, since recording into it would grow commands_ while the
// loop walks it.
void DrawList::replay(Canvas& canvas) const {
    for (const Command& c : commands_) {
        switch (c.op) {
            case Op::begin_frame: canvas.begin_frame(c.number, c.number2); break;
            case Op::screen_layer: canvas.begin_screen_layer(); break;
            case Op::end_frame: canvas.end_frame(); break;
            case Op::begin_bar: canvas.begin_bar(); break;
            case Op::end_bar: canvas.end_bar(); break;
            case Op::picture: {
                PictureDraw p;
                // The name is a view into text_, good only until the list is next changed; a
                // canvas that needs it for longer has to copy it.
                p.name = text_of(c);
                p.image = c.number;
                p.x = c.f[0];
                p.y = c.f[1];
                p.rotation = c.f[2];
                p.xscale = c.f[3];
                p.yscale = c.f[4];
                p.alpha = c.f[5];
                p.blend = c.colour;
                canvas.picture(p);
                break;
            }
            case Op::text: {
                TextDraw t;
                t.text = text_of(c);
                t.font = c.number;
                t.halign = static_cast<HAlign>(c.flag);
                t.valign = static_cast<VAlign>(c.flag2);
                t.x = c.f[0];
                t.y = c.f[1];
                t.scale = c.f[2];
                t.colour = c.colour;
                canvas.text(t);
                break;
            }
            case Op::circle: canvas.circle(c.f[0], c.f[1], c.f[2], c.colour); break;
            case Op::arrow: canvas.arrow(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.colour); break;
            case Op::rect: canvas.rect(c.f[0], c.f[1], c.f[2], c.f[3], c.colour, c.flag != 0); break;
        }
    }
}

}  // namespace engine
