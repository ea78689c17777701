// The writable directory: whole-file writes that never leave a half-written
// or missing file behind, and writes off the frame, whose bytes the readers
// see until they are on the disk or for good when they cannot be written.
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

std::string on_disk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Files, WritesOffTheFrameAreSeenAtOnceAndMadeInOrder) {
    const auto dir = fresh_dir("later");
    engine::FileStore files(dir);
    ASSERT_TRUE(files.write("a", "on the disk"));
    files.write_later("a", "first");
    files.write_later("b", "bee");
    files.write_later("a", "second");  // the same batch: written once, with these bytes
    // Readers see the newest bytes before the thread has written anything.
    EXPECT_EQ(files.read("a"), "second");
    EXPECT_EQ(files.size("b"), 3);
    EXPECT_TRUE(files.exists("b"));
    const std::uint64_t one = files.submit();
    files.write_later("a", "third");
    const std::uint64_t two = files.submit();
    EXPECT_EQ(files.submit(), 0u);  // nothing asked for since
    const auto first = files.outcome_of(one);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].name, "a");
    EXPECT_TRUE(first[0].written() && first[1].written());
    EXPECT_EQ(files.outcome_of(two).size(), 1u);
    EXPECT_EQ(on_disk(dir / "a"), "third");
    EXPECT_EQ(on_disk(dir / "b"), "bee");

    // A file removed is gone whether or not its write had begun, and a
    // write at once comes after the ones asked for before it.
    files.write_later("c", "gone");
    files.submit();
    EXPECT_TRUE(files.remove("c"));
    files.write_later("a", "later");
    files.submit();
    ASSERT_TRUE(files.write("a", "at once"));
    files.flush();
    EXPECT_FALSE(std::filesystem::exists(dir / "c"));
    EXPECT_FALSE(files.exists("c"));
    EXPECT_EQ(on_disk(dir / "a"), "at once");
}

TEST(Files, AWriteOffTheFrameThatFailsSaysWhyAndKeepsItsBytesUntilWrittenAgain) {
    const auto dir = fresh_dir("later_failed");
    engine::FileStore files(dir);
    std::filesystem::create_directories(dir / "Overworld1.lvlmap" / "blocker");  // a folder where the file goes
    files.write_later("Overworld1.lvlmap", "progress");
    const auto failed = files.outcome_of(files.submit());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_FALSE(failed[0].written());
    EXPECT_EQ(failed[0].error, std::generic_category().message(EISDIR));
    EXPECT_EQ(files.read("Overworld1.lvlmap"), "progress");  // kept for the game's readers
    EXPECT_FALSE(std::filesystem::exists(dir / "Overworld1.lvlmap.tmp"));

    std::filesystem::remove_all(dir / "Overworld1.lvlmap");
    ASSERT_TRUE(files.write_again("Overworld1.lvlmap"));
    const auto written = files.outcome_of(files.submit());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].written()) << written[0].error;
    EXPECT_EQ(on_disk(dir / "Overworld1.lvlmap"), "progress");
    EXPECT_FALSE(files.write_again("Overworld1.lvlmap"));  // nothing left to write
}

}  // namespace
