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

bool parse_int(std::string_view text, std::int64_t& out);

}  // namespace game
