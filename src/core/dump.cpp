// Writing the game's state as JSON for tests and level designers.
#include "core/dump.h"

#include <nlohmann/json.hpp>

#include "core/fields.h"
#include "core/cave.h"
#include "core/scene_fields.h"

namespace game {

namespace {

// Lava and teleporters stand over a cell; a teleporter also shows its
// partner's cell (or "self"), what it recorded and its rest counter.
void overlay_to_json(const Cave& g, const Thing& t, nlohmann::json& j) {
    j["col"] = t.posx;
    j["row"] = t.posy;
    if (t.kind != g.k_teleporter) return;
    // Only teleporters get past the return above, so the cast holds for objects made as
    // SceneThings; lava has none of these fields.
    const auto& tp = static_cast<const SceneThing&>(t);
    // A null handle stands for the teleporter itself, so it is swapped for t before the lookup. A
    // handle that finds no object leaves partner null and is written as JSON null, which keeps
    // "linked to itself" and "partner gone" apart.
    const Thing* partner = tp.TP_linked.is_null() ? &t : g.thing(tp.TP_linked);
    if (partner == &t) j["TP_linked"] = "self";
    else if (partner) j["TP_linked"] = nlohmann::json::array({partner->posx, partner->posy});
    else j["TP_linked"] = nullptr;
    const Thing* content = tp.content.is_null() ? &t : g.thing(tp.content);
    if (content == &t) j["content"] = "self";
    else if (content) j["content"] = std::string(content->kind->name);
    else j["content"] = nullptr;
    j["dirty"] = tp.TP_dirty;
}

// The fields the object's kind shows (a level tile's progress, a button's
// state, ...), under their own names.
void scene_fields_to_json(const SceneThing& t, nlohmann::json& out) {
    const std::uint32_t groups = game_kind(*t.kind).scene_fields;
    if (groups == shows_none) return;
    for (const SceneField& f : scene_fields) {
        // The masks may share several bits; one in common is enough for the field to be shown.
        if (!(f.groups & groups)) continue;
        const std::string key(f.name);
        if (f.number) out[key] = t.*(f.number);
        else if (f.real) out[key] = t.*(f.real);
        else out[key] = t.*(f.text);
    }
}

}  // namespace

nlohmann::json dump_state(const Cave& g) {
    nlohmann::json d;
    d["frame"] = g.frame();
    d["scene_frame"] = g.scene_frame();
    d["tick"] = g.ticks_in_visit;
    d["scene"] = g.scene().name;
    d["scene_number"] = g.scene_number();
    d["restarts"] = g.scene_restarts();

    nlohmann::json globals = nlohmann::json::object();
    // The member pointers belong to Globals, hence the cast. The frame rate is read through a
    // method and is added by hand below.
    for (const GlobalField& f : global_fields) globals[std::string(f.name)] = static_cast<const Globals&>(g).*(f.member);
    globals["frame_rate"] = g.frame_rate();
    d["globals"] = std::move(globals);

    nlohmann::json grid = nlohmann::json::array();
    nlohmann::json cells = nlohmann::json::array();
    // A cell count that does not match the current size means the grid does not fit it: a 20 by 10
    // level needs 200 entries. Then grid and cells stay empty arrays, and every element falls
    // through to the objects list.
    const bool have_grid = static_cast<std::int64_t>(g.level.size()) == g.maxdx * g.maxdy;
    if (have_grid) {
        for (std::int64_t r = 0; r < g.maxdy; ++r) {
            nlohmann::json row = nlohmann::json::array();
            for (std::int64_t c = 0; c < g.maxdx; ++c) {
                const Thing* t = g.cell(c, r);
                row.push_back(t ? nlohmann::json(std::string(t->kind->name)) : nlohmann::json(nullptr));
                // Empty cells keep their name in the grid, but get no record in cells.
                if (t && t->kind != g.k_empty) {
                    nlohmann::json cell;
                    cell["col"] = c;
                    cell["row"] = r;
                    cell["kind"] = std::string(t->kind->name);
                    record_to_json(g, *t, cell);
                    cells.push_back(std::move(cell));
                }
            }
            grid.push_back(std::move(row));
        }
    }
    d["grid"] = std::move(grid);
    d["cells"] = std::move(cells);

    nlohmann::json objects = nlohmann::json::array();
    for (const engine::Object* o : g.all_objects()) {
        const Thing& t = static_cast<const Thing&>(*o);
        // An element found in the cell it names is already covered by the grid. One that names a
        // cell held by another element is still listed here, so it is not lost from the dump.
        if (have_grid && game_kind(*t.kind).element && g.cell(t.posx, t.posy) == &t) continue;
        nlohmann::json j;
        j["kind"] = std::string(t.kind->name);
        j["x"] = t.x;
        j["y"] = t.y;
        if (t.kind == g.k_lava || t.kind == g.k_teleporter) overlay_to_json(g, t, j);
        j["active"] = t.active;
        // Plain Things fail this cast and so show no scene fields.
        if (const auto* scene_thing = dynamic_cast<const SceneThing*>(&t)) scene_fields_to_json(*scene_thing, j);
        objects.push_back(std::move(j));
    }
    d["objects"] = std::move(objects);
    d["messages"] = g.messages;
    return d;
}

}  // namespace game
