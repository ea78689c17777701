// Properties by name: the element record's fields and the scene objects'
// own fields, as the scene files set them and the dump writes them; and the
// scene settings (globals by name plus a few named actions).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/element.h"

namespace game {

class Cave;

enum class FieldType : std::uint8_t { text, family, number, small, mark, flag, handle, kind, real };

struct FieldInfo {
    std::string_view name;
    FieldType type;
    std::uint32_t group;   // carries_* bit; 0 for the common record
};

// nullptr for a name no object has.
const FieldInfo* find_field(std::string_view name);

// Checks a field setting for an object of a grid element kind or of another
// kind: empty when fine, else the reason.
std::string check_field(std::string_view name, std::string_view value, bool grid_element);
// Sets a field; false (with the reason) when the name or value is bad.
bool set_field(Cave& g, Thing& t, std::string_view name, std::string_view value, std::string& error);

// Scene settings: a global by name, or one of the actions the layers above
// the cave have registered (Cave::add_scene_action).
std::string check_setting(const Cave& g, std::string_view name, std::string_view value);
void apply_setting(Cave& g, std::string_view name, std::string_view value);

// The element record of t, with the kind-specific groups its kind carries.
void record_to_json(const Cave& g, const Thing& t, nlohmann::json& out);

// The record's fields one by one, in the order of the record's list, for
// writers that take them in an order of their own (the level fingerprint):
// the field's description, and its value as the dump writes it.
std::size_t record_field_count();
const FieldInfo& record_field(std::size_t i);
struct FieldValue {
    enum class Is : std::uint8_t { number, text, none } is = Is::none;
    std::int64_t number = 0;
    std::string_view text;
};
FieldValue record_field_value(const Cave& g, const Thing& t, std::size_t i);

bool parse_int(std::string_view text, std::int64_t& out);

}  // namespace game
