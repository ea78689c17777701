// The record's fields by name.
#include "core/fields.h"

#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/cave.h"
#include "core/globals.h"
#include "core/scene_fields.h"

namespace game {

namespace {

// One record field: its description and, for the types read straight from memory, the one member
// pointer that is set. Family, mark and kind fields leave all pointers null and are told apart by
// info.type, so code using an accessor tests the pointers first and the type after.
struct Accessor {
    FieldInfo info;
    std::int32_t Record::*number = nullptr;
    std::int16_t Record::*small = nullptr;
    std::uint8_t Record::*flag = nullptr;
    std::string_view Record::*text = nullptr;
    engine::Handle Record::*handle = nullptr;
};

constexpr std::uint32_t scene_objects_only = 1u << 31;  // not for grid elements

// A field's accessor, by the type of the member: a flag is a byte, a small
// count 16 bits. The family, the acted mark and the copies' kind are read
// and written through the game (names, the mark's count, kinds by name).
constexpr Accessor accessor(std::string_view name, std::uint32_t group, std::int32_t Record::*m) {
    // The initialisers go by position, so each overload passes a nullptr for every pointer
    // declared before its own. Reordering Accessor's members means changing these overloads too.
    return {{name, FieldType::number, group}, m};
}
constexpr Accessor accessor(std::string_view name, std::uint32_t group, std::int16_t Record::*m) {
    return {{name, FieldType::small, group}, nullptr, m};
}
constexpr Accessor accessor(std::string_view name, std::uint32_t group, std::uint8_t Record::*m) {
    return {{name, FieldType::flag, group}, nullptr, nullptr, m};
}
constexpr Accessor accessor(std::string_view name, std::uint32_t group, std::string_view Record::*m) {
    return {{name, FieldType::text, group}, nullptr, nullptr, nullptr, m};
}
constexpr Accessor accessor(std::string_view name, std::uint32_t group, engine::Handle Record::*m) {
    return {{name, FieldType::handle, group}, nullptr, nullptr, nullptr, nullptr, m};
}
constexpr Accessor accessor(std::string_view name, std::uint32_t group, Typus Record::*) {
    return {{name, FieldType::family, group}};
}
// The member's name is ignored, so scenes and dumps know this field as dirty and dirty_until is
// not found. Any other std::uint32_t member added to the record would also land here and take the
// same name.
constexpr Accessor accessor(std::string_view, std::uint32_t group, std::uint32_t Record::*) {
    return {{"dirty", FieldType::mark, group}};  // dirty_until, shown as the mark it keeps
}
constexpr Accessor accessor(std::string_view name, std::uint32_t group, const engine::Kind* Record::*) {
    return {{name, FieldType::kind, group}};
}

// Built from the list that makes the struct, so a new record field gets its entry without further
// work, provided an accessor overload exists for its type. The index used by record_field and
// record_field_value is the position in this table.
const Accessor accessors[] = {
#define GLEAMHOLLOW_ACCESSOR(type, name, start, carried_by) accessor(#name, carried_by, &Record::name),
    GLEAMHOLLOW_RECORD_FIELDS(GLEAMHOLLOW_ACCESSOR)
#undef GLEAMHOLLOW_ACCESSOR
};

// Fields of the scene objects themselves, beyond the record.
const FieldInfo object_fields[] = {
    {"rot", FieldType::real, carries_common},
    {"xscale", FieldType::real, carries_common},
    {"yscale", FieldType::real, carries_common},
};

constexpr FieldType type_of(const SceneField& f) {
    return f.number ? FieldType::number : f.real ? FieldType::real : FieldType::text;
}

// The scene objects' own fields (scene_fields.h) as field descriptions.
constexpr auto scene_field_infos = [] {
    std::array<FieldInfo, std::size(scene_fields)> infos{};
    for (std::size_t i = 0; i < infos.size(); ++i)
        infos[i] = FieldInfo{scene_fields[i].name, type_of(scene_fields[i]), scene_objects_only};
    return infos;
}();

const Accessor* find_accessor(std::string_view name) {
    for (const Accessor& a : accessors)
        if (a.info.name == name) return &a;
    return nullptr;
}

// Read as std::stod reads (leading blanks skipped, a value out of range
// refused), without the exception, which the browser build does not catch.
bool parse_real(std::string_view text, double& out) {
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    out = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || errno == ERANGE) return false;
    // The whole text must be used up: "1.5x" stops after 3 of 4 characters and is refused. strtod
    // also accepts "inf" and "nan", which the finite test turns away.
    return static_cast<std::size_t>(end - copy.c_str()) == text.size() && std::isfinite(out);
}

std::string check_value(const FieldInfo& f, std::string_view value) {
    std::int64_t n = 0;
    double d = 0;
    switch (f.type) {
    case FieldType::number:
        // parse_int works in 64 bits, so 3000000000 parses and must be refused here, before
        // set_field narrows it to 32 bits.
        if (!parse_int(value, n) || n < INT32_MIN || n > INT32_MAX) return "not a whole number: " + std::string(value);
        return {};
    case FieldType::small:
        if (!parse_int(value, n)) return "not a whole number: " + std::string(value);
        if (n < INT16_MIN || n > INT16_MAX) return "out of range (-32768 to 32767): " + std::string(value);
        return {};
    case FieldType::mark:
        if (!parse_int(value, n)) return "not a whole number: " + std::string(value);
        if (n < 0 || n > INT16_MAX) return "out of range (0 to 32767): " + std::string(value);
        return {};
    case FieldType::flag:
        // Compared as text, so "+1" and "01" are refused although parse_int would take them.
        if (value != "0" && value != "1") return "a flag must be 0 or 1: " + std::string(value);
        return {};
    case FieldType::real:
        if (!parse_real(value, d)) return "not a number: " + std::string(value);
        return {};
    case FieldType::text:
    // Any text passes here. Whether a family or kind name can be used depends on the cave, so
    // set_field finds that out itself.
    case FieldType::family:
    case FieldType::kind:
        return {};
    case FieldType::handle:
        return "field " + std::string(f.name) + " cannot be set in a scene";
    }
    return {};
}

}  // namespace

