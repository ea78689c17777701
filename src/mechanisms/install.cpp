// Hooks the machines, alien wheels, lava and teleporters onto the game: the
// lever's switch on the machine kinds, the wheels' start, stop and turning,
// the placeholders' unpacking, and the two overlay kinds with their pictures.
// Called once when the game is built (rules/install.cpp), with the machines'
// rule section.
#include "core/cave.h"
#include "mechanisms/mechanisms.h"

namespace game {

namespace {

// Overlays are built on the element record (a cell, an owner, a content) but
// are no grid elements: the fill leaves them out and they are made as scene
// objects, which carry the teleporter's own fields.
GameKind overlay_kind(Cave& g, std::string_view name, engine::Colour tile, std::string_view label) {
    GameKind k;
    k.name = name;
    k.parent = g.k_levelobject;
    k.picture = name;
    k.tile = tile;
    k.label = label;
    k.on_create = overlay_create;
    return k;
}

}  // namespace

void install_mechanisms(Cave& g) {
    g.rules.machines = rule_machines;
    // The other machine kinds take the conveyor's handler (catalogue order).
    g.kind_for_install("o_conveyer").on_timer = machine_timer;

    g.kind_for_install("o_alien_wheel").on_timer = resting_wheel_timer;
    GameKind& spinning = g.kind_for_install("o_alien_wheel_spinning");
    spinning.on_timer = spinning_wheel_timer;
    spinning.step = spinning_wheel_step;

    g.kind_for_install("o_solidLava").on_timer = unpack_lava;
    g.kind_for_install("o_solidTP").on_timer = unpack_teleporter;

    GameKind lava = overlay_kind(g, "o_lava", engine::Colour{255, 120, 10, 255}, "LAVA");
    lava.on_timer = lava_timer;
    lava.draw = lava_draw;
    g.k_lava = &g.add_kind(lava);
    GameKind tp = overlay_kind(g, "o_TP", engine::Colour{170, 90, 255, 255}, "TP");
    tp.on_timer = teleporter_timer;
    tp.draw = teleporter_draw;
    g.k_teleporter = &g.add_kind(tp);
}

}  // namespace game
