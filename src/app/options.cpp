// Parsing the command line.
#include "app/options.h"

#include <cstdint>

#include "core/fields.h"

namespace app {

// Turns the argument list into an Options value in one pass from left to right, then tests the
// combinations that can be judged once everything has been read. Two lambdas made afresh for each
// argument fetch an option's value and move the loop past it. The first error ends the parsing
// with a message, and an empty string means success. The usage text is kept by hand beside the
// parser, so a new option has to be added to both.
std::string usage() {
    return "usage: gleamhollow [--scene NAME|FILE] [--data-dir DIR] [--levels-dir DIR] [--fullscreen]\n"
           "                   [--smooth] [--volume 0-100] [--music-volume 0-100]\n"
           "                   [--headless] [--via-map] [--frames N | --ticks N] [--seed N] [--input FILE]\n"
           "                   [--replay FILE]\n"
           "                   [--dump FILE|-] [--dump-every tick|frame] [--screenshot FILE] [--speed]\n"
           "                   [--pictures DIR [--picture-every N]]\n"
           "                   [--hash] [--soak TICKS [--seed N]]\n"
           "                   [--frame-stats FILE] [--state-file FILE] [--export-level FILE]\n"
           "                   [--help] [--version]\n"
           "       gleamhollow --check-level FILE [--check-level FILE ...]\n";
}

std::string parse_options(const std::vector<std::string>& args, Options& out) {
    // Clears what an earlier call left behind. After an error, out still holds the options read up
    // to that point.
    out = Options{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) -> std::string {
            // The next argument is taken whatever it looks like: "--scene --headless" names a
            // scene "--headless" and does not switch headless on.
            if (i + 1 >= args.size()) return "option " + a + " needs a value";
            into = args[++i];
            return {};
        };
        // Counts stay far below what the runner's frame arithmetic could
        // overflow; a seed may be any whole number.
        auto count = [&](std::optional<std::int64_t>& into, std::int64_t most = 1'000'000'000'000) -> std::string {
            std::string v;
            if (std::string e = value(v); !e.empty()) return e;
            std::int64_t n = 0;
            // The upper bound is inclusive, so --volume takes 100 and refuses 101. On failure the
            // target keeps its old value, which the callers below rely on.
            if (!game::parse_int(v, n) || n < 0 || n > most)
                return "option " + a + " needs a whole number from 0 to " + std::to_string(most) + ", not '" + v + "'";
            into = n;
            return {};
        };
        std::string err;
        if (a == "--scene") err = value(out.scene);
        else if (a == "--data-dir") err = value(out.data_dir);
        else if (a == "--levels-dir") err = value(out.levels_dir);
        else if (a == "--check-level") {
            std::string file;
            err = value(file);
            if (err.empty()) out.check_levels.push_back(file);
        }
        else if (a == "--fullscreen") out.fullscreen = true;
        else if (a == "--smooth") out.smooth = true;
        else if (a == "--volume") err = count(out.volume, 100);
        else if (a == "--music-volume") err = count(out.music_volume, 100);
        else if (a == "--headless") out.headless = true;
        else if (a == "--via-map") out.via_map = true;
        else if (a == "--frames") err = count(out.frames);
        else if (a == "--ticks") err = count(out.ticks);
        else if (a == "--seed") {
            // Goes through a signed value because count works on those; with the limit at
            // INT64_MAX and negatives refused, the cast to unsigned changes nothing.
            std::optional<std::int64_t> s;
            err = count(s, INT64_MAX);
            if (s) out.seed = static_cast<std::uint64_t>(*s);
        } else if (a == "--input") err = value(out.input);
        else if (a == "--replay") err = value(out.replay);
        else if (a == "--dump") err = value(out.dump);
        else if (a == "--dump-every") {
            err = value(out.dump_every);
            if (err.empty() && out.dump_every != "tick" && out.dump_every != "frame")
                err = "option --dump-every takes tick or frame, not '" + out.dump_every + "'";
        } else if (a == "--screenshot") err = value(out.screenshot);
        else if (a == "--pictures") err = value(out.pictures_dir);
        else if (a == "--picture-every") {
            std::optional<std::int64_t> n;
            err = count(n, 100000);
            // Tests err first, since n is empty after a failed count. Zero is refused because the
            // runner divides the frame number by this value to pick its frames.
            if (err.empty() && *n == 0) err = "option --picture-every needs at least 1";
            if (n) out.picture_every = *n;
        }
        else if (a == "--speed") out.speed = true;
        else if (a == "--frame-stats") err = value(out.frame_stats);
        else if (a == "--state-file") err = value(out.state_file);
        else if (a == "--export-level") err = value(out.export_level);
        else if (a == "--hash") out.hash = true;
        else if (a == "--soak") {
            err = count(out.soak);
            // Soak implies headless, so main reaches run_headless without a separate --headless.
            out.headless = true;
        } else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--version") out.version = true;
        else err = "unknown option: " + a;
        if (!err.empty()) return err;
    }
    // Waits until the loop is over so that the order of the options does not matter: "--dump-every
    // tick --dump -" is accepted. The optionals are tested for presence, not value, so --frames 0
    // with --ticks 5 is refused too.
    if (out.frames && out.ticks) return "give either --frames or --ticks, not both";
    if (out.soak && (out.frames || out.ticks || !out.input.empty()))
        return "option --soak plays by itself: no --frames, --ticks or --input";
    // Text options have no mark of presence, so one given an empty value counts as not given.
    if (!out.replay.empty() && !out.input.empty()) return "give either --replay or --input, not both";
    if (!out.dump_every.empty() && out.dump.empty()) return "option --dump-every needs --dump";
    if (out.via_map && out.scene.empty()) return "option --via-map needs --scene";
    if (!out.pictures_dir.empty() && !out.headless) return "option --pictures needs --headless";
    return {};
}

}  // namespace app
