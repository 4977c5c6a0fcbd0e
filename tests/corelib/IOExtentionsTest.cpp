/*
 * Tests the file helpers on a real directory under the system's temporary path. Each test starts
 * without that directory and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "corelib/ext/IOExtentions.h"

namespace corelibtest {
namespace {

namespace fs = std::filesystem;
using qb::IOExtentions;

class IOExtentionsTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
  // The process id keeps test processes that run at the same time out of each other's files.
  fs::path root = fs::temp_directory_path() / ("qb_io_" + std::to_string(::getpid()));
};

TEST_F(IOExtentionsTest, EmptyingLeavesAnEmptyDirectoryWhetherOrNotItExisted) {
  // a missing directory is created
  IOExtentions::EmptyDirIfExists(root / "a");
  // The parent, root, was missing as well, so the call creates the whole path.
  EXPECT_TRUE(fs::is_directory(root / "a"));

  // a full one is emptied
  std::ofstream(root / "a" / "f.txt") << "x";
  fs::create_directories(root / "a" / "b");
  IOExtentions::EmptyDirIfExists(root / "a");
  EXPECT_TRUE(fs::is_empty(root / "a"));
}

TEST_F(IOExtentionsTest, DeletionsReportOnlyWhatTheyDid) {
  EXPECT_EQ(IOExtentions::CreateDirIfNotExists(root / "d"), root / "d");
  std::ofstream(root / "d" / "f.txt") << "x";
  EXPECT_TRUE(IOExtentions::DeleteFileIfExists(root / "d" / "f.txt"));
  EXPECT_FALSE(IOExtentions::DeleteFileIfExists(root / "d" / "f.txt"));
  EXPECT_FALSE(IOExtentions::DeleteFileIfExists(root / "d"));  // a directory is no file
  IOExtentions::DeleteDirIfExists(root / "d");
  // The second call finds nothing to delete and must pass quietly.
  IOExtentions::DeleteDirIfExists(root / "d");
  EXPECT_FALSE(fs::exists(root / "d"));
  EXPECT_EQ(IOExtentions::CombinePath("a", "b.txt"), fs::path("a/b.txt"));
}

}  // namespace
}  // namespace corelibtest
