// The scene-file reader.
#include "core/scene_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <vector>

#include "core/fields.h"
#include "core/cave.h"
#include "core/grid_limits.h"

namespace game {

namespace {

// Turns the text of a scene file into a scene definition, or into one error message that names the
// line. The text is cut into lines; each goes to the open map or is split into words and handed to
// the reader its first word selects. Those readers share the scene built so far, the legend and
// the position in the file, so order matters: the name comes first, and a legend line affects only
// map rows after it. The first complaint ends the reading. Checks that need the whole file, such
// as a map left open or a size never given, run after the last line.
constexpr std::int64_t max_cells = max_scene_cells;
// What a reader refuses before it stores anything (docs/levels.md lists
// these): the whole file, one line, the map's rows and columns, the objects
// of a scene, and cell and pixel positions, which become the elements'
// 16-bit cell numbers.
constexpr std::int64_t max_file_bytes = 16 * 1024 * 1024;
constexpr std::size_t max_line_chars = 8192;
constexpr int max_map_side = 4096;
// More objects than cells are allowed because put and at can stack objects on cells a map has
// already filled.
constexpr std::size_t max_objects = 2 * max_cells;
constexpr std::int64_t max_cell_number = 32767, min_cell_number = -32768;
// The largest pixel is 32767 * 32 = 1048544 and the smallest -1048576. Both are far below 2^24, so
// the whole numbers between them survive the conversion to float exactly.
constexpr std::int64_t max_pixel = max_cell_number * 32, min_pixel = min_cell_number * 32;

// Searched from the top in both directions, by character and by kind, so the first match wins. A
// character or kind listed twice would hide its later entry.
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
    // Quotes may open in the middle of a word and vanish from it: title "A ; B" ; note gives the
    // two words title and A ; B, and NAME="a b" stays one word.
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
        // Setting in_word here lets "" produce an empty word instead of disappearing.
        if (ch == '"') { quoted = true; in_word = true; continue; }
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (in_word) { out.push_back(cur); cur.clear(); in_word = false; }
            continue;
        }
        cur += ch;
        in_word = true;
    }
    if (quoted) return false;
    // A word that runs up to the end of the line or to a ';' has no blank after it to store it.
    if (in_word) out.push_back(cur);
    return true;
}

// What a map character stands for. The kind is only pointed at, not owned; the fields are copied
// into each object placed with the character.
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

namespace {

// One reading of a scene file: the scene so far, the legend in force and
// where the reader is. Each statement has its reader in the table below;
// every reader gives what is wrong, or nothing.
class SceneReader {
public:
    // Keeps references to the cave and the file name, so both must outlive the reader. A default
    // entry whose kind the cave does not know is left out, and its character then counts as
    // unknown in a map.
    SceneReader(const Cave& g, const std::string& file_name) : g_(g), file_name_(file_name) {
        scene_.source = file_name;
        for (const LegendEntry& e : default_legend)
            if (const GameKind* k = g.kind(e.kind)) legend_[e.ch] = LegendValue{k, {}};
    }

    SceneParse read(std::string_view text) {
        if (static_cast<std::int64_t>(text.size()) > max_file_bytes)
            return fail("the file is larger than " + std::to_string(max_file_bytes) + " bytes");
        for (std::size_t at = 0; at < text.size();) {
            // Without a further newline find gives npos, which min turns into the end of the text.
            // For "ab\ncd" the lines end at 2 and 5, and the next start, 6, stops the loop. A
            // newline at the very end therefore adds no empty line.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            ++line_no_;
            if (end - at > max_line_chars)
                return fail("a line may hold at most " + std::to_string(max_line_chars) + " characters");
            line_.assign(text.substr(at, end - at));
            at = end + 1;
            // Files with CRLF line ends would otherwise carry a '\r' into map rows, where it would
            // be looked up as a map character.
            if (!line_.empty() && line_.back() == '\r') line_.pop_back();
            if (std::string why = read_line(); !why.empty()) return fail(why);
        }
        return finish();
    }

private:
    using Statement = std::string (SceneReader::*)();
    struct StatementRow {
        std::string_view word;
        Statement read;
    };
    // The table is static, so the span stays valid after the return. The words put and at share
    // one reader, which looks at the word again to tell them apart.
    static std::span<const StatementRow> statements() {
        static constexpr StatementRow table[] = {
            {"scene", &SceneReader::scene_statement}, {"title", &SceneReader::title_statement},
            {"size", &SceneReader::size_statement},   {"speed", &SceneReader::speed_statement},
            {"set", &SceneReader::set_statement},     {"legend", &SceneReader::legend_statement},
            {"map", &SceneReader::map_statement},     {"put", &SceneReader::place_statement},
            {"at", &SceneReader::place_statement},    {"end", &SceneReader::end_statement},
        };
        return table;
    }