// Takes a decimal whole number that fills the whole text, with no blanks around it. On failure out
// may already hold a value, as with "12a", which leaves 12 there, so callers must go by the
// result.
bool parse_int(std::string_view text, std::int64_t& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    // from_chars reads a minus sign but not a plus sign.
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size();
}

// Looks through the record first, then the object fields, then the scene objects' fields;
// set_field follows the same order, so both mean the same field by a name.
const FieldInfo* find_field(std::string_view name) {
    if (const Accessor* a = find_accessor(name)) return &a->info;
    for (const FieldInfo& f : object_fields)
        if (f.name == name) return &f;
    for (const FieldInfo& f : scene_field_infos)
        if (f.name == name) return &f;
    return nullptr;
}

std::string check_field(std::string_view name, std::string_view value, bool grid_element) {
    const FieldInfo* f = find_field(name);
    if (!f) return "unknown field: " + std::string(name);
    // Only scene object fields are refused for grid elements. A field of a group the kind does not
    // carry, such as an amoeba's on a rock, is accepted, but record_to_json leaves it out for that
    // kind.
    if (grid_element && f->group == scene_objects_only)
        return "field " + std::string(name) + " belongs to scene objects, not to grid elements";
    return check_value(*f, value);
}

bool set_field(Cave& g, Thing& t, std::string_view name, std::string_view value, std::string& error) {
    // Checking first lets the branches below ignore the parse results and narrow the numbers
    // without loss.
    error = check_field(name, value, game_kind(*t.kind).element);
    if (!error.empty()) return false;
    g.wake(t);  // a glide's values may have changed
    std::int64_t n = 0;
    double d = 0;
    if (const Accessor* a = find_accessor(name)) {
        if (a->number) { parse_int(value, n); t.*(a->number) = static_cast<std::int32_t>(n); }
        else if (a->small) { parse_int(value, n); t.*(a->small) = static_cast<std::int16_t>(n); }
        else if (a->flag) { t.*(a->flag) = value == "1" ? 1 : 0; }
        else if (a->text) { t.*(a->text) = g.intern(value); }
        else if (a->info.type == FieldType::mark) { parse_int(value, n); g.set_dirty(t, static_cast<std::int32_t>(n)); }
        else if (a->info.type == FieldType::family) {
            // These names can still fail after the check; the old family or kind then stays in
            // place.
            const std::optional<Typus> family = g.family(value);
            if (!family) { error = "too many different family names: " + std::string(value); return false; }
            t.typus = *family;
        } else if (a->info.type == FieldType::kind) {
            const GameKind* k = g.kind(value);
            if (!k) { error = "unknown kind: " + std::string(value); return false; }
            t.my_type = k;
        }
        return true;
    }
    if (name == "rot") { parse_real(value, d); t.rotation = static_cast<float>(d); }
    else if (name == "xscale") { parse_real(value, d); t.xscale = static_cast<float>(d); }
    else if (name == "yscale") { parse_real(value, d); t.yscale = static_cast<float>(d); }
    else if (auto* scene = dynamic_cast<SceneThing*>(&t)) {
        if (const SceneField* f = find_scene_field(name)) {
            if (f->number) { parse_int(value, n); scene->*(f->number) = static_cast<std::int32_t>(n); }
            else if (f->real) { parse_real(value, d); scene->*(f->real) = static_cast<float>(d); }
            else scene->*(f->text) = std::string(value);
        }
    } else {
        // Reached when the kind is no grid element, so the check passed, but the object is a plain
        // Thing without these fields.
        error = "field " + std::string(name) + " belongs to scene objects, not to grid elements";
        return false;
    }
    return true;
}

