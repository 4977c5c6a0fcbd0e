#include "foundation/pelkit/FileUtil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using qb::PelKit::FileUtil;

namespace {
class FileUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qb_fileutil_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Touch(const fs::path& rel, const std::string& text = "x") {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }
  fs::path dir_;
};
}  // namespace

TEST_F(FileUtilTest, SafeWriteAndReadWithTheTempFallback) {
  EXPECT_TRUE(FileUtil::SafeWriteAllText(dir_ / "a.txt", "hello"));
  EXPECT_EQ(FileUtil::SafeReadAllText(dir_ / "a.txt"), "hello");
  EXPECT_FALSE(fs::exists(dir_ / "a.txt_temp"));
  // only a finished temp file, as after an interruption
  Touch("b.txt_temp", "from temp");
  EXPECT_EQ(FileUtil::SafeReadAllText(dir_ / "b.txt"), "from temp");
  EXPECT_FALSE(FileUtil::SafeReadAllText(dir_ / "none.txt"));
  EXPECT_FALSE(FileUtil::ReadAllBytes(dir_));                         // a folder is no file
  EXPECT_FALSE(FileUtil::WriteAllText(dir_ / "no/such/dir.txt", "x"));  // failures are results
}

TEST_F(FileUtilTest, ObjectFilesHoldDataOnly) {
  EXPECT_TRUE(FileUtil::SafeBinaryFormatterWrite(dir_ / "t.bin", "text"));
  EXPECT_EQ(FileUtil::SafeBinartFormatterReadText(dir_ / "t.bin"), "text");
  EXPECT_TRUE(FileUtil::SafeBinaryFormatterWrite(dir_ / "l.bin", std::vector<int>{1, 2, 3}));
  EXPECT_EQ(FileUtil::SafeBinartFormatterReadList<int>(dir_ / "l.bin"), (std::vector<int>{1, 2, 3}));
  // a leftover temp file wins; damaged or missing files give an empty list, never none
  ASSERT_TRUE(FileUtil::WriteObject(dir_ / "l.bin_temp", std::vector<int>{9}));
  EXPECT_EQ(FileUtil::SafeBinartFormatterReadList<int>(dir_ / "l.bin"), (std::vector<int>{9}));
  Touch("junk.bin", "\xff\xfe not cbor");
  EXPECT_TRUE(FileUtil::SafeBinartFormatterReadList<int>(dir_ / "junk.bin").empty());
  EXPECT_FALSE(FileUtil::ReadObject(dir_ / "junk.bin"));
  EXPECT_FALSE(FileUtil::SafeBinartFormatterReadText(dir_ / "l.bin"));  // a list is no text
}

TEST_F(FileUtilTest, SizeSuffixes) {
  EXPECT_EQ(FileUtil::SizeSuffix(999), "999.0 Bytes");
  EXPECT_EQ(FileUtil::SizeSuffix(1000), "1.0 KB");
  EXPECT_EQ(FileUtil::SizeSuffix(1048576), "1.0 MB");
  EXPECT_EQ(FileUtil::SizeSuffix(-1500), "-1.5 KB");
  EXPECT_EQ(FileUtil::SizeSuffix(1023, 0), "1 KB");
  EXPECT_EQ(FileUtil::SizeSuffix(INT64_MIN, 0), "-8 EB");
}

TEST_F(FileUtilTest, RenameAndCompare) {
  Touch("one.txt", "same");
  Touch("two.txt", "same");
  EXPECT_TRUE(FileUtil::FileEquals(dir_ / "one.txt", dir_ / "two.txt"));
  EXPECT_TRUE(FileUtil::RenameFile(dir_ / "two.txt", "three.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "three.txt"));
  EXPECT_FALSE(FileUtil::RenameFile(dir_ / "two.txt", "four.txt"));
  EXPECT_FALSE(FileUtil::FileEquals(dir_ / "one.txt", dir_ / "two.txt"));
}

TEST_F(FileUtilTest, CopyDirectoryMapsOnlyTheLeadingSourcePath) {
  // given a source whose inner folder repeats the source's own name
  Touch("src/src/inner.txt");
  Touch("src/a.txt");
  Touch("src/a.txt.meta");
  Touch("src/b.log");
  Touch("dst/stale.txt");
  Touch("dst/a.txt.meta");
  // when copied with a filter and sync
  FileUtil::CopyDirectory(dir_ / "src", dir_ / "dst", "*.txt", true, true);
  // then paths below keep their names, meta and filtered files stay behind, stale files go
  EXPECT_TRUE(fs::exists(dir_ / "dst/src/inner.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "dst/a.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "dst/b.log"));
  EXPECT_FALSE(fs::exists(dir_ / "dst/stale.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "dst/a.txt.meta"));  // kept beside its copied file
  EXPECT_FALSE(fs::exists(dir_ / "dst/dst"));
}
