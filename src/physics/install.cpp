// Puts the physics' rule sections into the cave's table and adds the
// pictures and the crush-effect kind that only physics uses; the handlers of
// the physics' kinds are named in their catalogue rows. Called once when the
// game is built (rules/install.cpp).
#include "core/cave.h"
#include "core/rule_pictures.h"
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

constexpr SceneKindRow physics_kinds[] = {
    {.kind = {.name = "o_ice_crush_fx", .picture = "o_ice_crush_fx", .create = crush_fx_create, .step = crush_fx_step,
              .timer = crush_fx_timer},
     .tile = {220, 245, 255, 200}, .label = "crush"},
};

}  // namespace

void install_physics(Cave& g) {
    g.rules.horizontal_drift = rule_horizontal_drift;
    g.rules.vertical_drift = rule_vertical_drift;
    g.rules.gravity = rule_gravity;
    g.rules.containers = rule_containers;
    g.rules.rests_by_traits = true;
    g.add_scene_kinds(physics_kinds);
    g.pictures.add_placeholder(std::string(magic_wall_running_picture), 32, 32, engine::Colour{200, 90, 255, 255}, "MAGIC");
}

}  // namespace game
