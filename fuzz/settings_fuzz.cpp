// Fuzzing settings.json: the bytes are the file in the data folder, read as
// the game reads it when it is set up. A file that is refused is reported
// with the fixed message and replaced by the defaults, written whole; a file
// that is read gives settings that read back the same once written again.
// One game serves many runs (shared_game.h).
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "campaign/roster.h"
#include "campaign/settings.h"
#include "session/game.h"
#include "fuzz_folder.h"
#include "shared_game.h"

namespace {

struct Harness {
    fuzzing::FuzzFolder data{"settings-fuzz"};
    fuzzing::SharedGame game{[this](game::Game& g) {
        g.files.set_directory(data.path());
        game::build_roster(g, "/nonexistent-gleamhollow-levels");  // placeholders: a frame to show the report in
        g.start(0);
    }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    game::Game& g = harness.game.for_next_run();
    const std::filesystem::path file = harness.data.path() / std::string(game::settings_file);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    game::load_settings(g);
    if (!g.settings_report.empty()) {
        if (g.settings_report != game::settings_damaged_message || g.settings != game::default_settings()) __builtin_trap();
        g.finish_saves();
        std::ifstream in(file, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (game::settings_from_json(written) != game::default_settings()) __builtin_trap();
    } else {
        if (game::settings_from_json(game::settings_to_json(g.settings)) != g.settings) __builtin_trap();
        for (std::string_view button : game::pad_buttons) (void)game::input_of_button(g.settings, button);
    }
    // The report is shown in the next frame, as in play.
    g.run_unseen_frame({});
    g.settings_report.clear();
    g.settings = game::default_settings();
    return 0;
}
