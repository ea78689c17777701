// A save that fails is never silent: the player is told once, with the
// system's reason, what was earned stays in the game (a map entered again
// shows it) and is saved at the next chance once the fault is gone; a
// headless run that ends with unsaved progress ends with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/runner.h"
#include "campaign/campaign_run.h"
#include "campaign/save_container.h"
#include "campaign/saving.h"
#include "campaign/value_list.h"
#include "platform/data_dirs.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;
using campaign_test::Campaign;

// The star total in the map's progress file on the disk; -1 without one.
double total_on_disk(const fs::path& dir) {
    std::ifstream in(dir / "Overworld1.lvlmap", std::ios::binary);
    if (!in) return -1;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const game::ContainerRead r = game::decode_container(bytes.str());
    const auto values = r.payload ? game::value_list_from_text(*r.payload) : std::nullopt;
    return values ? game::number_at(*values, 1).value_or(-1) : -1;
}

std::size_t told(const game::Game& g, std::string_view message) {
    return static_cast<std::size_t>(std::count(g.messages.begin(), g.messages.end(), message));
}

struct Fault {
    const char* what;
    void (*make)(const fs::path& data);
    int error;
};

const Fault faults[] = {
    {"the data folder is a file", [](const fs::path& data) { std::ofstream(data) << "not a folder"; }, ENOTDIR},
    {"the progress file is a folder",
     [](const fs::path& data) { fs::create_directories(data / "Overworld1.lvlmap" / "inside"); }, EISDIR},
};

TEST(Saving, AFailedSaveIsToldOnceKeptInPlayAndSavedAtTheNextChance) {
    for (const Fault& f : faults) {
        const fs::path data = fixture::scratch_dir("saving") / "data";
        f.make(data);
        const std::string message = game::unsaved_message("Overworld1.lvlmap", std::generic_category().message(f.error));
        Campaign run(data);
        game::Game& g = run.g();
        // Level 0 finished with the exit star: the take-over and level 1's
        // unlock each save, and both fail.
        g.level_current = 0;
        run.finish_level(false, false);
        run.frames(engine::World::save_report_frames + 2);
        EXPECT_EQ(told(g, message), 1u) << f.what;
        ASSERT_EQ(run.tile(0)->stars, 1) << f.what;

        // Into level 0 and back with no more stars: the map is built again
        // from its progress, which the game still holds.
        run.click("o_jump_to_level", 17);
        ASSERT_EQ(g.scene().name, "dirt_and_emeralds") << f.what;
        g.level_current = 0;
        run.finish_level(false, false);
        run.frames(engine::World::save_report_frames + 2);
        EXPECT_EQ(run.tile(0)->stars, 1) << f.what;
        EXPECT_EQ(run.tile(1)->level_unlocked, 1) << f.what;
        EXPECT_EQ(g.level_stars_total, 1) << f.what;
        EXPECT_EQ(told(g, message), 1u) << f.what << ": told again";

        // The fault mended, the next save (a tile clicked) writes it all.
        fs::remove_all(data);
        run.click("o_jump_to_level", 17);
        run.frames(engine::World::save_report_frames + 2);
        g.finish_saves();
        EXPECT_EQ(total_on_disk(data), 1) << f.what;
        EXPECT_TRUE(game::save_before_quitting(g).empty()) << f.what;
        EXPECT_EQ(told(g, message), 1u) << f.what;
    }
}

TEST(Saving, AHeadlessRunThatCannotSaveSaysSoAndEndsWithStatusOne) {
    const fs::path data = fixture::scratch_dir("saving_runner") / "data";
    faults[0].make(data);
    const fs::path solution = platform::find_levels_dir() / "solutions" / "dirt_and_emeralds.all.input";
    app::Options options;
    ASSERT_EQ(app::parse_options({"--headless", "--scene", "dirt_and_emeralds", "--via-map", "--input",
                                  solution.string(), "--data-dir", data.string()},
                                 options),
              "");
    std::ostringstream out, err;
    EXPECT_EQ(app::run_headless(options, out, err), 1);
    const std::string progress = game::unsaved_message("x", std::generic_category().message(ENOTDIR));
    const std::string text = err.str();
    const auto first = text.find(progress);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(progress, first + 1), std::string::npos) << "told more than once:\n" << text;
}

}  // namespace
