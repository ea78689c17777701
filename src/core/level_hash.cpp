// The level-state fingerprint (see level_hash.h).
#include "core/level_hash.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/dump.h"
#include "core/cave.h"

namespace game {

std::uint64_t level_state_hash(const Cave& g) {
    const nlohmann::json d = dump_state(g);
    nlohmann::json part;
    for (const char* key : {"tick", "scene", "globals", "grid", "cells"})
        if (d.contains(key)) part[key] = d[key];
    const std::string text = part.dump();
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string hash_text(std::uint64_t hash) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

}  // namespace game
