// Hashing the game's state: FNV-1a over a fixed serialisation of it.
#include "core/state_hash.h"

#include <bit>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "core/fields.h"
#include "core/cave.h"
#include "core/scene_fields.h"

namespace game {

namespace {

class Hasher {
public:
    void bytes(std::string_view s) {
        for (unsigned char ch : s) h_ = (h_ ^ ch) * 0x100000001b3ull;
    }
    void number(std::int64_t n) {
        auto u = static_cast<std::uint64_t>(n);
        for (int i = 0; i < 8; ++i, u >>= 8) h_ = (h_ ^ (u & 0xff)) * 0x100000001b3ull;
    }
    // Texts carry their length, so that neighbouring texts cannot trade bytes.
    void text(std::string_view s) {
        number(static_cast<std::int64_t>(s.size()));
        bytes(s);
    }
    void real(float f) { number(std::bit_cast<std::uint32_t>(f)); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// The placement number of the object a handle refers to; -1 for none.
std::int64_t seq_of(const Cave& g, engine::Handle h) {
    const Thing* t = g.thing(h);
    return t ? static_cast<std::int64_t>(t->seq) : -1;
}

}  // namespace

std::uint64_t state_hash(const Cave& g) {
    Hasher h;
    h.number(g.frame());
    h.number(g.scene_frame());
    h.number(g.ticks_in_visit);
    h.number(g.scene_number());
    h.number(g.scene_restarts());
    h.number(g.frame_rate());
    for (const GlobalField& f : global_fields) {
        h.text(f.name);
        h.number(static_cast<const Globals&>(g).*(f.member));
    }

    // The grid: which object each cell holds.
    h.number(static_cast<std::int64_t>(g.level.size()));
    for (const GridCell& cell : g.level) {
        const Thing* t = cell.get();
        h.number(t ? static_cast<std::int64_t>(t->seq) : -1);
    }

    for (const engine::Object* o : g.all_objects()) {
        const auto& t = static_cast<const Thing&>(*o);
        h.number(static_cast<std::int64_t>(t.seq));
        h.text(t.kind->name);
        for (float f : {t.x, t.y, t.rotation, t.xscale, t.yscale, t.alpha, t.image_index, t.image_speed}) h.real(f);
        h.text(t.picture);
        h.number(t.blend.r);
        h.number(t.blend.g);
        h.number(t.blend.b);
        h.number(t.blend.a);
        h.number(t.active);
        h.number(t.visible);
        h.number(t.persistent);
        for (int timer = 0; timer < engine::timer_count; ++timer) h.number(g.timer_left(t, timer));
        // The record by field name; references by the placement number of
        // the object referred to.
        nlohmann::json record;
        record_to_json(g, t, record);
        h.text(record.dump());
        for (engine::Handle ref : {t.owner, t.content, t.next_item_to_suck_in}) h.number(seq_of(g, ref));
        if (!game_kind(*t.kind).element) {
            // Every field of the scene objects, whether or not the dump shows it.
            const auto& s = static_cast<const SceneThing&>(t);
            for (const SceneField& f : scene_fields) {
                if (f.number) h.number(s.*(f.number));
                else if (f.real) h.real(s.*(f.real));
                else h.text(s.*(f.text));
            }
            for (std::int32_t n : {s.startwobble, s.my_swipe_pos_x, s.my_swipe_pos_y, s.my_swipe_pos_new_x,
                                   s.my_swipe_pos_new_y, s.showme})
                h.number(n);
            for (float f : {s.init_scale, s.xx, s.yy}) h.real(f);
        }
    }
    for (const std::string& m : g.messages) h.text(m);

    h.text(g.random.state());
    return h.value();
}

std::string state_hash_text(const Cave& g) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(state_hash(g)));
    return buf;
}

}  // namespace game
