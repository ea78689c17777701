// What the pickups give the player when taken (gem points, coins, dynamite,
// keys), and the closed exit that opens once the gem target is met. The
// kinds' values are rows of the catalogue; doors have no behaviour of their
// own (the player's door rule passes them).
#include "core/cave.h"
#include "player/player.h"

namespace game {

void take_gem_points(Cave& g, const Thing& taken) {
    g.emeraldscore -= taken.emeraldvalue;
    if (g.emeraldscore < 0) g.emeraldscore = 0;
    g.emeraldscore_hard -= taken.emeraldvalue;
    if (g.emeraldscore_hard < 0) g.emeraldscore_hard = 0;
}

void collect_effect(Cave& g, Typus typus, std::string_view colour) {
    if (typus == "dynamite") {
        ++g.player_dynamite;
    } else if (typus == "coin time") {
        // A level without a time limit, or whose time is up, gains nothing.
        if (g.level_time > 0) g.level_time += 5;
    } else if (typus == "coin speed +" || typus == "coin speed -") {
        // The bounds of the speed keys: never below one frame a second, no
        // upper bound. The count stops there too, so that the next plus
        // coin speeds the level up again at once.
        const std::int64_t step = g.const_default_room_speed / 4;
        g.const_room_speed += typus == "coin speed +" ? step : -step;
        if (g.const_room_speed < 1) g.const_room_speed = 1;
        g.set_frame_rate(static_cast<int>(g.const_room_speed));
    } else if (typus == "key") {
        if (colour == "red") g.player_key_red = 1;
        else if (colour == "green") g.player_key_green = 1;
        else if (colour == "blue") g.player_key_blue = 1;
        else ++g.player_keys;
    }
}

std::optional<Sound> taking_sound(Typus typus, std::string_view colour) {
    if (typus == "gem") {
        if (colour == "diamond") return Sound::gem_diamond;
        if (colour == "rubin") return Sound::gem_rubin;
        if (colour == "saphire") return Sound::gem_saphire;
        return Sound::gem_emerald;
    }
    if (typus == "dirt" || typus == "steel") return Sound::dig;
    if (typus == "key") return Sound::key;
    if (typus == "dynamite") return Sound::pickup;
    if (typus == "coin" || typus == "coin time" || typus == "coin speed +" || typus == "coin speed -") return Sound::coin;
    if (typus == "exit") return Sound::exit_reached;
    return std::nullopt;
}

// Timer 1 of a closed exit is set by the tick's visit once the gem target is
// met; one frame later the exit stands open in place, keeping its cell and
// every other value.
void exit_timer(Cave& g, Thing& t, int timer) {
    if (timer != 1 || t.typus != "exit_closed") return;
    g.turn_into(t, *g.k_exit_open);
    t.collectable = 1;
    t.typus = "exit";
    g.play_sound(Sound::exit_open);
}

}  // namespace game
