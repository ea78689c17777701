// Puts the machines' rule section into the cave's table and adds the two
// overlay kinds, lava and teleporters, that the placeholders unpack into.
// The handlers of the machines, the alien wheels and the placeholders are
// named in their catalogue rows. Called once when the game is built
// (rules/install.cpp).
#include "core/cave.h"
#include "mechanisms/mechanisms.h"

namespace game {

namespace {

// Overlays are built on the element record (a cell, an owner, a content) but
// are no grid elements: the fill leaves them out and they are made as scene
// objects, which carry the teleporter's own fields.
constexpr SceneKindRow overlay_kinds[] = {
    {.kind = {.name = "o_lava", .picture = "o_lava", .draw = lava_draw}, .parent = "o_levelobject",
     .tile = {255, 120, 10, 255}, .label = "LAVA", .does = {.timer = lava_timer, .made = overlay_create}},
    {.kind = {.name = "o_TP", .picture = "o_TP", .draw = teleporter_draw}, .parent = "o_levelobject",
     .tile = {170, 90, 255, 255}, .label = "TP", .does = {.timer = teleporter_timer, .made = overlay_create}},
};

}  // namespace

void install_mechanisms(Cave& g) {
    g.rules.machines = rule_machines;
    g.add_scene_kinds(overlay_kinds);
}

}  // namespace game
