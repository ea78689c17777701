// A save that is killed half-way keeps the progress: the progress file after
// every kill of a child saving off the frame holds one whole save
// (support/save_crash.h).
#include <gtest/gtest.h>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "engine/world.h"
#include "support/fixture.h"
#include "support/save_crash.h"

namespace {

namespace fs = std::filesystem;

// The progress of save number n: large enough that writing it takes several
// system calls, and every value tied to n, so a mix of two saves is caught.
game::ValueList progress(std::int64_t n) {
    game::ValueList values{std::string("levelmap0"), static_cast<double>(n)};
    for (int i = 0; i < 4000; ++i) values.emplace_back(static_cast<double>(n * 7919 + i));
    return values;
}

TEST(SaveCrash, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    const fs::path dir = fixture::scratch_dir("save_crash");
    engine::World w;
    w.files.set_directory(dir);
    save_crash::Saver saver;
    saver.file_name = "Overworld1.lvlmap";
    saver.save = [&](std::int64_t n) {
        const std::string bytes = game::encode_container(game::value_list_to_text(progress(n)));
        // Save 0 is the test's own, written at once before any child is
        // forked (a child has none of its parent's threads); the child saves
        // off the frame, on the store's thread, as the game does, and a save
        // counts as finished once the store says it is on the disk.
        if (n == 0) return w.files.write(saver.file_name, bytes);
        w.files.write_later(saver.file_name, bytes);
        const auto outcome = w.files.outcome_of(w.files.submit());
        return outcome.size() == 1 && outcome[0].written();
    };
    saver.saved_number = [&](const fs::path& file) -> std::int64_t {
        const auto bytes = w.files.read(file.filename().string());
        if (!bytes) return -1;
        const game::ContainerRead read = game::decode_container(*bytes);
        if (!read.payload) return -1;
        const auto values = game::value_list_from_text(*read.payload);
        if (!values) return -1;
        const auto n = game::number_at(*values, 1);
        if (!n || game::value_list_to_text(progress(static_cast<std::int64_t>(*n))) != *read.payload) return -1;
        return static_cast<std::int64_t>(*n);
    };
    save_crash::kill_while_saving(dir, saver, 300);
}

}  // namespace
