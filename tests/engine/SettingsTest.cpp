/*
 * Checks the static Settings store: typed reads that fall back to the caller's default, values
 * loaded from JSON files or set directly, the choice of data folder and the check against a list
 * of known keys. The store is shared by the whole process, so the fixture resets it before and
 * after each test. JSON input is written to a temporary folder that is deleted again, and
 * environment variables are changed through a guard that puts them back.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  // A null value clears the variable. The old value is copied into a string because the pointer
  // from getenv may not survive the setenv or unsetenv that follows. Only the pointer to the name
  // is kept, so the name must outlive the guard, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which differs from set to an empty string: the
  // first is restored by unsetenv, the second by setenv.
  std::optional<std::string> old_;
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    // The process id keeps test programs running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("qb_settings_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Settings::Reset();
    fs::remove_all(dir_);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // caller gets the path.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

}  // namespace

TEST_F(SettingsTest, MissingKeysReadAsTheCallersDefault) {
  EXPECT_EQ(Settings::Get<std::string>("host", "https://example.test"), "https://example.test");
  EXPECT_EQ(Settings::Get("host", "plain literal"), "plain literal");
  EXPECT_EQ(Settings::Get("count", 7), 7);
  EXPECT_FLOAT_EQ(Settings::Get("scale", 0.5f), 0.5f);
  EXPECT_TRUE(Settings::Get("enabled", true));
  // Reading with a default does not store it: the key is still absent after the reads above.
  EXPECT_FALSE(Settings::Has("host"));
}

TEST_F(SettingsTest, FileValuesAreReadTypedAndLaterSetsOverrideThem) {
  // given a settings file with values of every kind
  std::string error;
  ASSERT_TRUE(Settings::LoadFile(
      Write("s.json", R"({"host":"http://127.0.0.1","count":3,"big":5000000000,"scale":2,"on":false,"sdk":{"x":1}})"),
      error))
      << error;
  // then each reads with its type, and a whole number also reads as a float
  EXPECT_EQ(Settings::Get<std::string>("host", ""), "http://127.0.0.1");
  EXPECT_EQ(Settings::Get("count", 0), 3);
  // Too large for 32 bits, so this holds only if the number is kept and read at 64.
  EXPECT_EQ(Settings::Get<int64_t>("big", 0), 5000000000);
  EXPECT_FLOAT_EQ(Settings::Get("scale", 0.0f), 2.0f);
  EXPECT_FALSE(Settings::Get("on", true));
  EXPECT_EQ(Settings::Get<nlohmann::json>("sdk", {})["x"], 1);
  // when a flag sets a key the file gave, then the flag wins
  Settings::Set("count", 9);
  EXPECT_EQ(Settings::Get("count", 0), 9);
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeOrRangeReadAsTheDefault) {
  Settings::Set("text", "5");
  Settings::Set("fraction", 1.5);
  Settings::Set("big", 5000000000);
  Settings::Set("negative", -1);
  Settings::Set("number", 1);
  // The default 4 can't be mistaken for a converted value: "5" is not parsed, 1.5 is not cut to 1,
  // 5000000000 is above the int maximum of 2147483647, and -1 does not wrap round to 4294967295.
  EXPECT_EQ(Settings::Get("text", 4), 4);
  EXPECT_EQ(Settings::Get("fraction", 4), 4);
  EXPECT_EQ(Settings::Get("big", 4), 4);
  EXPECT_EQ(Settings::Get<uint32_t>("negative", 4), 4u);
  EXPECT_TRUE(Settings::Get("number", true)) << "1 is not a bool";
  EXPECT_EQ(Settings::Get<std::string>("number", "x"), "x");
}

TEST_F(SettingsTest, LaterFileReplacesOnlyTheKeysItHolds) {
  std::string error;
  ASSERT_TRUE(Settings::LoadFile(Write("a.json", R"({"a":1,"b":2})"), error));
  ASSERT_TRUE(Settings::LoadFile(Write("b.json", R"({"b":3})"), error));
  EXPECT_EQ(Settings::Get("a", 0), 1);
  EXPECT_EQ(Settings::Get("b", 0), 3);
}

TEST_F(SettingsTest, BadFilesAreReportedAndChangeNothing) {
  // The broken file below holds "kept": 2 ahead of its syntax error, so a load that applied keys
  // as it went would change this 1.
  Settings::Set("kept", 1);
  struct Case {
    fs::path file;
    std::string mention;
  };
  const std::vector<Case> cases = {
      {dir_ / "missing.json", "cannot open"},
      {Write("broken.json", R"({"kept": 2,)"), "not valid JSON"},
      {Write("array.json", "[1, 2]"), "JSON object"},
      {Write("empty.json", ""), "not valid JSON"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Settings::LoadFile(c.file, error)) << c.file;
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    EXPECT_NE(error.find(c.file.filename().string()), std::string::npos) << error;
    EXPECT_EQ(Settings::Get("kept", 0), 1);
  }
}

TEST_F(SettingsTest, DataDirPrefersTheSettingThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/tester");
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Settings::DataDir(), fs::path("/home/tester/.local/share/quorbel"));
  }
  {
    // The XDG rules accept absolute paths only, so a relative one counts as not set and HOME
    // decides.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Settings::DataDir(), fs::path("/home/tester/.local/share/quorbel"));
  }
  ScopedEnv xdg("XDG_DATA_HOME", "/data");
  EXPECT_EQ(Settings::DataDir(), fs::path("/data/quorbel"));
  // The setting is used exactly as given, with no folder name added as for the other two sources.
  Settings::Set("dataDir", "/tmp/run1");
  EXPECT_EQ(Settings::DataDir(), fs::path("/tmp/run1"));
}

TEST_F(SettingsTest, UnknownKeysAndValuesOfTheWrongKindAreNamedAndTheDefaultsRemain) {
  // given a document with a known key, a misspelt one and a known key of the wrong kind
  std::string error;
  ASSERT_TRUE(Settings::LoadFile(Write("s.json", R"({"sdk.enabled":false,"sdk.enabeld":true,"sdk.adSeconds":"3","port":8})"),
                                 error));
  const engine::KnownSetting known[] = {{"sdk.enabled", engine::SettingKind::Bool},
                                        {"sdk.adSeconds", engine::SettingKind::Number},
                                        {"port", engine::SettingKind::Integer}};
  std::vector<std::string> warnings;
  auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  // when the document is checked
  int count = Settings::CheckKnown(known);
  // Put back before the ASSERT lines, which return on failure and would leave a sink that refers
  // to the destroyed warnings vector.
  engine::Log::SetSink(old);
  // then each fault is one warning naming its key (in the document's key order), and the wrong
  // kind reads as the default
  ASSERT_EQ(count, 2);
  ASSERT_EQ(warnings.size(), 2u);
  // Keys come in sorted order, so sdk.adSeconds is first although the file lists sdk.enabeld ahead
  // of it.
  EXPECT_NE(warnings[0].find("\"sdk.adSeconds\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("\"sdk.enabeld\""), std::string::npos) << warnings[1];
  EXPECT_FALSE(Settings::Get("sdk.enabled", true));
  // A default of 3.5 shows that the text "3" was not converted to a number.
  EXPECT_EQ(Settings::Get("sdk.adSeconds", 3.5), 3.5);
  EXPECT_EQ(Settings::Get("port", 0), 8);
}
