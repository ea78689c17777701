// The level-state fingerprint (see level_hash.h). The JSON text it hashes is
// never built: its bytes are fed to the hash as they would be written, in
// the form the dump's JSON library writes them (objects with their keys in
// sorted order, no spaces), so the number is the one the text would give.
#include "core/level_hash.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/cave.h"

namespace game {

namespace {

// FNV-1a over the bytes of a JSON text written piece by piece.
class JsonTextHash {
public:
    void raw(std::string_view s) {
        for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001b3ull;
    }
    void number(std::int64_t n) {
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
        raw(std::string_view(buf, static_cast<std::size_t>(end - buf)));
    }
    // A string as the library writes it: plain printable ASCII as it is,
    // anything else by the library itself (escapes, and its checks of UTF-8).
    void text(std::string_view s) {
        const bool plain = std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
        if (!plain) {
            raw(nlohmann::json(std::string(s)).dump());
            return;
        }
        raw("\"");
        raw(s);
        raw("\"");
    }
    void real(double d) {
        if (d == 0 && !std::signbit(d)) {
            raw("0.0");
            return;
        }
        raw(nlohmann::json(d).dump());
    }
    void null() { raw("null"); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// What a cell's entry holds, key by key in the order the text sorts them:
// its place, its kind, the record's fields its kind carries, its rotation.
struct CellKey {
    enum class From : std::uint8_t { col, row, kind, rotation, field };
    From from = From::col;
    std::size_t field = 0;  // record_field index
    std::string opening;    // ',' (but for the first), the quoted key and ':'
};
using CellLayout = std::vector<CellKey>;

CellLayout layout_for(std::uint32_t carries) {
    struct Named {
        std::string_view name;
        CellKey::From from;
        std::size_t field = 0;
    };
    std::vector<Named> keys = {{"col", CellKey::From::col}, {"row", CellKey::From::row}, {"kind", CellKey::From::kind}};
    for (std::size_t i = 0; i < record_field_count(); ++i) {
        const FieldInfo& f = record_field(i);
        if (f.group == carries_common || (f.group & carries)) keys.push_back({f.name, CellKey::From::field, i});
    }
    keys.push_back({"rotation", CellKey::From::rotation});
    // A key written twice keeps its last value, as an object's would.
    std::stable_sort(keys.begin(), keys.end(), [](const Named& a, const Named& b) { return a.name < b.name; });
    CellLayout out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + 1 < keys.size() && keys[i + 1].name == keys[i].name) continue;
        CellKey k;
        k.from = keys[i].from;
        k.field = keys[i].field;
        k.opening = (out.empty() ? "\"" : ",\"") + std::string(keys[i].name) + "\":";
        out.push_back(std::move(k));
    }
    return out;
}

// The layout of each set of groups a kind carries (up to this many), made
// when first needed: it follows from the record's list alone.
constexpr std::uint32_t kept_layouts = 64;

const CellLayout& layout_of(std::uint32_t carries) {
    static std::array<std::once_flag, kept_layouts> made;
    static std::array<CellLayout, kept_layouts> layouts;
    std::call_once(made[carries], [carries] { layouts[carries] = layout_for(carries); });
    return layouts[carries];
}

void write_cell(JsonTextHash& out, const Cave& g, const Thing& t, std::int64_t c, std::int64_t r) {
    const std::uint32_t carries = game_kind(*t.kind).carries;
    CellLayout other;
    const CellLayout& layout = carries < kept_layouts ? layout_of(carries) : (other = layout_for(carries));
    out.raw("{");
    for (const CellKey& k : layout) {
        out.raw(k.opening);
        switch (k.from) {
            case CellKey::From::col: out.number(c); break;
            case CellKey::From::row: out.number(r); break;
            case CellKey::From::kind: out.text(t.kind->name); break;
            case CellKey::From::rotation: out.real(t.rotation); break;
            case CellKey::From::field: {
                const FieldValue v = record_field_value(g, t, k.field);
                if (v.is == FieldValue::Is::number) out.number(v.number);
                else if (v.is == FieldValue::Is::text) out.text(v.text);
                else out.null();
                break;
            }
        }
    }
    out.raw("}");
}

// The globals' keys in sorted order, with the frame rate among them.
struct GlobalKey {
    std::string_view name;
    const GlobalField* field;  // nullptr: the frame rate
};
const std::vector<GlobalKey>& global_keys() {
    static const std::vector<GlobalKey> keys = [] {
        std::vector<GlobalKey> k;
        for (const GlobalField& f : global_fields)
            if (f.name != "frame_rate") k.push_back({f.name, &f});
        k.push_back({"frame_rate", nullptr});
        std::sort(k.begin(), k.end(), [](const GlobalKey& a, const GlobalKey& b) { return a.name < b.name; });
        return k;
    }();
    return keys;
}

}  // namespace

// The text is that of {"cells", "globals", "grid", "scene", "tick"} of the
// dump (dump.cpp), its keys in that sorted order.
std::uint64_t level_state_hash(const Cave& g) {
    JsonTextHash out;
    const bool have_grid = static_cast<std::int64_t>(g.level.size()) == g.maxdx * g.maxdy;
    out.raw("{\"cells\":[");
    bool first = true;
    if (have_grid)
        for (std::int64_t r = 0; r < g.maxdy; ++r)
            for (std::int64_t c = 0; c < g.maxdx; ++c) {
                const Thing* t = g.cell(c, r);
                if (!t || t->kind == g.k_empty) continue;
                if (!first) out.raw(",");
                first = false;
                write_cell(out, g, *t, c, r);
            }
    out.raw("],\"globals\":{");
    first = true;
    for (const GlobalKey& k : global_keys()) {
        out.raw(first ? "\"" : ",\"");
        first = false;
        out.raw(k.name);
        out.raw("\":");
        out.number(k.field ? static_cast<const Globals&>(g).*(k.field->member) : g.frame_rate());
    }
    out.raw("},\"grid\":[");
    if (have_grid)
        for (std::int64_t r = 0; r < g.maxdy; ++r) {
            out.raw(r == 0 ? "[" : ",[");
            for (std::int64_t c = 0; c < g.maxdx; ++c) {
                if (c > 0) out.raw(",");
                if (const Thing* t = g.cell(c, r)) out.text(t->kind->name);
                else out.null();
            }
            out.raw("]");
        }
    out.raw("],\"scene\":");
    out.text(g.scene().name);
    out.raw(",\"tick\":");
    out.number(g.ticks_in_visit);
    out.raw("}");
    return out.value();
}

std::string hash_text(std::uint64_t hash) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

}  // namespace game
