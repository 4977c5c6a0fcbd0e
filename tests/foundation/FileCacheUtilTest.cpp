#include "foundation/FileCacheUtil.h"

#include "CacheFixture.h"
#include "engine/io/Xxtea.h"

#include <fstream>

namespace fs = std::filesystem;
using qb::FileCacheUtil;
using Bytes = std::vector<uint8_t>;

namespace {
class FileCacheUtilTest : public qb::testing::CacheFixture {
 protected:
  static Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }
  static Bytes RawFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void WriteRaw(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // The plain text of a cache file, deciphered with the default key.
  static std::string Plain(const fs::path& path) {
    auto plain = engine::Xxtea::DecryptBytes(RawFile(path), engine::Xxtea::MakeKey(FileCacheUtil::KeyCode));
    return plain ? std::string(plain->begin(), plain->end()) : "<undecryptable>";
  }
  fs::path DataFile(const std::string& name) const { return Folder() / (name + ".fbs"); }
  fs::path Index() const { return Folder() / "FileCache.ini"; }
};
}  // namespace

TEST_F(FileCacheUtilTest, AWriteIsReadableAtOnceAndReachesTheDiskLater) {
  FileCacheUtil::LoadCacheFileName();
  // given a stored record
  FileCacheUtil::WriteLocal("UserConfig", Text("hello"));
  // then it reads back in the same frame, before any file exists
  EXPECT_EQ(FileCacheUtil::ReadLocal("UserConfig"), Text("hello"));
  EXPECT_FALSE(fs::exists(DataFile("UserConfig")));
  EXPECT_FALSE(FileCacheUtil::IsAllSaved());
  // when the dispatcher has run
  Drain();
  // then data file and index are on disk in the stored format
  EXPECT_TRUE(FileCacheUtil::IsAllSaved());
  EXPECT_EQ(fs::file_size(DataFile("UserConfig")), 12u);  // 5 bytes: two words and the length word
  EXPECT_EQ(Plain(DataFile("UserConfig")), "hello");
  EXPECT_EQ(Plain(Index()), R"({"fileNameArray":["UserConfig"],"keyArray":[],"contentArray":[]})");
}

TEST_F(FileCacheUtilTest, EmptyContents) {
  FileCacheUtil::WriteLocal("Nothing", Bytes{});
  FileCacheUtil::WriteContent("Blank", "");
  EXPECT_FALSE(FileCacheUtil::ReadLocal("Nothing"));
  EXPECT_EQ(FileCacheUtil::ReadLocal("Blank"), Bytes{});
  Drain();
  EXPECT_FALSE(fs::exists(DataFile("Nothing")));
  ASSERT_TRUE(fs::exists(DataFile("Blank")));
  EXPECT_EQ(fs::file_size(DataFile("Blank")), 0u);
  std::optional<std::string> message;
  bool existed = false;
  FileCacheUtil::ReadContent("Blank", message, existed);
  EXPECT_TRUE(existed);
  EXPECT_EQ(message, "");
  FileCacheUtil::ReadContent("Nothing", message, existed);
  EXPECT_FALSE(existed);
  EXPECT_FALSE(message);
}

TEST_F(FileCacheUtilTest, RewritingAListedNameLeavesTheIndexAlone) {
  FileCacheUtil::WriteLocal("UserConfig", Text("one"));
  Drain();
  // given an index replaced by a marker after the first write
  WriteRaw(Index(), Text("marker"));
  // when the name is written again
  FileCacheUtil::WriteLocal("UserConfig", Text("two"));
  Drain();
  // then only the data file changed
  EXPECT_EQ(RawFile(Index()), Text("marker"));
  EXPECT_EQ(Plain(DataFile("UserConfig")), "two");
}

TEST_F(FileCacheUtilTest, ValuesSurviveARestart) {
  FileCacheUtil::WriteLocal("UserConfig", Text("progress"));
  FileCacheUtil::WriteContent("Notes", "text");
  FileCacheUtil::WriteLocal(std::string("lang"), std::string("en"));
  Drain();
  Restart();
  EXPECT_EQ(FileCacheUtil::ReadLocal("UserConfig"), Text("progress"));
  EXPECT_EQ(FileCacheUtil::ReadLocal("Notes"), Text("text"));
  std::string lang;
  EXPECT_TRUE(FileCacheUtil::ReadLocal(std::string("lang"), lang));
  EXPECT_EQ(lang, "en");
  EXPECT_TRUE(logged_.empty());
}

