/*
 * Checks resource lookup by extensionless name across an ordered list of root folders. The fixture
 * writes a small tree into a temporary directory, with one name present in both roots, and points
 * the global roots at it. The tests then load text, bytes and JSON, list a folder, and change
 * files between lookups to see that remembered folder listings do not go stale.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The roots are global state, so the old ones are kept here and put back in TearDown for
    // whatever runs next in the process.
    saved_ = engine::Resources::Roots();
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    base_ = fs::temp_directory_path() / ("qb_resources_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    Write("generated/Stage/normal_stage.bytes", "new");
    Write("assets/Stage/normal_stage.bytes", "old");
    Write("assets/Stage/hard_stage.bytes", "hard");
    Write("assets/Prefabs/Marrow/b.json", "{\"x\": 1}");
    Write("assets/Prefabs/Marrow/a.json", "not json");
    Write("generated/Prefabs/Marrow/c.json", "{}");
    engine::Resources::SetRoots({base_ / "generated", base_ / "assets"});
  }
  void TearDown() override {
    engine::Resources::SetRoots(saved_);
    fs::remove_all(base_);
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((base_ / rel).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next lookup.
    std::ofstream(base_ / rel) << text;
  }
  std::vector<fs::path> saved_;
  fs::path base_;
};
}  // namespace

TEST_F(ResourcesTest, FirstRootWinsAndMissingIsAbsent) {
  auto bytes = engine::Resources::LoadText("Stage/normal_stage");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, "new");
  // Backslashes work as separators, and the second root is used when the first lacks the name.
  EXPECT_EQ(*engine::Resources::LoadText("Stage\\hard_stage"), "hard");
  EXPECT_FALSE(engine::Resources::LoadBytes("Stage/missing"));
  // A name that climbs out of the roots is treated as absent.
  EXPECT_FALSE(engine::Resources::LoadBytes("../etc/passwd"));
}

TEST_F(ResourcesTest, JsonParseErrorIsAbsent) {
  EXPECT_EQ((*engine::Resources::LoadJson("Prefabs/Marrow/b"))["x"], 1);
  EXPECT_FALSE(engine::Resources::LoadJson("Prefabs/Marrow/a"));
}

TEST_F(ResourcesTest, ListingIsSortedAndMerged) {
  // The names a and b come from the second root and c from the first, so sorting has to happen
  // after the merge.
  std::vector<std::string> expected{"Prefabs/Marrow/a", "Prefabs/Marrow/b", "Prefabs/Marrow/c"};
  EXPECT_EQ(engine::Resources::List("Prefabs\\Marrow"), expected);
  EXPECT_TRUE(engine::Resources::List("Nothing/Here").empty());
}

TEST_F(ResourcesTest, FilesAddedOrRemovedAfterALookupAreSeenAtOnce) {
  // Folders are listed once and kept while they do not change: one untouched for an hour, and
  // one changed just now.
  const fs::path old = base_ / "assets/Stage";
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
  for (const char* folder : {"Stage", "Prefabs/Marrow"}) {
    SCOPED_TRACE(folder);
    const std::string added = std::string(folder) + "/added";
    // Looking first makes the folder's listing known before the file appears, so the load below
    // has to notice the change.
    EXPECT_FALSE(engine::Resources::Exists(added));
    Write("assets/" + added + ".bytes", "here");
    EXPECT_EQ(engine::Resources::LoadText(added), "here");
    fs::remove(base_ / ("assets/" + added + ".bytes"));
    EXPECT_FALSE(engine::Resources::Exists(added));
  }
  EXPECT_EQ(*engine::Resources::LoadText("Stage/hard_stage"), "hard");
}
