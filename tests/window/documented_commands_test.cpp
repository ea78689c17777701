// Every command line the README and docs/*.md show, run as written: read
// from the documents' own text (the lines of ```sh blocks and of indented
// code, and code spans that start with a command of this repository), so
// that a documented
// option or script cannot go missing again.
//
// They run in a scratch folder laid out like the checkout (build/ and the
// scripts linked in, levels/ a folder of links, so that anything written
// lands in the scratch folder), with a scratch per-user data folder, a
// virtual display for the window and a frame limit on window runs.
// Placeholders are filled with a real value of their kind (NAME a level,
// FILE a file of the kind its option takes, DIR a data folder with a
// finished test-play in it, N and SECONDS small counts), an optional [part]
// is taken with its placeholder filled, and of a|b the first is taken.
// What would take long or build another preset is checked instead of run:
// a make target with make -n (it exists and its recipe resolves), the fuzz
// script and the hash check (make test runs the latter) by their syntax,
// and a soak of more than a thousand ticks a level with 20.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "editor/editor_run.h"
#include "support/fixture.h"
#include "window/window_harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path root = GLEAMHOLLOW_SOURCE_DIR;

struct Command {
    std::string where;  // FILE:LINE
    std::string text;
};

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool executable(const fs::path& p) { return access(p.c_str(), X_OK) == 0 && fs::is_regular_file(p); }

// A command of this repository: the game, a make target, or one of its
// executable scripts.
bool is_command(const std::string& text) {
    const std::vector<std::string> w = words_of(text);
    if (w.empty()) return false;
    if (w[0] == "gleamhollow" || w[0] == "build/release/gleamhollow" || w[0] == "make") return true;
    return (w[0].starts_with("scripts/") || w[0].starts_with("bench/")) && executable(root / w[0]);
}

std::vector<Command> documented_commands() {
    std::vector<fs::path> files = {root / "README.md"};
    for (const auto& e : fs::directory_iterator(root / "docs"))
        if (e.path().extension() == ".md") files.push_back(e.path());
    std::vector<Command> out;
    for (const fs::path& file : files) {
        const std::string text = read(file);
        const std::string name = fs::relative(file, root).string();
        int line = 1;
        bool in_sh = false, in_block = false;
        std::string joined;
        int joined_line = 0;
        std::istringstream lines(text);
        std::string prose;  // the paragraph's text outside blocks, for spans across lines
        int prose_line = 0;
        auto spans = [&](const std::string& para, int at) {
            for (std::size_t i = para.find('`'); i != std::string::npos;) {
                const std::size_t end = para.find('`', i + 1);
                if (end == std::string::npos) break;
                std::string span = para.substr(i + 1, end - i - 1);
                std::replace(span.begin(), span.end(), '\n', ' ');
                if (is_command(span)) out.push_back({name + ":" + std::to_string(at), span});
                i = para.find('`', end + 1);
            }
        };
        for (std::string l; std::getline(lines, l); ++line) {
            if (l.starts_with("```")) {
                if (!in_block) {
                    spans(prose, prose_line);
                    prose.clear();
                    in_block = true;
                    in_sh = l == "```sh";
                } else {
                    in_block = in_sh = false;
                }
                continue;
            }
            if (in_block) {
                if (!in_sh) continue;
                std::string cmd = l.substr(0, l.find(" #"));
                if (joined.empty()) joined_line = line;
                const bool more = !cmd.empty() && cmd.back() == '\\';
                if (more) cmd.pop_back();
                joined += cmd + " ";
                if (!more) {
                    if (is_command(joined)) out.push_back({name + ":" + std::to_string(joined_line), joined});
                    joined.clear();
                }
                continue;
            }
            // An indented code line.
            if (l.starts_with("    ") && is_command(l)) {
                out.push_back({name + ":" + std::to_string(line), l});
                continue;
            }
            if (l.empty()) {
                spans(prose, prose_line);
                prose.clear();
                continue;
            }
            if (prose.empty()) prose_line = line;
            prose += l + "\n";
        }
        spans(prose, prose_line);
    }
    return out;
}

// The scratch checkout the commands run in, and what their placeholders
// stand for.
struct Scratch {
    fs::path dir, data, display;
    std::string export_dir;
};

void link_into(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::create_symlink(e.path(), to / e.path().filename());
}

// A word with its placeholder filled; `option` is the word before it.
std::string filled(const std::string& word, const std::string& option, const Scratch& s) {
    if (word == "NAME" || word == "LEVEL") return "dirt_and_emeralds";
    if (word == "FILE_OR_NAME") return "physics_demo";
    if (word == "levels/NAME.scene") return "levels/exported_here.scene";  // written, so a new name
    if (word == "DIR") return option == "--data-dir" && !s.export_dir.empty() ? s.export_dir : s.data.string();
    if (word == "N" || word == "SECONDS") return "3";
    if (word == "TICKS") return "20";
    if (word == "0-100") return "40";
    if (word == "MOVES") return "moves.txt";
    if (word == "OUT.input") return "out.input";
    if (word == "TARGET...") return "scene_file_fuzz";
    if (word == "FILE") {
        if (option == "--input") return "levels/solutions/dirt_and_emeralds.all.input";
        if (option == "--replay") return (s.data / "Gleamhollow" / "Gleamhollow" / "dirt_and_emeralds.star1.input").string();
        if (option == "--check-level" || option == "--scene") return "levels/dirt_and_emeralds.scene";
        return "out.file";
    }
    return word;
}