    // Builds a fresh result, so nothing of the half-read scene gets out with the error. Callers
    // set line_no_ first when the fault belongs to another line.
    SceneParse fail(const std::string& what) {
        SceneParse result;
        result.error = file_name_ + ":" + std::to_string(line_no_) + ": " + what;
        return result;
    }

    std::string read_line() {
        // Texts of a scene become names of kinds, families and files: a NUL
        // byte would cut a file name short, so no control character passes.
        for (std::size_t col = 0; col < line_.size(); ++col) {
            // Where char is signed, bytes from 0x80 up would be negative and count as control
            // characters; the cast lets UTF-8 text through.
            const auto ch = static_cast<unsigned char>(line_[col]);
            if (ch < 0x20 && ch != '\t' && ch != '\r')
                return "a control character (code " + std::to_string(ch) + ") in column " + std::to_string(col);
        }
        // Must come before the blank and comment tests: inside a map an empty line is a row, and
        // ';' and '"' are map characters like others.
        if (in_map_) return map_row();
        first_ = line_.find_first_not_of(" \t");
        if (first_ == std::string::npos || line_[first_] == ';') return {};
        if (!tokenize(line_, words_)) return "unclosed quote";
        // A line holding only a stray '\r' passes the blank test above but yields no words;
        // words_[0] below needs at least one.
        if (words_.empty()) return {};
        if (!have_name_ && words_[0] != "scene") return "the first statement must be: scene NAME";
        for (const StatementRow& st : statements())
            if (st.word == words_[0]) return (this->*st.read)();
        return "unknown statement: " + words_[0];
    }

    // A row of the map, or its end.
    std::string map_row() {
        std::string_view row = line_;
        // The map ends at a line whose only word is end, with blanks before it or a comment after
        // it allowed. The prefix test spares other rows the splitting. A line such as "endless" or
        // "end x" remains a row.
        if (const std::size_t first = row.find_first_not_of(" \t");
            first != std::string_view::npos && row.substr(first).starts_with("end")) {
            std::vector<std::string> w;
            tokenize(row, w);
            if (!w.empty() && w[0] == "end" && w.size() == 1) {
                in_map_ = false;
                return {};
            }
        }
        if (row.size() > static_cast<std::size_t>(max_map_side))
            return "a map row may hold at most " + std::to_string(max_map_side) + " columns";
        if (map_row_ >= max_map_side) return "a map may hold at most " + std::to_string(max_map_side) + " rows";
        for (std::size_t col = 0; col < row.size(); ++col) {
            const char ch = row[col];
            // A space places nothing but still counts towards the row's length, and so towards the
            // width taken from the map.
            if (ch == ' ') continue;
            auto it = legend_.find(ch);
            if (it == legend_.end()) return std::string("unknown map character '") + ch + "' in column " + std::to_string(col);
            if (scene_.placed.size() >= max_objects) return "a scene may hold at most " + std::to_string(max_objects) + " objects";
            engine::PlacedObject p;
            p.kind = it->second.kind;
            p.x = static_cast<float>(static_cast<int>(col) * cell_size);
            p.y = static_cast<float>(map_row_ * cell_size);
            // Copied, not moved, since the same legend entry serves later occurrences of the
            // character.
            p.fields = it->second.fields;
            p.source_line = line_no_;
            scene_.placed.push_back(std::move(p));
        }
        map_width_ = std::max(map_width_, static_cast<int>(row.size()));
        // Empty rows count too, so a blank line pushes the rows below it down by one cell.
        ++map_row_;
        return {};
    }

