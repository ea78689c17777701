// Fuzzing the input-script reader: bytes given to the headless runner as its
// --input file, replayed into a small cave for a few seconds of play, through
// the same runner that tests and level designers use.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/runner.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own with the cave, the script and the data
// folder.
struct Workplace {
    fs::path dir = fs::temp_directory_path() / ("gleamhollow-input-fuzz-" + std::to_string(::getpid()));
    Workplace() {
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "cave.scene") << "scene cave\nsize 8 6\nmap\n########\n#P .*O #\n#.O* ..#\n#  .B. #\n#* t . #\n########\nend\n";
    }
    ~Workplace() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workplace place;
    const fs::path script = place.dir / "script.input";
    std::ofstream(script, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    app::Options options;
    options.headless = true;
    options.scene = (place.dir / "cave.scene").string();
    options.levels_dir = (place.dir / "levels").string();
    options.data_dir = (place.dir / "data").string();
    options.input = script.string();
    options.frames = 240;
    std::ostringstream out, err;
    const int status = app::run_headless(options, out, err);
    // A refused script says where and why; a good one plays to the end.
    if (status == 2 && err.str().find(script.string() + ":") != 0) __builtin_trap();
    return 0;
}
