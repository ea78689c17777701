// The scene-file reader.
#include "core/scene_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "core/fields.h"
#include "core/game.h"
#include "core/grid_limits.h"

namespace game {

namespace {

constexpr std::int64_t max_cells = max_scene_cells;
// What a reader refuses before it stores anything (docs/levels.md lists
// these): the whole file, one line, the map's rows and columns, the objects
// of a scene, and cell and pixel positions, which become the elements'
// 16-bit cell numbers.
constexpr std::int64_t max_file_bytes = 16 * 1024 * 1024;
constexpr std::size_t max_line_chars = 8192;
constexpr int max_map_side = 4096;
constexpr std::size_t max_objects = 2 * max_cells;
constexpr std::int64_t max_cell_number = 32767, min_cell_number = -32768;
constexpr std::int64_t max_pixel = max_cell_number * 32, min_pixel = min_cell_number * 32;

constexpr LegendEntry default_legend[] = {
    {'#', "o_solid"},         {'%', "o_steel_round"},     {'.', "o_dirt"},          {',', "o_dirt_round"},
    {':', "o_gras"},          {'P', "o_player"},          {'O', "o_rock"},          {'*', "gem_emerald"},
    {'D', "gem_diamond"},     {'R', "gem_rubin"},         {'S', "gem_saphire"},     {'n', "o_nut_emerald"},
    {'B', "o_bomb"},          {'E', "o_exit"},            {'X', "o_exit_open"},     {'W', "o_wall"},
    {'w', "o_wall_round"},    {'M', "o_magic_wall"},      {'T', "o_tunnel4rocks"},  {'b', "o_balloon"},
    {'I', "o_ice"},           {'<', "o_bug_L"},           {'>', "o_bug_R"},         {'{', "o_butterfly_L"},
    {'}', "o_butterfly_R"},   {'A', "o_alien"},           {'Y', "o_yum_yum"},       {'G', "o_ghost"},
    {'m', "o_mole_L"},        {'a', "o_amoba"},           {'t', "o_dynamite_collectable"},
    {'$', "o_coin_time"},     {'+', "o_coin_speed_plus"}, {'-', "o_coin_speed_minus"},
    {'1', "o_key_red"},       {'2', "o_key_green"},       {'3', "o_key_blue"},      {'4', "o_key_white"},
    {'5', "o_door_red"},      {'6', "o_door_green"},      {'7', "o_door_blue"},     {'8', "o_door_white"},
    {'L', "o_lever"},         {'=', "o_conveyer"},        {'&', "o_replicator"},    {'F', "o_machine_frame"},
    {'~', "o_solidLava"},     {'@', "o_solidTP"},         {'U', "o_alien_wheel"},
};

// Splits a line into words; double quotes group spaces; ';' outside quotes
// ends the line. Returns false on an unclosed quote.
bool tokenize(std::string_view line, std::vector<std::string>& out) {
    out.clear();
    std::string cur;
    bool in_word = false, quoted = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"') quoted = false;
            else cur += ch;
            continue;
        }
        if (ch == ';') break;
        if (ch == '"') { quoted = true; in_word = true; continue; }
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (in_word) { out.push_back(cur); cur.clear(); in_word = false; }
            continue;
        }
        cur += ch;
        in_word = true;
    }
    if (quoted) return false;
    if (in_word) out.push_back(cur);
    return true;
}

struct LegendValue {
    const engine::Kind* kind = nullptr;
    engine::FieldSettings fields;
};

}  // namespace

std::string_view default_legend_kind(char ch) {
    for (const LegendEntry& e : default_legend)
        if (e.ch == ch) return e.kind;
    return {};
}

char default_legend_char(std::string_view kind) {
    for (const LegendEntry& e : default_legend)
        if (e.kind == kind) return e.ch;
    return '\0';
}

