// The catalogue of grid element kinds with the values their creation steps
// set. Families are told apart by typus and colour texts, spelled exactly as
// the level data and the rules use them ("amoba", "rubin", "saphire", ...).
#include "core/catalogue.h"
#include "rules/rules.h"


namespace game {

namespace {

using C = engine::Colour;

constexpr C earth{139, 94, 52, 255}, stone{110, 110, 120, 255}, steel{70, 80, 100, 255};
constexpr C green{40, 190, 80, 255}, cyan{120, 220, 255, 255}, red{220, 40, 60, 255}, blue{60, 90, 230, 255};
constexpr C wall{170, 70, 50, 255}, ice{190, 230, 255, 255}, amoeba{90, 160, 60, 255}, creature{230, 150, 20, 255};
constexpr C machine{150, 150, 60, 255}, gold{240, 200, 40, 255}, dark{20, 20, 28, 255}, orange{250, 120, 20, 255};

// clang-format off
constexpr CatalogueRow rows[] = {
    // Ground.
    {"o_empty", "", {.typus = "empty", .collectable = 1, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, dark, ""},
    {"o_dirt", "", {.typus = "dirt", .collectable = 1, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, earth, "dirt"},
    {"o_dirt_round", "o_dirt", {.roundish = 1}, earth, "dirt()"},
    {"o_gras", "o_dirt", {}, C{60, 140, 50, 255}, "gras"},
    // Steel.
    {"o_solid", "", {.typus = "steel", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, steel, "steel"},
    {"o_steel_round", "o_solid", {.roundish = 1}, steel, "steel()"},
    {"o_solid_secret", "o_solid", {.collectable = 1}, steel, "steel?"},
    // Gems.
    {"gem_emerald", "", {.typus = "gem", .colour = "emerald", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1, .emeraldvalue = 1}, green, "emer"},
    {"gem_diamond", "gem_emerald", {.colour = "diamond", .emeraldvalue = 3}, cyan, "diam"},
    {"gem_rubin", "gem_emerald", {.colour = "rubin", .emeraldvalue = 4}, red, "ruby"},
    {"gem_saphire", "gem_emerald", {.colour = "saphire", .emeraldvalue = 5}, blue, "saph"},
    // Falling matter.
    {"o_rock", "", {.typus = "rock", .colour = "rock", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, stone, "rock"},
    {"o_nut_emerald", "", {.typus = "nut", .colour = "dont know yet", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, C{160, 120, 60, 255}, "nut"},
    {"o_bomb", "", {.typus = "bomb", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, C{60, 60, 60, 255}, "bomb"},
    {"o_amoba_bomb", "", {.typus = "rock", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, amoeba, "a-bomb"},
    // Floaters.
    {"o_balloon", "", {.typus = "floater", .colour = "balloon", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1, .knockothers = 1}, C{250, 80, 160, 255}, "ballon"},
    {"o_floater", "o_balloon", {.colour = "0g", .string_content = "o_empty", .roundish = 0}, C{200, 160, 220, 255}, "float"},
    {"o_floater_rock", "o_floater", {.string_content = "o_rock"}, C{200, 160, 220, 255}, "fl rock"},
    {"o_floater_lever", "o_floater", {.string_content = "o_lever"}, C{200, 160, 220, 255}, "fl lever"},
    {"o_floater_replicator", "o_floater", {.string_content = "o_replicator"}, C{200, 160, 220, 255}, "fl repl"},
    {"o_floater_bomb", "o_floater", {.string_content = "o_bomb"}, C{200, 160, 220, 255}, "fl bomb"},
    {"o_floater_diamond", "o_floater", {.string_content = "gem_diamond"}, C{200, 160, 220, 255}, "fl diam"},
    {"o_floater_emerald", "o_floater", {.string_content = "gem_emerald"}, C{200, 160, 220, 255}, "fl emer"},
    // Ice.
    {"o_ice", "", {.typus = "ice", .colour = "ice", .string_content = "o_empty", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 999, .pushabley = 999, .knockothers = 1}, ice, "ice"},
    {"o_ice_rock", "o_ice", {.string_content = "o_rock"}, ice, "ice rock"},
    {"o_ice_bomb", "o_ice", {.string_content = "o_bomb"}, ice, "ice bomb"},
    {"o_ice_bug", "o_ice", {.string_content = "o_bug_L"}, ice, "ice bug"},
    {"o_ice_nut", "o_ice", {.string_content = "o_nut_emerald"}, ice, "ice nut"},
    {"o_ice_amoba", "o_ice", {.string_content = "o_amoba_green"}, ice, "ice amo"},
    {"o_ice_tunnel4rocks", "o_ice", {.string_content = "o_tunnel4rocks"}, ice, "ice tun"},
    {"o_ice_balloon", "o_ice", {.string_content = "o_balloon"}, ice, "ice ball"},
    {"o_ice_ghost", "o_ice", {.string_content = "o_ghost"}, ice, "ice gho"},
    {"o_ice_mole", "o_ice", {.string_content = "o_mole_L"}, ice, "ice mole"},
    {"o_eis_rock_with_real_object", "", {.typus = "container", .colour = "ice", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 4, .pushabley = 4, .knockothers = 1}, ice, "ice+rock"},
    // Containers.
    {"o_magic_wall", "", {.typus = "container", .colour = "magic wall off", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, C{120, 60, 160, 255}, "magic"},
    {"o_tunnel4rocks", "", {.typus = "container", .colour = "tunnel4rocks", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, C{90, 90, 90, 255}, "tunnel"},
    {"o_tunnel4rocks_filled", "o_tunnel4rocks", {}, C{90, 90, 90, 255}, "tunnel*"},
    {"o_growing_container", "", {.typus = "container", .colour = "growing item", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, C{80, 140, 140, 255}, "grow"},
    // Creatures.
    {"o_bug_L", "", {.typus = "enemy", .colour = "bug", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 1, .hateplayer = 1, .movementpattern = 1}, creature, "bug"},
    {"o_bug_R", "o_bug_L", {.movementpattern = 2}, creature, "bug R"},
    {"o_butterfly_L", "", {.typus = "enemy", .colour = "bug", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 1, .hateplayer = 1, .movementpattern = 1}, C{230, 90, 200, 255}, "bfly"},
    {"o_butterfly_R", "o_butterfly_L", {.movementpattern = 2}, C{230, 90, 200, 255}, "bfly R"},
    {"o_mole_L", "", {.typus = "enemy", .colour = "mole", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .movementpattern = 40}, C{120, 80, 60, 255}, "mole"},
    {"o_alien", "", {.typus = "enemy", .colour = "alien", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .dirtydelay = 3, .movementpattern = 10}, C{120, 230, 60, 255}, "alien"},
    {"o_yum_yum", "", {.typus = "enemy", .colour = "yamyam", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .dirtydelay = 3, .movementpattern = 20}, C{200, 40, 40, 255}, "yamyam"},
    {"o_ghost", "", {.typus = "enemy", .colour = "ghost", .collectable = 0, .roundish = 0, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .movementpattern = 30}, C{220, 220, 240, 255}, "ghost"},
    // The player.
    {"o_player", "", {.typus = "player", .collectable = 0, .roundish = 0, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, gold, "YOU"},
    // Amoeba.
    {"o_amoba", "", {.typus = "amoba", .colour = "amoba", .collectable = 0, .roundish = 0, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .die_when_surrounded = -1}, amoeba, "amoba"},
    {"o_amoba_blue", "o_amoba", {.colour = "amoba blue", .die_when_surrounded = 50}, C{60, 120, 220, 255}, "amo B"},
    {"o_amoba_green", "o_amoba", {.colour = "amoba green", .die_when_surrounded = 50}, C{60, 200, 60, 255}, "amo G"},
    {"o_amoba_red", "o_amoba", {.colour = "amoba red", .die_when_surrounded = 50}, C{220, 60, 60, 255}, "amo R"},
    {"o_amoba_drop", "o_amoba", {.roundish = 1, .falling = 1, .die_when_surrounded = -1}, amoeba, "drop"},
    {"o_amoba_drop_blue", "o_amoba_drop", {.colour = "amoba blue"}, C{60, 120, 220, 255}, "drop B"},
    {"o_amoba_drop_green", "o_amoba_drop", {.colour = "amoba green"}, C{60, 200, 60, 255}, "drop G"},
    {"o_amoba_drop_red", "o_amoba_drop", {.colour = "amoba red"}, C{220, 60, 60, 255}, "drop R"},
    // Brick walls.
    {"o_wall", "", {.typus = "wall", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, wall, "wall"},
    {"o_wall_round", "o_wall", {.roundish = 1}, wall, "wall()"},
    {"o_wall_wall", "o_wall", {}, wall, "wall2"},
    {"o_wall_wall_wall", "o_wall", {}, wall, "wall3"},
    {"o_wall_wall_wall_wall", "o_wall", {}, wall, "wall4"},
    {"o_wall_emerald", "o_wall", {}, wall, "w emer"},
    {"o_wall_nut", "o_wall", {}, wall, "w nut"},
    {"o_wall_diamond", "o_wall", {}, wall, "w diam"},
    {"o_wall_rubin", "o_wall", {}, wall, "w ruby"},
    {"o_wall_saphire", "o_wall", {}, wall, "w saph"},
    {"o_wall_rock", "o_wall", {}, wall, "w rock"},
    {"o_wall_magicwall", "o_wall", {}, wall, "w magic"},
    {"o_wall_tunnel4rocks", "o_wall", {}, wall, "w tun"},
    {"o_wall_bomb", "o_wall", {}, wall, "w bomb"},
    {"o_wall_amoba", "o_wall", {}, wall, "w amo"},
    {"o_wall_yamyam", "o_wall", {}, wall, "w yam"},
    {"o_wall_dynamite", "o_wall", {}, wall, "w dyn"},
    // Pickups, doors and exits.
    {"o_key_red", "", {.typus = "key", .colour = "red", .collectable = 1, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, red, "key"},
    {"o_key_green", "o_key_red", {.colour = "green"}, green, "key"},
    {"o_key_blue", "o_key_red", {.colour = "blue"}, blue, "key"},
    {"o_key_white", "o_key_red", {.colour = "white"}, C{240, 240, 240, 255}, "key"},
    {"o_door_red", "", {.typus = "door", .colour = "red", .collectable = 0, .roundish = 1, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, red, "DOOR"},
    {"o_door_green", "o_door_red", {.colour = "green"}, green, "DOOR"},
    {"o_door_blue", "o_door_red", {.colour = "blue"}, blue, "DOOR"},
    {"o_door_white", "o_door_red", {.colour = "white"}, C{240, 240, 240, 255}, "DOOR"},
    {"o_exit", "", {.typus = "exit_closed", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .emeraldvalue = 0}, C{90, 60, 30, 255}, "exit"},
    {"o_exit_open", "", {.typus = "exit", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, C{255, 255, 160, 255}, "EXIT"},
    {"o_dynamite_collectable", "", {.typus = "dynamite", .colour = "dynamite", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, C{200, 30, 30, 255}, "dyna"},
    {"o_coin_time", "", {.typus = "coin time", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, gold, "+time"},
    {"o_coin_speed_plus", "", {.typus = "coin speed +", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, gold, "speed+"},
    {"o_coin_speed_minus", "", {.typus = "coin speed -", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .emeraldvalue = 0}, gold, "speed-"},
    {"o_coin", "", {.typus = "coin", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .emeraldvalue = 0, .dirtydelay = 1, .falling = 0}, gold, "coin"},
    // Machines and alien wheels.
    {"o_conveyer", "", {.typus = "machine", .colour = "conveyer", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .machine_state = 0, .distance2lever = 999999}, machine, "convey"},
    {"o_replicator", "o_conveyer", {.colour = "replicator"}, machine, "replic"},
    {"o_machine_frame", "o_conveyer", {.colour = "machineframe"}, machine, "frame"},
    {"o_lever", "o_conveyer", {.colour = "lever", .machine_state = 0, .distance2lever = 0}, machine, "lever"},
    {"o_lever_on_state1", "o_lever", {.machine_state = 1}, machine, "lever1"},
    {"o_lever_on_state3", "o_lever", {.machine_state = 3}, machine, "lever3"},
    {"o_alien_wheel", "", {.typus = "alienwheel", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .alien_wheel_time = 300}, C{100, 200, 200, 255}, "wheel"},
    {"o_alien_wheel_spinning", "o_alien_wheel", {}, C{100, 200, 200, 255}, "wheel*"},
    // Lit dynamite and explosions.
    {"o_dynamite_lit", "", {.typus = "dynamite", .colour = "dynamite lit", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0}, orange, "LIT"},
    // Stands alone: it has none of the lit stick's timed rules.
    {"o_explosion", "", {.typus = "dynamite", .colour = "dynamite lit", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0}, C{255, 200, 40, 255}, "boom"},
    // Markers that unpack into lava and teleporters.
    {"o_solidLava", "", {.typus = "unpackme", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, C{230, 80, 0, 255}, "lava"},
    {"o_solidTP", "o_solidLava", {}, C{160, 60, 230, 255}, "telep"},
};
// clang-format on


}  // namespace

std::span<const CatalogueRow> catalogue_rows() { return rows; }

}  // namespace game
