// Bad arguments in headless use: one message that says what is wrong and
// where, exit status 2, and nothing is run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/runner.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs arguments through app::parse_options and then app::run_headless, as a command line would
// go. The table's cases parse without complaint and fail only in the run, so the whole error
// stream is compared. The checks after the loop cover arguments that parsing itself refuses, where
// the returned text is the message.
TEST(BadArguments, EachGivesOneMessageAndStatusTwo) {
    const fs::path dir = fixture::scratch_dir("bad_arguments");
    const std::string folder = dir.string(), missing = (dir / "missing.input").string();
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // run reads it. Its second line asks for 0 columns, hence ":2:" in the messages.
    std::ofstream(dir / "bad.scene") << "scene bad\nsize 0 3\n";
    const std::string bad_scene = (dir / "bad.scene").string();
    const std::string a_file = (dir / "not_a_folder").string();
    std::ofstream(a_file) << "x";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // /dev/zero never ends, so its case finishes only if the reader stops at 16 * 1024 * 1024 =
    // 16777216 bytes.
    const Case cases[] = {
        {{"--input", folder}, folder + ":0: cannot read the input script"},
        {{"--input", missing}, missing + ":0: cannot read the input script"},
        {{"--scene", "no_such_scene"}, "no scene or scene file named no_such_scene"},
        {{"--scene", bad_scene}, bad_scene + ":2: expected: size COLUMNS ROWS (1 to 4096)"},
        {{"--soak", "10", "--scene", bad_scene}, bad_scene + ":2: expected: size COLUMNS ROWS (1 to 4096)"},
        {{"--replay", "/dev/zero"}, "/dev/zero: the file is larger than 16777216 bytes"},
        {{"--replay", folder}, folder + ": cannot read the file: it is a folder"},
        {{"--levels-dir", a_file}, "no levels folder at " + a_file + " (--levels-dir names one)"},
    };
    for (const Case& c : cases) {
        // A case's own arguments follow these, and the last case relies on its --levels-dir
        // overriding this one.
        std::vector<std::string> args = {"--headless", "--data-dir", folder, "--levels-dir", folder};
        args.insert(args.end(), c.args.begin(), c.args.end());
        app::Options options;
        ASSERT_EQ(app::parse_options(args, options), "") << c.message;
        std::ostringstream out, err;
        EXPECT_EQ(app::run_headless(options, out, err), 2) << c.message;
        EXPECT_EQ(err.str(), c.message + "\n");
        EXPECT_EQ(out.str(), "") << c.message;
    }
    app::Options options;
    EXPECT_EQ(app::parse_options({"--soak", "10", "--ticks", "5"}, options),
              "option --soak plays by itself: no --frames, --ticks or --input");
    // An empty value would otherwise be taken for no option at all.
    EXPECT_EQ(app::parse_options({"--headless", "--scene", ""}, options), "option --scene needs a value, not an empty text");
    // The length 9 is given because a string made from the bare literal would end at the NUL and
    // lose "ne".
    EXPECT_EQ(app::parse_options({std::string("--sce\x7f\0ne", 9)}, options), "unknown option: --sce\\x7f\\x00ne");
}

}  // namespace
