// The catalogue of grid element kinds: every kind in one row, with the
// values its creation step sets, its placeholder look, the handlers of its
// events and what its creation step makes. Families are told apart by typus
// and colour texts, spelled exactly as the level data and the rules use them
// ("amoba", "rubin", "saphire", ...).
#include "core/catalogue.h"
#include "creatures/creatures.h"
#include "destruction/destruction.h"
#include "mechanisms/mechanisms.h"
#include "physics/physics.h"
#include "player/player.h"
#include "rules/rules.h"


namespace game {

namespace {

using C = engine::Colour;

// The first three numbers of a colour are its red, green and blue parts, as the constants with
// those names show, and the fourth is 255 in every tile of this table. A shade used by several
// rows has a name here, so changing it repaints them all: steel covers o_solid, o_steel_round and
// o_solid_secret, which then differ on screen only by their labels, the secret one by its question
// mark. A shade that belongs to one kind or a small group is mostly written in the row as C{...}.
// Tiles are only looks; the player's rules compare typus and colour texts, never these values.
constexpr C earth{139, 94, 52, 255}, stone{110, 110, 120, 255}, steel{70, 80, 100, 255};
// These shades cross family borders: green serves gem_emerald, o_key_green and o_door_green, red
// serves gem_rubin and the red key and door, blue serves gem_saphire and the blue key and door,
// while cyan is for gem_diamond alone. Retuning one for the gems therefore shifts a key and a door
// with it. A key fits its door through the .colour text, not through the shade: taking o_key_red
// sets player_key_red because its text is "red", and o_door_red is passed because holds_key_for
// reads that same text. Repainting a tile leaves this untouched, but changing the text in one of
// the two rows parts them.
constexpr C green{40, 190, 80, 255}, cyan{120, 220, 255, 255}, red{220, 40, 60, 255}, blue{60, 90, 230, 255};
// All the brick rows share wall, so only the label tells a plain brick from one with something
// inside; what stays behind is named in .leaves. The thick walls form a chain that way:
// o_wall_wall_wall_wall names o_wall_wall_wall, that one o_wall_wall, and that one o_wall, which
// names nothing. The constant amoeba paints o_amoba, o_amoba_drop and o_amoba_bomb, and the blue,
// green and red sorts bring their own shades. Its spelling is free because it is a C++ identifier,
// whereas the text "amoba" in the rows is compared letter by letter and must stay as it is.
constexpr C wall{170, 70, 50, 255}, ice{190, 230, 255, 255}, amoeba{90, 160, 60, 255}, creature{230, 150, 20, 255};
// The shade called machine has no tie to the typus text "machine", though the rows that use it are
// the ones with that typus, the conveyer and those built on it. Gold is shared by the player and
// the coins, so their labels have to keep them apart. Dark belongs to o_empty, the one row without
// a label, and orange to the lit stick. Every row states its own .tile, even where .like points to
// another row, so a new shade for a base row does not reach its variants unless they name the same
// constant.
constexpr C machine{150, 150, 60, 255}, gold{240, 200, 40, 255}, dark{20, 20, 28, 255}, orange{250, 120, 20, 255};

// clang-format off
constexpr CatalogueRow rows[] = {
    // Ground.
    {.name = "o_empty", .values = {.typus = "empty", .collectable = 1, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = dark},
    {.name = "o_dirt", .values = {.typus = "dirt", .collectable = 1, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = earth, .label = "dirt"},
    {.name = "o_dirt_round", .like = "o_dirt", .values = {.roundish = 1}, .tile = earth, .label = "dirt()"},
    {.name = "o_gras", .like = "o_dirt", .values = {}, .tile = C{60, 140, 50, 255}, .label = "gras"},
    // Steel.
    {.name = "o_solid", .values = {.typus = "steel", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = steel, .label = "steel"},
    {.name = "o_steel_round", .like = "o_solid", .values = {.roundish = 1}, .tile = steel, .label = "steel()"},
    {.name = "o_solid_secret", .like = "o_solid", .values = {.collectable = 1}, .tile = steel, .label = "steel?"},
    // Gems.
    {.name = "gem_emerald", .values = {.typus = "gem", .colour = "emerald", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1, .emeraldvalue = 1}, .tile = green, .label = "emer"},
    {.name = "gem_diamond", .like = "gem_emerald", .values = {.colour = "diamond", .emeraldvalue = 3}, .tile = cyan, .label = "diam"},
    {.name = "gem_rubin", .like = "gem_emerald", .values = {.colour = "rubin", .emeraldvalue = 4}, .tile = red, .label = "ruby"},
    {.name = "gem_saphire", .like = "gem_emerald", .values = {.colour = "saphire", .emeraldvalue = 5}, .tile = blue, .label = "saph"},
    // Falling matter.
    {.name = "o_rock", .values = {.typus = "rock", .colour = "rock", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, .tile = stone, .label = "rock"},
    {.name = "o_nut_emerald", .values = {.typus = "nut", .colour = "dont know yet", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, .tile = C{160, 120, 60, 255}, .label = "nut", .does = {.kill = nut_kill}},
    {.name = "o_bomb", .values = {.typus = "bomb", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, .tile = C{60, 60, 60, 255}, .label = "bomb", .does = {.kill = bomb_kill}},
    {.name = "o_amoba_bomb", .values = {.typus = "rock", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1}, .tile = amoeba, .label = "a-bomb", .does = {.kill = amoeba_bomb_kill}},
    // Floaters.
    {.name = "o_balloon", .values = {.typus = "floater", .colour = "balloon", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 1, .pushabley = 1, .knockothers = 1}, .tile = C{250, 80, 160, 255}, .label = "ballon", .does = {.kill = balloon_kill}},
    {.name = "o_floater", .like = "o_balloon", .values = {.colour = "0g", .string_content = "o_empty", .roundish = 0}, .tile = C{200, 160, 220, 255}, .label = "float", .does = {.kill = floater_kill}},
    {.name = "o_floater_rock", .like = "o_floater", .values = {.string_content = "o_rock"}, .tile = C{200, 160, 220, 255}, .label = "fl rock"},
    {.name = "o_floater_lever", .like = "o_floater", .values = {.string_content = "o_lever"}, .tile = C{200, 160, 220, 255}, .label = "fl lever"},
    {.name = "o_floater_replicator", .like = "o_floater", .values = {.string_content = "o_replicator"}, .tile = C{200, 160, 220, 255}, .label = "fl repl"},
    {.name = "o_floater_bomb", .like = "o_floater", .values = {.string_content = "o_bomb"}, .tile = C{200, 160, 220, 255}, .label = "fl bomb"},
    {.name = "o_floater_diamond", .like = "o_floater", .values = {.string_content = "gem_diamond"}, .tile = C{200, 160, 220, 255}, .label = "fl diam"},
    {.name = "o_floater_emerald", .like = "o_floater", .values = {.string_content = "gem_emerald"}, .tile = C{200, 160, 220, 255}, .label = "fl emer"},
    // Ice.
    {.name = "o_ice", .values = {.typus = "ice", .colour = "ice", .string_content = "o_empty", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 999, .pushabley = 999, .knockothers = 1}, .tile = ice, .label = "ice", .does = {.kill = ice_kill}},
    {.name = "o_ice_rock", .like = "o_ice", .values = {.string_content = "o_rock"}, .tile = ice, .label = "ice rock"},
    {.name = "o_ice_bomb", .like = "o_ice", .values = {.string_content = "o_bomb"}, .tile = ice, .label = "ice bomb"},
    {.name = "o_ice_bug", .like = "o_ice", .values = {.string_content = "o_bug_L"}, .tile = ice, .label = "ice bug"},
    {.name = "o_ice_nut", .like = "o_ice", .values = {.string_content = "o_nut_emerald"}, .tile = ice, .label = "ice nut"},
    {.name = "o_ice_amoba", .like = "o_ice", .values = {.string_content = "o_amoba_green"}, .tile = ice, .label = "ice amo"},
    {.name = "o_ice_tunnel4rocks", .like = "o_ice", .values = {.string_content = "o_tunnel4rocks"}, .tile = ice, .label = "ice tun"},
    {.name = "o_ice_balloon", .like = "o_ice", .values = {.string_content = "o_balloon"}, .tile = ice, .label = "ice ball"},
    {.name = "o_ice_ghost", .like = "o_ice", .values = {.string_content = "o_ghost"}, .tile = ice, .label = "ice gho"},
    {.name = "o_ice_mole", .like = "o_ice", .values = {.string_content = "o_mole_L"}, .tile = ice, .label = "ice mole"},
    {.name = "o_eis_rock_with_real_object", .values = {.typus = "container", .colour = "ice", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .pushable = 4, .pushabley = 4, .knockothers = 1}, .tile = ice, .label = "ice+rock", .does = {.removed = held_ice_remove, .end_of_frame = held_ice_carry}, .made = {.content = "o_rock", .copies_as = "o_ice"}},
    // Containers.
    {.name = "o_magic_wall", .values = {.typus = "container", .colour = "magic wall off", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = C{120, 60, 160, 255}, .label = "magic", .does = {.removed = container_remove}},
    {.name = "o_tunnel4rocks", .values = {.typus = "container", .colour = "tunnel4rocks", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = C{90, 90, 90, 255}, .label = "tunnel", .does = {.removed = container_remove}},
    {.name = "o_tunnel4rocks_filled", .like = "o_tunnel4rocks", .values = {}, .tile = C{90, 90, 90, 255}, .label = "tunnel*", .made = {.content = "o_rock"}},
    {.name = "o_growing_container", .values = {.typus = "container", .colour = "growing item", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = C{80, 140, 140, 255}, .label = "grow", .does = {.removed = container_remove}},
    // Creatures.
    {.name = "o_bug_L", .values = {.typus = "enemy", .colour = "bug", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 1, .hateplayer = 1, .movementpattern = 1}, .tile = creature, .label = "bug", .does = {.kill = bug_kill}},
    {.name = "o_bug_R", .like = "o_bug_L", .values = {.movementpattern = 2}, .tile = creature, .label = "bug R"},
    {.name = "o_butterfly_L", .values = {.typus = "enemy", .colour = "bug", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 1, .hateplayer = 1, .movementpattern = 1}, .tile = C{230, 90, 200, 255}, .label = "bfly", .does = {.kill = fiery_kill}},
    {.name = "o_butterfly_R", .like = "o_butterfly_L", .values = {.movementpattern = 2}, .tile = C{230, 90, 200, 255}, .label = "bfly R"},
    {.name = "o_mole_L", .values = {.typus = "enemy", .colour = "mole", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .movementpattern = 40}, .tile = C{120, 80, 60, 255}, .label = "mole", .does = {.kill = bug_kill}},
    {.name = "o_alien", .values = {.typus = "enemy", .colour = "alien", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .dirtydelay = 3, .movementpattern = 10}, .tile = C{120, 230, 60, 255}, .label = "alien", .does = {.kill = fiery_kill}},
    {.name = "o_yum_yum", .values = {.typus = "enemy", .colour = "yamyam", .collectable = 0, .roundish = 1, .living = 1, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0, .dirtydelay = 3, .movementpattern = 20}, .tile = C{200, 40, 40, 255}, .label = "yamyam", .does = {.kill = yamyam_kill}},
    {.name = "o_ghost", .values = {.typus = "enemy", .colour = "ghost", .collectable = 0, .roundish = 0, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .movementpattern = 30}, .tile = C{220, 220, 240, 255}, .label = "ghost", .does = {.kill = ghost_kill}},
    // The player.
    {.name = "o_player", .values = {.typus = "player", .collectable = 0, .roundish = 0, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = gold, .label = "YOU", .does = {.removed = player_removed, .each_frame = player_each_frame}, .released_anywhere = player_released},
    // Amoeba.
    {.name = "o_amoba", .values = {.typus = "amoba", .colour = "amoba", .collectable = 0, .roundish = 0, .living = 1, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .die_when_surrounded = -1}, .tile = amoeba, .label = "amoba", .does = {.kill = amoeba_kill}, .leaves = "o_empty", .grows = "o_amoba_drop"},
    {.name = "o_amoba_blue", .like = "o_amoba", .values = {.colour = "amoba blue", .die_when_surrounded = 50}, .tile = C{60, 120, 220, 255}, .label = "amo B", .leaves = "gem_diamond", .grows = "o_amoba_drop_blue"},
    {.name = "o_amoba_green", .like = "o_amoba", .values = {.colour = "amoba green", .die_when_surrounded = 50}, .tile = C{60, 200, 60, 255}, .label = "amo G", .leaves = "gem_emerald", .grows = "o_amoba_drop_green"},
    {.name = "o_amoba_red", .like = "o_amoba", .values = {.colour = "amoba red", .die_when_surrounded = 50}, .tile = C{220, 60, 60, 255}, .label = "amo R", .leaves = "o_bomb", .grows = "o_amoba_drop_red"},
    {.name = "o_amoba_drop", .like = "o_amoba", .values = {.roundish = 1, .falling = 1, .die_when_surrounded = -1}, .tile = amoeba, .label = "drop", .does = {.kill = drop_kill}},
    {.name = "o_amoba_drop_blue", .like = "o_amoba_drop", .values = {.colour = "amoba blue"}, .tile = C{60, 120, 220, 255}, .label = "drop B"},
    {.name = "o_amoba_drop_green", .like = "o_amoba_drop", .values = {.colour = "amoba green"}, .tile = C{60, 200, 60, 255}, .label = "drop G"},
    {.name = "o_amoba_drop_red", .like = "o_amoba_drop", .values = {.colour = "amoba red"}, .tile = C{220, 60, 60, 255}, .label = "drop R"},
    // Brick walls.
    {.name = "o_wall", .values = {.typus = "wall", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = wall, .label = "wall"},
    {.name = "o_wall_round", .like = "o_wall", .values = {.roundish = 1}, .tile = wall, .label = "wall()"},
    {.name = "o_wall_wall", .like = "o_wall", .values = {}, .tile = wall, .label = "wall2", .does = {.kill = wall_kill}, .leaves = "o_wall"},
    {.name = "o_wall_wall_wall", .like = "o_wall", .values = {}, .tile = wall, .label = "wall3", .does = {.kill = wall_kill}, .leaves = "o_wall_wall"},
    {.name = "o_wall_wall_wall_wall", .like = "o_wall", .values = {}, .tile = wall, .label = "wall4", .does = {.kill = wall_kill}, .leaves = "o_wall_wall_wall"},
    {.name = "o_wall_emerald", .like = "o_wall", .values = {}, .tile = wall, .label = "w emer", .does = {.kill = wall_kill}, .leaves = "gem_emerald"},
    {.name = "o_wall_nut", .like = "o_wall", .values = {}, .tile = wall, .label = "w nut", .does = {.kill = wall_kill}, .leaves = "o_nut_emerald"},
    {.name = "o_wall_diamond", .like = "o_wall", .values = {}, .tile = wall, .label = "w diam", .does = {.kill = wall_kill}, .leaves = "gem_diamond"},
    {.name = "o_wall_rubin", .like = "o_wall", .values = {}, .tile = wall, .label = "w ruby", .does = {.kill = wall_kill}, .leaves = "gem_rubin"},
    {.name = "o_wall_saphire", .like = "o_wall", .values = {}, .tile = wall, .label = "w saph", .does = {.kill = wall_kill}, .leaves = "gem_saphire"},
    {.name = "o_wall_rock", .like = "o_wall", .values = {}, .tile = wall, .label = "w rock", .does = {.kill = wall_kill}, .leaves = "o_rock"},
    {.name = "o_wall_magicwall", .like = "o_wall", .values = {}, .tile = wall, .label = "w magic", .does = {.kill = wall_kill}, .leaves = "o_magic_wall"},
    {.name = "o_wall_tunnel4rocks", .like = "o_wall", .values = {}, .tile = wall, .label = "w tun", .does = {.kill = wall_kill}, .leaves = "o_tunnel4rocks"},
    {.name = "o_wall_bomb", .like = "o_wall", .values = {}, .tile = wall, .label = "w bomb", .does = {.kill = wall_kill}, .leaves = "o_bomb"},
    {.name = "o_wall_amoba", .like = "o_wall", .values = {}, .tile = wall, .label = "w amo", .does = {.kill = wall_kill}, .leaves = "o_amoba_green"},
    {.name = "o_wall_yamyam", .like = "o_wall", .values = {}, .tile = wall, .label = "w yam", .does = {.kill = wall_kill}, .leaves = "o_yum_yum"},
    {.name = "o_wall_dynamite", .like = "o_wall", .values = {}, .tile = wall, .label = "w dyn", .does = {.kill = wall_kill}, .leaves = "o_dynamite_collectable"},
    // Pickups, doors and exits.
    {.name = "o_key_red", .values = {.typus = "key", .colour = "red", .collectable = 1, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = red, .label = "key"},
    {.name = "o_key_green", .like = "o_key_red", .values = {.colour = "green"}, .tile = green, .label = "key"},
    {.name = "o_key_blue", .like = "o_key_red", .values = {.colour = "blue"}, .tile = blue, .label = "key"},
    {.name = "o_key_white", .like = "o_key_red", .values = {.colour = "white"}, .tile = C{240, 240, 240, 255}, .label = "key"},
    {.name = "o_door_red", .values = {.typus = "door", .colour = "red", .collectable = 0, .roundish = 1, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = red, .label = "DOOR"},
    {.name = "o_door_green", .like = "o_door_red", .values = {.colour = "green"}, .tile = green, .label = "DOOR"},
    {.name = "o_door_blue", .like = "o_door_red", .values = {.colour = "blue"}, .tile = blue, .label = "DOOR"},
    {.name = "o_door_white", .like = "o_door_red", .values = {.colour = "white"}, .tile = C{240, 240, 240, 255}, .label = "DOOR"},
    {.name = "o_exit", .values = {.typus = "exit_closed", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .emeraldvalue = 0}, .tile = C{90, 60, 30, 255}, .label = "exit", .does = {.timer = exit_timer}},
    {.name = "o_exit_open", .values = {.typus = "exit", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = C{255, 255, 160, 255}, .label = "EXIT"},
    {.name = "o_dynamite_collectable", .values = {.typus = "dynamite", .colour = "dynamite", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = C{200, 30, 30, 255}, .label = "dyna"},
    {.name = "o_coin_time", .values = {.typus = "coin time", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = gold, .label = "+time"},
    {.name = "o_coin_speed_plus", .values = {.typus = "coin speed +", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = gold, .label = "speed+"},
    {.name = "o_coin_speed_minus", .values = {.typus = "coin speed -", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .emeraldvalue = 0}, .tile = gold, .label = "speed-"},
    {.name = "o_coin", .values = {.typus = "coin", .collectable = 1, .roundish = 1, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .emeraldvalue = 0, .dirtydelay = 1, .falling = 0}, .tile = gold, .label = "coin", .made = {.own_record = true}},
    // Machines and alien wheels.
    {.name = "o_conveyer", .values = {.typus = "machine", .colour = "conveyer", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .machine_state = 0, .distance2lever = 999999}, .tile = machine, .label = "convey", .does = {.timer = machine_timer}},
    {.name = "o_replicator", .like = "o_conveyer", .values = {.colour = "replicator"}, .tile = machine, .label = "replic"},
    {.name = "o_machine_frame", .like = "o_conveyer", .values = {.colour = "machineframe"}, .tile = machine, .label = "frame"},
    {.name = "o_lever", .like = "o_conveyer", .values = {.colour = "lever", .machine_state = 0, .distance2lever = 0}, .tile = machine, .label = "lever"},
    {.name = "o_lever_on_state1", .like = "o_lever", .values = {.machine_state = 1}, .tile = machine, .label = "lever1"},
    {.name = "o_lever_on_state3", .like = "o_lever", .values = {.machine_state = 3}, .tile = machine, .label = "lever3"},
    {.name = "o_alien_wheel", .values = {.typus = "alienwheel", .collectable = 0, .roundish = 0, .living = 0, .burnable = 1, .explosive = 0, .hateamoba = 0, .hateplayer = 0, .alien_wheel_time = 300}, .tile = C{100, 200, 200, 255}, .label = "wheel", .does = {.timer = resting_wheel_timer}},
    {.name = "o_alien_wheel_spinning", .like = "o_alien_wheel", .values = {}, .tile = C{100, 200, 200, 255}, .label = "wheel*", .does = {.timer = spinning_wheel_timer, .each_frame = spinning_wheel_turn}},
    // Lit dynamite and explosions.
    {.name = "o_dynamite_lit", .values = {.typus = "dynamite", .colour = "dynamite lit", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0}, .tile = orange, .label = "LIT", .picture = lit_dynamite_picture, .does = {.kill = dynamite_kill, .timer = dynamite_timer, .made = dynamite_create}, .made = {.timer1 = 1, .kill_after = 2, .kill_after_seconds = true}, .animation_ended = dynamite_animation_end},
    // Stands alone: it has none of the lit stick's timed rules.
    {.name = "o_explosion", .values = {.typus = "dynamite", .colour = "dynamite lit", .collectable = 0, .roundish = 1, .living = 0, .burnable = 1, .explosive = 1, .hateamoba = 0, .hateplayer = 0}, .tile = C{255, 200, 40, 255}, .label = "boom", .does = {.kill = explosion_kill}, .made = {.kill_after = 10}},
    // Markers that unpack into lava and teleporters.
    {.name = "o_solidLava", .values = {.typus = "unpackme", .collectable = 0, .roundish = 0, .living = 0, .burnable = 0, .explosive = 0, .hateamoba = 0, .hateplayer = 0}, .tile = C{230, 80, 0, 255}, .label = "lava", .does = {.timer = unpack_lava}},
    {.name = "o_solidTP", .like = "o_solidLava", .values = {}, .tile = C{160, 60, 230, 255}, .label = "telep", .does = {.timer = unpack_teleporter}},
};
// clang-format on


}  // namespace

// The array has static storage, so the span stays valid for the whole run and callers need no
// copy; its length comes from the array type, so a new row needs no count changed. Rows refer to
// each other by name text, so renaming a kind means changing every .like, .leaves, .grows,
// .content, .copies_as and .string_content that spells it. Each .like names a row further up, at
// times in steps: o_floater_rock gives only its content and points to o_floater, which points to
// o_balloon. The other links may point down the table, as o_amoba does with o_amoba_drop.
std::span<const CatalogueRow> catalogue_rows() { return rows; }

}  // namespace game
