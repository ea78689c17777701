// Puts the physics' rule sections into the cave's table, hooks the physics
// kill handlers, removal steps and the ice block's end-of-frame carrying onto
// their kinds, and adds the pictures and the crush-effect kind that only
// physics uses. Called once when the game is built (rules/install.cpp).
#include "core/cave.h"
#include "physics/physics.h"

namespace game {

namespace {

constexpr int crush_fx_frames = 12;

// The crush effect is a picture that fades out and removes itself.
void crush_fx_create(engine::World& w, engine::Object& o) { w.set_timer(o, 11, crush_fx_frames); }
void crush_fx_timer(engine::World& w, engine::Object& o, int) { w.remove(o); }
void crush_fx_step(engine::World& w, engine::Object& o) {
    o.alpha = static_cast<float>(w.timer_left(o, 11)) / static_cast<float>(crush_fx_frames);
}

}  // namespace

void install_physics(Cave& g) {
    g.rules.horizontal_drift = rule_horizontal_drift;
    g.rules.vertical_drift = rule_vertical_drift;
    g.rules.gravity = rule_gravity;
    g.rules.containers = rule_containers;

    g.kind_for_install("o_nut_emerald").kill = nut_kill;
    g.kind_for_install("o_balloon").kill = balloon_kill;
    // The o_floater_* kinds take o_floater's handler.
    g.kind_for_install("o_floater").kill = floater_kill;
    // The o_ice_* kinds take o_ice's handler.
    g.kind_for_install("o_ice").kill = ice_kill;

    for (const char* name : {"o_magic_wall", "o_tunnel4rocks", "o_tunnel4rocks_filled", "o_growing_container"})
        g.kind_for_install(name).on_remove = container_remove;

    GameKind& held_ice = g.kind_for_install("o_eis_rock_with_real_object");
    held_ice.on_remove = held_ice_remove;
    held_ice.end_step = held_ice_carry;

    GameKind fx;
    fx.name = "o_ice_crush_fx";
    fx.picture = "o_ice_crush_fx";
    fx.create = crush_fx_create;
    fx.timer = crush_fx_timer;
    fx.step = crush_fx_step;
    fx.tile = engine::Colour{220, 245, 255, 200};
    fx.label = "crush";
    g.add_kind(fx);

    g.pictures.add_placeholder("wall_magic", 32, 32, engine::Colour{200, 90, 255, 255}, "MAGIC");
}

}  // namespace game
