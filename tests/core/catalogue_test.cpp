// The element catalogue and the element-name table.
#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "session/game.h"

namespace {

// Reads the prototype records directly from a new game; no scene is started and no element made,
// so only catalogue values are seen here, without the effects of creation.
TEST(Catalogue, KindsCarryTheirValuesAndInheritWhatTheyDoNotSet) {
    game::Game g;
    struct Case {
        const char* kind;
        std::string_view typus, colour;
        // Rows are filled by position, so this order must match theirs. For gem_rubin, 1, 1, 0, 1,
        // 0, 1, 4 reads as collectable, roundish, not living, burnable, not explosive, pushable,
        // worth 4.
        int collectable, roundish, living, burnable, explosive, pushable, emeraldvalue;
    };
    const Case cases[] = {
        {"o_empty", "empty", "nil", 1, 0, 0, 1, 0, 0, 0},
        {"o_dirt_round", "dirt", "nil", 1, 1, 0, 1, 0, 0, 0},
        {"o_solid_secret", "steel", "nil", 1, 0, 0, 0, 0, 0, 0},
        {"gem_rubin", "gem", "rubin", 1, 1, 0, 1, 0, 1, 4},
        {"gem_saphire", "gem", "saphire", 1, 1, 0, 1, 0, 1, 5},
        {"o_amoba_bomb", "rock", "nil", 0, 1, 0, 1, 1, 1, 0},
        {"o_bug_R", "enemy", "bug", 0, 1, 1, 1, 0, 0, 0},
        {"o_ice_mole", "ice", "ice", 0, 0, 0, 1, 1, 999, 0},
        {"o_amoba_drop_red", "amoba", "amoba red", 0, 1, 1, 1, 0, 0, 0},
        {"o_player", "player", "nil", 0, 0, 1, 1, 0, 0, 0},
        {"o_wall_saphire", "wall", "nil", 0, 0, 0, 1, 0, 0, 0},
        {"o_exit_open", "exit", "nil", 1, 1, 0, 1, 0, 0, 0},
        {"o_lever_on_state3", "machine", "lever", 0, 0, 0, 0, 0, 0, 0},
        {"o_explosion", "dynamite", "dynamite lit", 0, 1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const game::Record& r = g.kind_ref(c.kind).prototype;
        // The record's typus has to go through the game to become a name, while colour compares
        // directly as text.
        EXPECT_EQ(g.family_name(r.typus), c.typus) << c.kind;
        EXPECT_EQ(r.colour, c.colour) << c.kind;
        EXPECT_EQ(r.collectable, c.collectable) << c.kind;
        EXPECT_EQ(r.roundish, c.roundish) << c.kind;
        EXPECT_EQ(r.living, c.living) << c.kind;
        EXPECT_EQ(r.burnable, c.burnable) << c.kind;
        EXPECT_EQ(r.explosive, c.explosive) << c.kind;
        // Not a plain yes or no: o_ice_mole expects 999 here, so the number itself is compared.
        EXPECT_EQ(r.pushable, c.pushable) << c.kind;
        EXPECT_EQ(r.emeraldvalue, c.emeraldvalue) << c.kind;
    }
    // From here on come fields that too few kinds use to earn a column in the table.
    // string_content holds the name of another kind as text.
    EXPECT_EQ(g.kind_ref("o_ice_mole").prototype.string_content, "o_mole_L");
    EXPECT_EQ(g.kind_ref("o_floater_diamond").prototype.string_content, "gem_diamond");
    EXPECT_EQ(g.kind_ref("o_floater_diamond").prototype.colour, "0g");
    EXPECT_EQ(g.kind_ref("o_alien").prototype.dirtydelay, 3);
    EXPECT_EQ(g.kind_ref("o_bug_R").prototype.hateplayer, 1);
    EXPECT_EQ(g.kind_ref("o_conveyer").prototype.distance2lever, 999999);
    EXPECT_EQ(g.kind_ref("o_amoba_blue").prototype.die_when_surrounded, 50);
    EXPECT_EQ(g.kind_ref("o_amoba_drop").prototype.falling, 1);
}

// Elements are made in a running scene, so an empty one is added and started first. Each reference
// is read before the next element is made, so no check relies on an older one staying valid.
TEST(Catalogue, CreationStepsSetWhatValuesCannot) {
    game::Game g;
    engine::SceneDef scene;
    scene.name = "s";
    g.scenes.push_back(scene);
    g.start(0);
    // Has to be set before the amoeba is made: both of its fields must pick up 17 from the game at
    // creation, which no fixed prototype value could give.
    g.const_amoba_grow_speed = 17;
    game::Thing& amoeba = g.make_element(g.kind_ref("o_amoba_green"), 0, 0);
    EXPECT_EQ(amoeba.amoba_grow_speed, 17);
    EXPECT_EQ(amoeba.grow, 17);
    game::Thing& wall = g.make_element(g.kind_ref("o_magic_wall"), 0, 0);
    // Addresses are compared, not values: a new magic wall refers to itself as content and as next
    // item.
    EXPECT_EQ(g.content_of(wall), &wall);
    EXPECT_EQ(g.next_item_of(wall), &wall);
    EXPECT_EQ(wall.my_type, &g.kind_ref("o_magic_wall"));
    game::Thing& lit = g.make_element(g.kind_ref("o_dynamite_lit"), 0, 0);
    EXPECT_EQ(g.timer_left(lit, 1), 1);
    // This timer scales with the frame rate, two seconds' worth of frames, while the explosion's
    // timer below is a fixed 10.
    EXPECT_EQ(g.timer_left(lit, 11), 2 * g.frame_rate());
    game::Thing& boom = g.make_element(g.kind_ref("o_explosion"), 0, 0);
    EXPECT_EQ(g.timer_left(boom, 11), 10);
    EXPECT_EQ(g.timer_left(boom, 1), 0);
    game::Thing& coin = g.make_element(g.kind_ref("o_coin"), 0, 0);
    EXPECT_EQ(coin.posx, 0);
    EXPECT_TRUE(coin.owner.is_null());
}

TEST(ElementNames, AcceptExactlyTheTableAndGiveEmptyForAnythingElse) {
    game::Game g;
    // Pins the table's size, since the loop below only checks names that are present and would not
    // notice a lost one.
    EXPECT_EQ(game::element_name_table().size(), 80u);
    for (std::string_view name : game::element_name_table())
        EXPECT_EQ(g.objectname2object(name).name, name);
    // Being a kind is not enough: o_coin can be made, as the test above does, yet is refused here.
    // Case and a trailing space count too, and the empty name gets the same fallback.
    for (std::string_view other : {"o_yum_yum", "o_coin", "o_amoba_red", "o_ice_rock", "o_wall_round", "o_lava", "o_TP",
                                   "", "O_ROCK", "o_rock "})
        EXPECT_EQ(g.objectname2object(other).name, "o_empty") << other;
}

}  // namespace