TEST_F(FileCacheUtilTest, KeyValuePairsChangeWhenTheStepRuns) {
  std::string msg = "stale";
  FileCacheUtil::WriteLocal(std::string("k"), std::string("v"));
  EXPECT_FALSE(FileCacheUtil::ReadLocal(std::string("k"), msg));
  EXPECT_EQ(msg, "");
  Drain();
  EXPECT_TRUE(FileCacheUtil::ReadLocal(std::string("k"), msg));
  EXPECT_EQ(msg, "v");
}

TEST_F(FileCacheUtilTest, IndexPairsKeysAndValuesUpToTheShorterList) {
  // given an index with keys a, b and the one value x, and a listed name whose file is missing
  fs::create_directories(Folder());
  ASSERT_TRUE(FileCacheUtil::WriteFile(
      Index(), std::string_view(R"({"fileNameArray":["Gone"],"keyArray":["a","b"],"contentArray":["x"]})")));
  FileCacheUtil::LoadCacheFileName();
  std::string msg;
  EXPECT_TRUE(FileCacheUtil::ReadLocal(std::string("a"), msg));
  EXPECT_EQ(msg, "x");
  EXPECT_FALSE(FileCacheUtil::ReadLocal(std::string("b"), msg));
  EXPECT_FALSE(FileCacheUtil::ReadLocal("Gone"));
}

TEST_F(FileCacheUtilTest, ADamagedDataFileIsKeptAsideNotOverwritten) {
  FileCacheUtil::WriteLocal("UserConfig", Text("precious progress"));
  Drain();
  // given a data file damaged between runs
  Bytes damaged = RawFile(DataFile("UserConfig"));
  damaged[3] ^= 0x5A;
  WriteRaw(DataFile("UserConfig"), damaged);
  // when the next run loads and saves a fresh record
  Restart();
  EXPECT_FALSE(FileCacheUtil::ReadLocal("UserConfig"));
  FileCacheUtil::WriteLocal("UserConfig", Text("fresh"));
  Drain();
  // then the damaged file is kept beside the new one, and the loss was logged
  EXPECT_EQ(RawFile(Folder() / "UserConfig.fbs.bad"), damaged);
  EXPECT_EQ(Plain(DataFile("UserConfig")), "fresh");
  EXPECT_TRUE(Logged("kept aside"));
}

TEST_F(FileCacheUtilTest, ADamagedIndexIsKeptAsideAndTheDataFilesStillLoad) {
  FileCacheUtil::WriteLocal("UserConfig", Text("progress"));
  FileCacheUtil::WriteLocal("Extra", Text("more"));
  Drain();
  for (const Bytes& damage : {Text("not even cipher"), Bytes{}}) {
    // given an index that no longer deciphers or parses
    if (damage.empty())
      ASSERT_TRUE(FileCacheUtil::WriteFile(Index(), std::string_view("{not json")));
    else
      WriteRaw(Index(), damage);
    Restart();
    // then the saves are still read, and the index is written again
    EXPECT_EQ(FileCacheUtil::ReadLocal("UserConfig"), Text("progress"));
    EXPECT_EQ(FileCacheUtil::ReadLocal("Extra"), Text("more"));
    Drain();
    EXPECT_EQ(Plain(Index()), R"({"fileNameArray":["Extra","UserConfig"],"keyArray":[],"contentArray":[]})");
  }
  EXPECT_TRUE(fs::exists(Folder() / "FileCache.ini.bad"));
  EXPECT_TRUE(fs::exists(Folder() / "FileCache.ini.bad2"));
}

TEST_F(FileCacheUtilTest, AWriteCutOffBeforeItsRenameLeavesThePreviousFile) {
  FileCacheUtil::WriteLocal("UserConfig", Text("old"));
  Drain();
  // given a half-written temporary file left by a killed process
  WriteRaw(Folder() / "UserConfig.fbs.tmp", Bytes{1, 2, 3});
  Restart();
  EXPECT_EQ(FileCacheUtil::ReadLocal("UserConfig"), Text("old"));
}