    // The NAME=VALUE settings of a placed object, from the word at `from` on.
    std::string fields(const engine::Kind& kind, std::size_t from, engine::FieldSettings& out) const {
        // Splits at the first '=', so a=b=c sets a to b=c. Repeated names are all kept, in the
        // order written. After an error `out` may hold the settings before the bad one; both
        // callers then drop it.
        for (std::size_t i = from; i < words_.size(); ++i) {
            const std::string& w = words_[i];
            const auto eq = w.find('=');
            if (eq == std::string::npos || eq == 0) return "expected NAME=VALUE, found: " + w;
            std::string name = w.substr(0, eq), value = w.substr(eq + 1);
            if (std::string why = check_field(name, value, game_kind(kind).element); !why.empty()) return why;
            out.emplace_back(std::move(name), std::move(value));
        }
        return {};
    }

    std::string scene_statement() {
        if (have_name_) return "a second scene statement";
        if (words_.size() != 2) return "expected: scene NAME";
        scene_.name = words_[1];
        have_name_ = true;
        return {};
    }

    std::string title_statement() {
        if (words_.size() != 2 || words_[1].empty()) return "expected: title \"WORDS A PLAYER READS\"";
        scene_.title = words_[1];
        return {};
    }

    std::string size_statement() {
        std::int64_t w = 0, h = 0;
        // Each side is bounded before the two are multiplied below, so the product cannot
        // overflow.
        if (words_.size() != 3 || !parse_int(words_[1], w) || !parse_int(words_[2], h) || w < 1 || h < 1 ||
            w > max_scene_side || h > max_scene_side)
            return "expected: size COLUMNS ROWS (1 to 4096)";
        if (w * h > max_cells) return "a scene may hold at most 1024 x 1024 cells";
        // The scene keeps its size in pixels, while the statement counts cells.
        scene_.width = static_cast<int>(w * cell_size);
        scene_.height = static_cast<int>(h * cell_size);
        // From here on the map's extent no longer decides the scene's size.
        have_size_ = true;
        return {};
    }

    std::string speed_statement() {
        std::int64_t speed = 0;
        if (words_.size() != 2 || !parse_int(words_[1], speed) || speed < 1 || speed > 1000)
            return "expected: speed FRAMES_PER_SECOND (1 to 1000)";
        scene_.speed = static_cast<int>(speed);
        return {};
    }

    std::string set_statement() {
        if (words_.size() != 3) return "expected: set NAME VALUE";
        if (std::string why = check_setting(g_, words_[1], words_[2]); !why.empty()) return why;
        scene_.settings.emplace_back(words_[1], words_[2]);
        return {};
    }

    std::string legend_statement() {
        // One character means one byte, so a letter that UTF-8 writes in several bytes is refused.
        if (words_.size() < 3 || words_[1].size() != 1) return "expected: legend CHARACTER KIND [NAME=VALUE ...]";
        const GameKind* k = g_.kind(words_[2]);
        if (!k) return "unknown kind: " + words_[2];
        LegendValue v{k, {}};
        if (std::string why = fields(*k, 3, v.fields); !why.empty()) return why;
        // Replaces a default or earlier meaning for the rows still to come; objects already placed
        // keep the kind and fields they were given.
        legend_[words_[1][0]] = std::move(v);
        return {};
    }

    std::string map_statement() {
        if (words_.size() != 1) return "expected: map";
        in_map_ = true;
        map_row_ = 0;
        // Remembered because a missing end shows only at the end of the file, where the line
        // number would not lead back to the map.
        map_start_line_ = line_no_;
        return {};
    }

