// The globals and the element record are each written once, as a list
// (globals.h, element.h), and the dump, the state hash, the level
// fingerprint and scene settings go over tables made from those lists. Each
// entry of each list is changed in turn here: the dump must show the new
// value and both hashes must change, so a writer that leaves a field out
// fails.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "core/dump.h"
#include "core/fields.h"
#include "core/level_hash.h"
#include "core/state_hash.h"
#include "support/fixture.h"

namespace {

// An element of every group of kind-specific fields: a player, a bug, an
// amoeba, a conveyor, an alien wheel and a magic wall.
const char* cave =
    "scene cave\nsize 8 4\nmap\n"
    "########\n"
    "#P<a=UM#\n"
    "#......#\n"
    "########\n"
    "end\n";

const nlohmann::json* cell_record(const nlohmann::json& dump, int col, int row) {
    for (const nlohmann::json& cell : dump["cells"])
        if (cell["col"] == col && cell["row"] == row) return &cell;
    return nullptr;
}

TEST(FieldLists, EveryGlobalIsDumpedHashedAndSettable) {
    fixture::Scene s(cave);
    s.ticks(1);
    game::Game& g = s.game();
    auto check = [&](std::string_view name, std::int64_t game::Globals::*member) {
        SCOPED_TRACE(std::string(name));
        const std::uint64_t hash = game::state_hash(g), level_hash = game::level_state_hash(g);
        const std::int64_t changed = g.*member + 3;
        g.*member = changed;
        EXPECT_EQ(game::dump_state(g)["globals"][std::string(name)], changed);
        EXPECT_NE(game::state_hash(g), hash);
        EXPECT_NE(game::level_state_hash(g), level_hash);
        EXPECT_EQ(game::check_setting(g, name, "4"), "");
        game::apply_setting(g, name, "4");
        EXPECT_EQ(g.*member, 4);
    };
#define CHECK_GLOBAL(name, start) check(#name, &game::Globals::name);
    GLEAMHOLLOW_GLOBALS(CHECK_GLOBAL)
#undef CHECK_GLOBAL
}

TEST(FieldLists, EveryRecordFieldIsDumpedAndHashed) {
    fixture::Scene s(cave);
    s.ticks(1);
    game::Game& g = s.game();
    auto check = [&](std::string_view member_name, auto game::Record::*member, std::uint32_t carried_by) {
        // The acted mark is kept as the tick it is down at, and shown as `dirty`.
        const std::string name = member_name == "dirty_until" ? "dirty" : std::string(member_name);
        SCOPED_TRACE(name);
        int col = 1;
        while (col < 7 && carried_by != game::carries_common && !(game::game_kind(*s.at(col, 1)->kind).carries & carried_by))
            ++col;
        ASSERT_LT(col, 7) << "no element in the cave carries the field";
        game::Thing& t = *s.at(col, 1);
        const nlohmann::json before_dump = game::dump_state(g);
        const nlohmann::json* before = cell_record(before_dump, col, 1);
        ASSERT_TRUE(before && before->contains(name)) << "not in the dump";
        const std::uint64_t hash = game::state_hash(g), level_hash = game::level_state_hash(g);

        using Field = std::remove_cvref_t<decltype(t.*member)>;
        if constexpr (std::is_same_v<Field, std::uint32_t>) g.set_dirty(t, g.dirty(t) + 3);
        else if constexpr (std::is_same_v<Field, std::uint8_t>) t.*member = static_cast<std::uint8_t>(1 - t.*member);
        else if constexpr (std::is_integral_v<Field>) t.*member = static_cast<Field>(t.*member + 7);
        else if constexpr (std::is_same_v<Field, game::Typus>) t.*member = t.*member == game::Typus("rock") ? game::Typus("gem") : game::Typus("rock");
        else if constexpr (std::is_same_v<Field, std::string_view>) t.*member = "changed";
        else if constexpr (std::is_same_v<Field, engine::Handle>) t.*member = g.thing(t.*member) ? engine::Handle{} : g.CPUowner;
        else if constexpr (std::is_same_v<Field, const engine::Kind*>) t.*member = t.kind == g.k_empty ? g.k_player : g.k_empty;
        else static_assert(!sizeof(Field), "a record field of a type this test cannot change");

        const nlohmann::json after_dump = game::dump_state(g);
        EXPECT_NE((*cell_record(after_dump, col, 1))[name], (*before)[name]);
        EXPECT_NE(game::state_hash(g), hash);
        EXPECT_NE(game::level_state_hash(g), level_hash);
    };
    using namespace game;  // the list names its groups as the game does
#define CHECK_FIELD(type, name, start, carried_by) check(#name, &game::Record::name, carried_by);
    GLEAMHOLLOW_RECORD_FIELDS(CHECK_FIELD)
#undef CHECK_FIELD
}

}  // namespace
