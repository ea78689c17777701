// An element's family (its typus) held as one byte.
//
// Rules tell families apart by name: `t.typus == "rock"`. The names the game
// knows are numbered in the table below, and naming a family that is not in
// it is a compile-time error, so a misspelt family cannot slip into a rule.
// A family name that a scene file sets and the game does not know gets a
// number of its own from that game's list (Cave::family), so every name still
// compares exactly as its text would: equal names, equal families.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 27> family_names = {
    "nix",      "empty",   "dirt",       "steel",        "wall",         "gem",       "rock",
    "nut",      "bomb",    "floater",    "ice",          "container",    "enemy",     "player",
    "amoba",    "machine", "alienwheel", "door",         "key",          "exit_closed", "exit",
    "coin",     "coin speed -", "coin speed +", "coin time", "dynamite", "unpackme",
};

static_assert(family_names.size() <= 64, "FamilySet keeps the known families in 64 bits");

class Typus {
public:
    constexpr Typus() = default;  // "nix", the base kind's family
    // A family the game knows, named in code.
    consteval Typus(const char* name) : id_(index_of(name)) {}

    // The family of a name the game knows; nothing for any other name.
    static constexpr std::optional<Typus> known(std::string_view name) {
        for (std::size_t i = 0; i < family_names.size(); ++i)
            if (family_names[i] == name) return from_id(static_cast<std::uint8_t>(i));
        return std::nullopt;
    }
    static constexpr Typus from_id(std::uint8_t id) {
        Typus t;
        t.id_ = id;
        return t;
    }

    constexpr std::uint8_t id() const { return id_; }
    constexpr bool is_known() const { return id_ < family_names.size(); }
    // The name of a known family; empty for one a scene file brought (ask
    // the game for those: Cave::family_name).
    constexpr std::string_view known_name() const { return is_known() ? family_names[id_] : std::string_view{}; }

    constexpr bool operator==(const Typus&) const = default;

private:
    static consteval std::uint8_t index_of(std::string_view name) {
        for (std::size_t i = 0; i < family_names.size(); ++i)
            if (family_names[i] == name) return static_cast<std::uint8_t>(i);
        throw "not a family the game knows";
    }
    std::uint8_t id_ = 0;
};

// A set of known families, tested with one shift.
class FamilySet {
public:
    constexpr FamilySet(std::initializer_list<Typus> families) {
        for (Typus t : families) bits_ |= std::uint64_t{1} << t.id();
    }
    constexpr bool contains(Typus t) const { return t.id() < 64 && ((bits_ >> t.id()) & 1u); }

private:
    std::uint64_t bits_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, Typus t) {
    if (t.is_known()) return out << t.known_name();
    return out << "family #" << static_cast<int>(t.id());
}

}  // namespace game