TEST_F(FileCacheUtilTest, AFailedDataWriteIsLoggedAndRetried) {
  FileCacheUtil::WriteLocal("UserConfig", Text("old"));
  Drain();
  // given a temporary path that cannot be written (a folder stands there)
  fs::create_directories(Folder() / "UserConfig.fbs.tmp");
  FileCacheUtil::WriteLocal("UserConfig", Text("new"));
  Drain();
  // then the failure is logged, the old file is intact, and nothing claims to be saved
  EXPECT_TRUE(Logged("cannot write"));
  EXPECT_EQ(Plain(DataFile("UserConfig")), "old");
  EXPECT_FALSE(FileCacheUtil::IsAllSaved());
  // when the disk works again, the next disk step writes it too
  fs::remove(Folder() / "UserConfig.fbs.tmp");
  FileCacheUtil::WriteLocal("Other", Text("x"));
  Drain();
  EXPECT_TRUE(FileCacheUtil::IsAllSaved());
  EXPECT_EQ(Plain(DataFile("UserConfig")), "new");
}

TEST_F(FileCacheUtilTest, AFailedIndexWriteKeepsTheNameUnlistedAndIsRetried) {
  fs::create_directories(Folder() / "FileCache.ini.tmp");
  FileCacheUtil::WriteLocal("UserConfig", Text("first"));
  Drain();
  EXPECT_TRUE(fs::exists(DataFile("UserConfig")));
  EXPECT_FALSE(fs::exists(Index()));
  EXPECT_FALSE(FileCacheUtil::IsAllSaved());
  fs::remove(Folder() / "FileCache.ini.tmp");
  FileCacheUtil::WriteLocal("Second", Text("x"));
  Drain();
  EXPECT_TRUE(FileCacheUtil::IsAllSaved());
  EXPECT_EQ(Plain(Index()), R"({"fileNameArray":["UserConfig","Second"],"keyArray":[],"contentArray":[]})");
}

TEST_F(FileCacheUtilTest, NamesThatAreNotPlainFileNamesAreRefused) {
  for (std::string name : {"", "../evil", "a/b", "a\\b", "bad\x01", ".."}) {
    FileCacheUtil::WriteLocal(name, Text("x"));
    FileCacheUtil::WriteContent(name, "x");
    EXPECT_FALSE(FileCacheUtil::ReadLocal(name)) << name;
  }
  EXPECT_TRUE(Logged("refused the cache name"));
  Drain();
  EXPECT_FALSE(fs::exists(dataDir_ / "evil.fbs"));
  // and a name edited into the index is skipped at load
  ASSERT_TRUE(FileCacheUtil::WriteFile(Index(), std::string_view(R"({"fileNameArray":["../../outside","ok"]})")));
  WriteRaw(dataDir_ / "outside.fbs", Bytes{});
  ASSERT_TRUE(FileCacheUtil::WriteFile(DataFile("ok"), std::string_view("fine")));
  Restart();
  EXPECT_EQ(FileCacheUtil::ReadLocal("ok"), Text("fine"));
  EXPECT_FALSE(FileCacheUtil::ReadLocal("../../outside"));
  EXPECT_TRUE(Logged("not a plain file name"));
}

TEST_F(FileCacheUtilTest, TheCipherKeyIsASetting) {
  engine::Settings::Set("cacheKey", std::string("another key 1234"));
  FileCacheUtil::WriteLocal("UserConfig", Text("secret"));
  Drain();
  auto plain = engine::Xxtea::DecryptBytes(RawFile(DataFile("UserConfig")), engine::Xxtea::MakeKey("another key 1234"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, Text("secret"));
  EXPECT_NE(Plain(DataFile("UserConfig")), "secret");
}

TEST_F(FileCacheUtilTest, ReadFileReportsEmptyOrNone) {
  fs::create_directories(Folder());
  EXPECT_EQ(FileCacheUtil::ReadFile(Folder() / "missing.fbs"), Bytes{});
  WriteRaw(Folder() / "short.fbs", Bytes{1, 2, 3, 4});
  EXPECT_EQ(FileCacheUtil::ReadFile(Folder() / "short.fbs"), Bytes{});
  WriteRaw(Folder() / "wrong.fbs", Bytes(16, 0xAB));
  EXPECT_FALSE(FileCacheUtil::ReadFile(Folder() / "wrong.fbs"));
}

TEST_F(FileCacheUtilTest, WithoutAnEngineWritesReachTheDiskAtOnce) {
  engine_.reset();
  FileCacheUtil::WriteLocal("UserConfig", Text("direct"));
  EXPECT_TRUE(FileCacheUtil::IsAllSaved());
  EXPECT_EQ(Plain(DataFile("UserConfig")), "direct");
  EXPECT_TRUE(logged_.empty());
}