std::string as_run(const std::string& text, const Scratch& s) {
    std::string flat;
    // [optional parts] are taken; of a|b alternatives the first.
    for (char c : text)
        if (c != '[' && c != ']') flat += c;
    std::vector<std::string> w = words_of(flat);
    std::string out, option;
    for (std::string& word : w) {
        if (const auto bar = word.find('|'); bar != std::string::npos && word.find('"') == std::string::npos)
            word = word.substr(0, bar);
        const std::string f = filled(word, option, s);
        out += (out.empty() ? "" : " ") + f;
        option = word;
    }
    return out;
}

TEST(DocumentedCommands, EveryCommandLineOfTheDocsRunsAsWritten) {
    const std::vector<Command> commands = documented_commands();
    // The documents show the game's own commands: the list is not empty.
    ASSERT_FALSE(commands.empty());

    Scratch s;
    s.dir = fixture::scratch_dir("documented");
    s.data = s.dir / "data";
    fs::create_directories(s.data);
    fs::create_symlink(root / "build", s.dir / "build");
    fs::create_symlink(root / "scripts", s.dir / "scripts");
    fs::create_symlink(root / "bench", s.dir / "bench");
    fs::create_symlink(root / "fuzz", s.dir / "fuzz");
    link_into(root / "levels", s.dir / "levels");
    link_into(root / "levels" / "solutions", s.dir / "levels" / "solutions");
    std::ofstream(s.dir / "moves.txt") << "D R R\n";
    window_test::Display display(1280, 1024, false);
    ASSERT_TRUE(display.ok()) << display.error();

    // A finished test-play to export, made as a player makes it.
    {
        editor_run::Level r("scene edited\nsize 8 4\nset level_time 60\nset emeraldscore 0\nmap\n"
                            "########\n#P.. .X#\n#......#\n########\nend\n");
        r.play("0 key_down right\n", 1);
        r.click_on("o_edit");
        r.click_on("o_testlevel");
        r.play("", 120);
        ASSERT_TRUE(r->files.exists(game::test_play_file_name));
        s.export_dir = r.dir().string();
        // Also in the per-user data folder, for the command without --data-dir.
        const fs::path user = s.data / "Gleamhollow" / "Gleamhollow";
        fs::create_directories(user);
        fs::copy_file(r.dir() / std::string(game::test_play_file_name), user / std::string(game::test_play_file_name));
    }
    // A kept run to replay: the first level solved from its map.
    const std::string env = "cd '" + s.dir.string() + "' && export XDG_DATA_HOME='" + s.data.string() +
                            "' HOME='" + s.dir.string() + "' SDL_AUDIODRIVER=dummy DISPLAY=" + display.name() + " && ";
    ASSERT_EQ(std::system((env + "'" + GLEAMHOLLOW_BINARY + "' --headless --via-map --scene dirt_and_emeralds --input "
                           "levels/solutions/dirt_and_emeralds.all.input --ticks 400 > /dev/null 2>&1")
                              .c_str()),
              0);

    for (const Command& c : commands) {
        const std::vector<std::string> w = words_of(c.text);
        std::string run = as_run(c.text, s);
        if (w[0] == "make") {
            run = "make -n -C '" + root.string() + "' " + run.substr(std::min<std::size_t>(4, run.size()));
        } else if (w[0] == "scripts/fuzz.sh" || w[0] == "scripts/check-hashes.sh") {
            run = "bash -n " + w[0];
        } else if (w[0] == "gleamhollow" || w[0] == "build/release/gleamhollow") {
            // The documented name of the game becomes the binary under test.
            const std::string binary = std::string("'").append(GLEAMHOLLOW_BINARY).append("'");
            run.replace(0, w[0].size(), binary);
            const bool window = c.text.find("--headless") == std::string::npos && c.text.find("--help") == std::string::npos &&
                                c.text.find("--check-level") == std::string::npos && c.text.find("--soak") == std::string::npos &&
                                c.text.find("--export-level") == std::string::npos && c.text.find("--version") == std::string::npos;
            if (window) run += " --frames 30";
            run = std::regex_replace(run, std::regex("--soak [0-9]{4,}"), "--soak 20");
        }
        const fs::path log = s.dir / "command.log";
        const int status = std::system((env + run + " < /dev/null > '" + log.string() + "' 2>&1").c_str());
        if (std::getenv("GLEAMHOLLOW_LIST_COMMANDS")) std::cerr << c.where << ": " << run << "\n";
        EXPECT_EQ(status, 0) << c.where << ": " << c.text << "\nran: " << run << "\n" << read(log);
    }
}

}  // namespace