SceneParse parse_scene_text(const Game& g, std::string_view text, const std::string& file_name) {
    SceneParse result;
    engine::SceneDef scene;
    scene.source = file_name;
    int line_no = 0;
    auto fail = [&](const std::string& what) {
        result.error = file_name + ":" + std::to_string(line_no) + ": " + what;
        return result;
    };

    std::map<char, LegendValue> legend;
    for (const LegendEntry& e : default_legend)
        if (const GameKind* k = g.kind(e.kind)) legend[e.ch] = LegendValue{k, {}};

    auto parse_fields = [&](const engine::Kind& kind, const std::vector<std::string>& words, std::size_t from,
                            engine::FieldSettings& out, std::string& error) {
        for (std::size_t i = from; i < words.size(); ++i) {
            const std::string& w = words[i];
            const auto eq = w.find('=');
            if (eq == std::string::npos || eq == 0) { error = "expected NAME=VALUE, found: " + w; return false; }
            std::string name = w.substr(0, eq), value = w.substr(eq + 1);
            if (std::string why = check_field(name, value, game_kind(kind).element); !why.empty()) {
                error = why;
                return false;
            }
            out.emplace_back(std::move(name), std::move(value));
        }
        return true;
    };

    bool have_name = false, have_size = false, in_map = false;
    int map_row = 0, map_width = 0, map_start_line = 0;
    std::string line;
    std::vector<std::string> words;
    if (static_cast<std::int64_t>(text.size()) > max_file_bytes)
        return fail("the file is larger than " + std::to_string(max_file_bytes) + " bytes");
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        ++line_no;
        if (end - at > max_line_chars)
            return fail("a line may hold at most " + std::to_string(max_line_chars) + " characters");
        line.assign(text.substr(at, end - at));
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Texts of a scene become names of kinds, families and files: a NUL
        // byte would cut a file name short, so no control character passes.
        for (std::size_t col = 0; col < line.size(); ++col) {
            const auto ch = static_cast<unsigned char>(line[col]);
            if (ch < 0x20 && ch != '\t' && ch != '\r')
                return fail("a control character (code " + std::to_string(ch) + ") in column " + std::to_string(col));
        }
        if (in_map) {
            std::string_view row = line;
            if (const std::size_t first = row.find_first_not_of(" \t");
                first != std::string_view::npos && row.substr(first).starts_with("end")) {
                std::vector<std::string> w;
                tokenize(row, w);
                if (!w.empty() && w[0] == "end" && w.size() == 1) { in_map = false; continue; }
            }
            if (row.size() > static_cast<std::size_t>(max_map_side))
                return fail("a map row may hold at most " + std::to_string(max_map_side) + " columns");
            if (map_row >= max_map_side)
                return fail("a map may hold at most " + std::to_string(max_map_side) + " rows");
            for (std::size_t col = 0; col < row.size(); ++col) {
                const char ch = row[col];
                if (ch == ' ') continue;
                auto it = legend.find(ch);
                if (it == legend.end())
                    return fail(std::string("unknown map character '") + ch + "' in column " + std::to_string(col));
                if (scene.placed.size() >= max_objects)
                    return fail("a scene may hold at most " + std::to_string(max_objects) + " objects");
                engine::PlacedObject p;
                p.kind = it->second.kind;
                p.x = static_cast<float>(static_cast<int>(col) * cell_size);
                p.y = static_cast<float>(map_row * cell_size);
                p.fields = it->second.fields;
                p.source_line = line_no;
                scene.placed.push_back(std::move(p));
            }
            map_width = std::max(map_width, static_cast<int>(row.size()));
            ++map_row;
            continue;
        }
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';') continue;
        if (!tokenize(line, words)) return fail("unclosed quote");
        if (words.empty()) continue;
        const std::string& st = words[0];
        if (!have_name && st != "scene") return fail("the first statement must be: scene NAME");
        if (st == "scene") {
            if (have_name) return fail("a second scene statement");
            if (words.size() != 2) return fail("expected: scene NAME");
            scene.name = words[1];
            have_name = true;
        } else if (st == "title") {
            if (words.size() != 2 || words[1].empty()) return fail("expected: title \"WORDS A PLAYER READS\"");
            scene.title = words[1];
        } else if (st == "size") {
            std::int64_t w = 0, h = 0;
            if (words.size() != 3 || !parse_int(words[1], w) || !parse_int(words[2], h) || w < 1 || h < 1 ||
                w > max_scene_side || h > max_scene_side)
                return fail("expected: size COLUMNS ROWS (1 to 4096)");
            if (w * h > max_cells) return fail("a scene may hold at most 1024 x 1024 cells");
            scene.width = static_cast<int>(w * cell_size);
            scene.height = static_cast<int>(h * cell_size);
            have_size = true;
        } else if (st == "speed") {
            std::int64_t s = 0;
            if (words.size() != 2 || !parse_int(words[1], s) || s < 1 || s > 1000)
                return fail("expected: speed FRAMES_PER_SECOND (1 to 1000)");
            scene.speed = static_cast<int>(s);
        } else if (st == "set") {
            if (words.size() != 3) return fail("expected: set NAME VALUE");
            if (std::string why = check_setting(words[1], words[2]); !why.empty()) return fail(why);
            scene.settings.emplace_back(words[1], words[2]);
        } else if (st == "legend") {
            if (words.size() < 3 || words[1].size() != 1) return fail("expected: legend CHARACTER KIND [NAME=VALUE ...]");
            const GameKind* k = g.kind(words[2]);
            if (!k) return fail("unknown kind: " + words[2]);
            LegendValue v{k, {}};
            std::string why;
            if (!parse_fields(*k, words, 3, v.fields, why)) return fail(why);
            legend[words[1][0]] = std::move(v);
        } else if (st == "map") {
            if (words.size() != 1) return fail("expected: map");
            in_map = true;
            map_row = 0;
            map_start_line = line_no;
        } else if (st == "put" || st == "at") {
            if (words.size() < 4) return fail("expected: " + st + " KIND " + (st == "put" ? "COLUMN ROW" : "X Y") + " [NAME=VALUE ...]");
            const GameKind* k = g.kind(words[1]);
            if (!k) return fail("unknown kind: " + words[1]);
            std::int64_t a = 0, b = 0;
            if (!parse_int(words[2], a) || !parse_int(words[3], b)) return fail("malformed number in: " + line.substr(first));
            const std::int64_t scale = st == "put" ? cell_size : 1;
            const std::int64_t lo = st == "put" ? min_cell_number : min_pixel, hi = st == "put" ? max_cell_number : max_pixel;
            if (a < lo || a > hi || b < lo || b > hi)
                return fail("a position must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found: " +
                            words[2] + " " + words[3]);
            if (scene.placed.size() >= max_objects)
                return fail("a scene may hold at most " + std::to_string(max_objects) + " objects");
            engine::PlacedObject p;
            p.kind = k;
            p.x = static_cast<float>(a * scale);
            p.y = static_cast<float>(b * scale);
            p.source_line = line_no;
            std::string why;
            if (!parse_fields(*k, words, 4, p.fields, why)) return fail(why);
            scene.placed.push_back(std::move(p));
        } else if (st == "end") {
            return fail("end without map");
        } else {
            return fail("unknown statement: " + st);
        }
    }
    if (in_map) {
        line_no = map_start_line;
        return fail("map without end");
    }
    if (!have_name) {
        line_no = std::max(line_no, 1);
        return fail("empty scene file: the first statement must be: scene NAME");
    }
    if (!have_size) {
        if (map_width == 0) { line_no = 1; return fail("no size statement and no map"); }
        if (static_cast<std::int64_t>(map_width) * map_row > max_cells) {
            line_no = map_start_line;
            return fail("a scene may hold at most 1024 x 1024 cells");
        }
        scene.width = map_width * cell_size;
        scene.height = map_row * cell_size;
    }
    result.scene = std::move(scene);
    return result;
}

SceneParse parse_scene_file(const Game& g, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    SceneParse r;
    if (!in) {
        r.error = file.string() + ":0: cannot read the file";
        return r;
    }
    std::error_code ec;
    if (const auto bytes = std::filesystem::file_size(file, ec);
        !ec && bytes > static_cast<std::uintmax_t>(max_file_bytes)) {
        r.error = file.string() + ":0: the file is larger than " + std::to_string(max_file_bytes) + " bytes";
        return r;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse_scene_text(g, ss.str(), file.string());
}

}  // namespace game