    // put KIND COLUMN ROW and at KIND X Y: one more object, at a cell or at a
    // pixel point.
    std::string place_statement() {
        const bool put = words_[0] == "put";
        if (words_.size() < 4) return "expected: " + words_[0] + " KIND " + (put ? "COLUMN ROW" : "X Y") + " [NAME=VALUE ...]";
        const GameKind* k = g_.kind(words_[1]);
        if (!k) return "unknown kind: " + words_[1];
        std::int64_t a = 0, b = 0;
        if (!parse_int(words_[2], a) || !parse_int(words_[3], b)) return "malformed number in: " + line_.substr(first_);
        // put 3 2 gives the point 3 * cell_size, 2 * cell_size; at 40 70 is taken as it stands.
        // The limits below are in the statement's own unit, so they are checked before the
        // scaling.
        const std::int64_t scale = put ? cell_size : 1;
        const std::int64_t lo = put ? min_cell_number : min_pixel, hi = put ? max_cell_number : max_pixel;
        if (a < lo || a > hi || b < lo || b > hi)
            return "a position must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found: " +
                   words_[2] + " " + words_[3];
        if (scene_.placed.size() >= max_objects) return "a scene may hold at most " + std::to_string(max_objects) + " objects";
        engine::PlacedObject p;
        p.kind = k;
        p.x = static_cast<float>(a * scale);
        p.y = static_cast<float>(b * scale);
        p.source_line = line_no_;
        // The object joins the scene only after its settings pass.
        if (std::string why = fields(*k, 4, p.fields); !why.empty()) return why;
        scene_.placed.push_back(std::move(p));
        return {};
    }

    // The end of an open map is taken by map_row, so this is reached only when no map is open.
    std::string end_statement() { return "end without map"; }

    // What the whole file must have given.
    SceneParse finish() {
        if (in_map_) {
            line_no_ = map_start_line_;
            return fail("map without end");
        }
        if (!have_name_) {
            line_no_ = std::max(line_no_, 1);
            return fail("empty scene file: the first statement must be: scene NAME");
        }
        if (!have_size_) {
            // Without a size statement the map must supply one. The width is also 0 when the map
            // had only empty rows, and objects from put or at do not count.
            if (map_width_ == 0) {
                line_no_ = 1;
                return fail("no size statement and no map");
            }
            // Widened to 64 bits before multiplying; the sides are each at most max_map_side here,
            // but their product may exceed the cell limit.
            if (static_cast<std::int64_t>(map_width_) * map_row_ > max_cells) {
                line_no_ = map_start_line_;
                return fail("a scene may hold at most 1024 x 1024 cells");
            }
            scene_.width = map_width_ * cell_size;
            scene_.height = map_row_ * cell_size;
        }
        SceneParse result;
        result.scene = std::move(scene_);
        return result;
    }

    const Cave& g_;
    const std::string& file_name_;
    engine::SceneDef scene_;
    std::map<char, LegendValue> legend_;
    int line_no_ = 0;
    std::string line_;
    std::size_t first_ = 0;  // the line's first character that is not blank
    std::vector<std::string> words_;
    bool have_name_ = false, have_size_ = false, in_map_ = false;
    // map_row_ is the next row's number and, after the map, its height; map_width_ is the longest
    // row met.
    int map_row_ = 0, map_width_ = 0, map_start_line_ = 0;
};

}  // namespace

// A reader holds the state of one parse, so each call makes its own.
SceneParse parse_scene_text(const Cave& g, std::string_view text, const std::string& file_name) {
    return SceneReader(g, file_name).read(text);
}

SceneParse parse_scene_file(const Cave& g, const std::filesystem::path& file) {
    // Binary mode hands over the bytes unchanged; read() removes the '\r' itself.
    std::ifstream in(file, std::ios::binary);
    SceneParse r;
    if (!in) {
        r.error = file.string() + ":0: cannot read the file";
        return r;
    }
    std::error_code ec;
    // Refuses an oversized file before loading it. If the size cannot be found, ec is set instead
    // of an exception thrown, and the check in read() still applies to the loaded text.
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
