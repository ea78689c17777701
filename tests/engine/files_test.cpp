// The writable directory: whole-file writes that never leave a half-written
// or missing file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "support/fixture.h"

namespace {

std::filesystem::path fresh_dir(const char* name) { return fixture::scratch_dir(std::string("files_") + name); }

TEST(Files, WriteReadSizeExistsRemove) {
    engine::FileStore files(fresh_dir("basic"));
    EXPECT_FALSE(files.exists("Overworld1.lvlmap"));
    EXPECT_FALSE(files.read("Overworld1.lvlmap").has_value());
    ASSERT_TRUE(files.write("Overworld1.lvlmap", std::string("ab\0c", 4)));
    EXPECT_TRUE(files.exists("Overworld1.lvlmap"));
    EXPECT_EQ(files.size("Overworld1.lvlmap"), 4);
    EXPECT_EQ(*files.read("Overworld1.lvlmap"), std::string("ab\0c", 4));
    ASSERT_TRUE(files.write("Overworld1.lvlmap", "new"));
    EXPECT_EQ(*files.read("Overworld1.lvlmap"), "new");
    EXPECT_TRUE(files.remove("Overworld1.lvlmap"));
    EXPECT_FALSE(files.exists("Overworld1.lvlmap"));
}

TEST(Files, AFailedWriteLeavesTheOldFileIntact) {
    const auto dir = fresh_dir("failed");
    engine::FileStore files(dir);
    ASSERT_TRUE(files.write("LevelDat001", "old contents"));
    // The temporary file cannot be made: a directory stands in its place.
    std::filesystem::create_directory(dir / "LevelDat001.tmp");
    std::filesystem::create_directory(dir / "LevelDat001.tmp" / "blocker");
    EXPECT_FALSE(files.write("LevelDat001", "new contents"));
    EXPECT_EQ(*files.read("LevelDat001"), "old contents");
}

TEST(Files, NamesStayInsideTheDirectory) {
    const auto dir = fresh_dir("inside");
    engine::FileStore files(dir / "data");
    ASSERT_TRUE(files.write("../escaped", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "escaped"));
}

}  // namespace
