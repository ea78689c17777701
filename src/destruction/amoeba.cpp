// Amoeba growth and death. Every resting amoeba cell keeps an enclosure
// counter, fading as its colony loses touch with open ground and dying into
// its remains at 0, and every few ticks tries to grow into one random
// neighbour by putting a drop of its colour there. Drops fall like gems
// (physics/gravity.cpp) and become amoeba where they land.
//
// rule_amoeba is called by the cell visit (core/tick.cpp) for an amoeba or a
// drop that has not acted in this tick; the kill handlers are named in the
// kinds' catalogue rows.
#include <string_view>

#include "core/cave.h"
#include "core/tick.h"
#include "destruction/amoeba.h"
#include "destruction/destruction.h"

namespace game {

namespace {

// The counter of a cell touching open ground, and of a fresh coloured amoeba.
constexpr std::int16_t full_counter = 50;

// Each amoeba colour's kind (whose catalogue row names the drop it grows
// with and the remains it fades to) and the hue it fades in. A hue below 0
// means the colour never fades.
struct Strain {
    std::string_view colour;
    const GameKind* Cave::*amoeba;
    int hue;  // on the 0..255 scale
};

constexpr Strain strains[] = {
    {"amoba", &Cave::k_amoeba, -1},
    {"amoba blue", &Cave::k_amoeba_blue, 150},
    {"amoba green", &Cave::k_amoeba_green, 85},
    {"amoba red", &Cave::k_amoeba_red, 0},
};

// The strain of a colour; plain amoeba for any colour outside the table.
const Strain& strain_of_colour(std::string_view colour) {
    for (const Strain& s : strains)
        if (s.colour == colour) return s;
    return strains[0];
}

}  // namespace

const GameKind& amoeba_of_colour(const Cave& g, std::string_view colour) {
    return *(g.*strain_of_colour(colour).amoeba);
}

namespace {

bool open_ground(const Thing* t) { return t && (t->typus == "empty" || t->typus == "dirt"); }

// The colour of hue h, full saturation and value v (all 0..255), as the
// engine's conversion gives it, in whole numbers: each channel is v, 0, or v
// scaled by the distance of h into its sixth of the circle.
engine::Colour faded(int h, int v) {
    const int sector = h * 6 / 255, f = h * 6 % 255;
    const auto part = [v](int k) { return static_cast<std::uint8_t>((2 * v * k + 255) / 510); };
    const auto full = static_cast<std::uint8_t>(v);
    const std::uint8_t up = part(f), down = part(255 - f);
    switch (sector % 6) {
    case 0: return {full, up, 0, 255};
    case 1: return {down, full, 0, 255};
    case 2: return {0, full, up, 255};
    case 3: return {0, down, full, 255};
    case 4: return {up, 0, full, 255};
    default: return {full, 0, down, 255};
    }
}

// Step 1: the enclosure counter. An open neighbour refills it; otherwise it
// takes one less than the first larger counter of its own colour around it,
// or sinks by one, and the amoeba darkens with it.
void enclosure(Visit& v, Thing& a) {
    if (a.die_when_surrounded <= 0) return;
    if (open_ground(v.o_r) || open_ground(v.o_l) || open_ground(v.o_o) || open_ground(v.o_u)) {
        if (a.die_when_surrounded != full_counter) a.die_when_surrounded = full_counter;  // most often it is
        return;
    }
    std::int16_t counter = static_cast<std::int16_t>(a.die_when_surrounded - 1);
    for (const Thing* n : {v.o_l.get(), v.o_r.get(), v.o_o.get(), v.o_u.get()}) {
        if (n && n->typus == "amoba" && n->die_when_surrounded > a.die_when_surrounded && n->colour == a.colour) {
            counter = static_cast<std::int16_t>(n->die_when_surrounded - 1);
            break;
        }
    }
    a.die_when_surrounded = counter;
    if (const int hue = strain_of_colour(a.colour).hue; hue >= 0)
        a.blend = faded(hue, counter * 51 / 10);
}

// Step 3: the countdown to the next growth attempt, and the attempt.
void growth(Visit& v, Thing& a) {
    Cave& g = v.g;
    if (--a.grow >= 1) return;
    a.grow = static_cast<std::int32_t>(g.const_amoba_grow_speed);
    static constexpr int step_x[] = {1, -1, 0, 0}, step_y[] = {0, 0, -1, 1};  // right, left, up, down
    const auto way = static_cast<std::size_t>(g.random.between(0, 3));
    const std::int64_t c = v.c + step_x[way], r = v.r + step_y[way];
    Thing* target = g.cell(c, r);
    if (!target) return;
    if (target->typus == "amoba" && target->colour != a.colour) g.remove(*target);
    else if (open_ground(target)) g.set_kill_timer(*target, 1);
    else return;
    g.level_at_x_y_replace_with(c, r, *amoeba_of_colour(g, a.colour).grows, a.owner);
    if (Thing* drop = g.cell(c, r)) drop->die_when_surrounded = a.die_when_surrounded;
    // However many cells grow in a tick, the growth bubbles once.
    if (!v.amoeba_heard) {
        v.amoeba_heard = true;
        g.play_sound(Sound::amoba_grow);
    }
}

// An amoeba whose counter has run out leaves the remains of its kind. When
// something else killed it in the same moment (a blast, a mole), whatever
// that put into the cell gives way, so that no element is left behind
// outside the grid.
}  // namespace

void amoeba_kill(Cave& g, Thing& a) {
    if (const GameKind* remains = game_kind(*a.kind).leaves; remains && a.die_when_surrounded == 0) {
        if (Thing* here = g.cell(a.posx, a.posy); here && here != &a) g.set_kill_timer(*here, 1);
        g.level_at_x_y_replace_with(a.posx, a.posy, *remains, a.owner);
    }
    g.remove(a);
}

// A drop leaves nothing, whatever its counter.
void drop_kill(Cave& g, Thing& drop) { g.remove(drop); }

void rule_amoeba(Visit& v) {
    Thing& a = *v.e;
    enclosure(v, a);
    if (a.die_when_surrounded == 0) v.g.set_kill_timer(a, 1);
    growth(v, a);
}

}  // namespace game