std::string check_setting(const Cave& g, std::string_view name, std::string_view value) {
    // An action is looked up before the globals and wins over one of the same name. Its value is
    // not examined here.
    if (g.scene_action(name)) return {};
    for (const GlobalField& f : global_fields) {
        if (f.name != name) continue;
        std::int64_t n = 0;
        if (!parse_int(value, n)) return "not a whole number: " + std::string(value);
        return {};
    }
    return "unknown setting: " + std::string(name);
}

// Reports nothing: an unknown name or a bad number leaves the globals as they were. Run
// check_setting first to learn the reason.
void apply_setting(Cave& g, std::string_view name, std::string_view value) {
    if (const SceneAction action = g.scene_action(name)) {
        action(g, value);
        return;
    }
    for (const GlobalField& f : global_fields) {
        if (f.name != name) continue;
        std::int64_t n = 0;
        if (parse_int(value, n)) static_cast<Globals&>(g).*(f.member) = n;
        return;
    }
}

std::size_t record_field_count() { return std::size(accessors); }

const FieldInfo& record_field(std::size_t i) { return accessors[i].info; }

FieldValue record_field_value(const Cave& g, const Thing& t, std::size_t i) {
    // The index is not checked; it must be below record_field_count().
    const Accessor& a = accessors[i];
    // Starts as none and stays so for a handle that is not the object's own and finds no object;
    // record_to_json writes that as null.
    FieldValue v;
    auto number = [&v](std::int64_t n) {
        v.is = FieldValue::Is::number;
        v.number = n;
    };
    auto text = [&v](std::string_view s) {
        v.is = FieldValue::Is::text;
        v.text = s;
    };
    if (a.number) number(t.*(a.number));
    else if (a.small) number(t.*(a.small));
    else if (a.flag) number(t.*(a.flag));
    else if (a.text) text(t.*(a.text));
    else if (a.handle) {
        const engine::Handle h = t.*(a.handle);
        if (h == t.handle) text("self");
        else if (const Thing* other = g.thing(h)) text(other->kind->name);
    } else if (a.info.type == FieldType::mark) {
        number(g.dirty(t));
    } else if (a.info.type == FieldType::family) {
        text(g.family_name(t.typus));
    } else if (a.info.type == FieldType::kind) {
        // A null my_type means the object's own kind, so a name is given in both cases.
        text(t.my_type ? t.my_type->name : t.kind->name);
    }
    return v;
}

void record_to_json(const Cave& g, const Thing& t, nlohmann::json& out) {
    const std::uint32_t carries = game_kind(*t.kind).carries;
    for (std::size_t i = 0; i < std::size(accessors); ++i) {
        const FieldInfo& f = accessors[i].info;
        // The common group is 0 and would fail any mask test, so it is let through separately. For
        // oldposx the group is 2 | 32 = 34: a player (32) shows it, a machine (8) does not.
        if (f.group != carries_common && !(f.group & carries)) continue;
        const FieldValue v = record_field_value(g, t, i);
        const std::string key(f.name);
        if (v.is == FieldValue::Is::number) out[key] = v.number;
        else if (v.is == FieldValue::Is::text) out[key] = std::string(v.text);
        else out[key] = nullptr;
    }
    // The rotation belongs to the engine's object and not to the record, so the loop does not
    // reach it. Scenes set it under the name rot.
    out["rotation"] = t.rotation;
}

}  // namespace game
