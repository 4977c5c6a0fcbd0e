/*
 * Checks how terms are translated and how labels follow the language, using two small tables
 * written to a temporary directory. A lookup tries the current language, then English, and gives
 * an empty string if both lack the term. The fixture points the resource roots at its own
 * directory and collects warnings through a log sink, so the tests can compare the exact messages.
 * Roots, sink and localisation state are shared by the whole process, which is why they are put
 * back after each test.
 */
#include "engine/io/Localization.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using engine::Localization;
using ::testing::ElementsAre;

// Tables of two languages in a resource root of the test's own.
class LocalizationTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test runs that go on at the same time out of each other's directories.
    root_ = fs::temp_directory_path() / ("qb_localization_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Localization");
    Write("English", R"({"tb_claim": "Claim", "month_1": "January", "only_english": "Hello"})");
    // The number under "bad" is there on purpose, to show how a value that is not text is handled.
    Write("Chinese", R"({"tb_claim": "领取", "bad": 3})");
    saved_ = engine::Resources::Roots();
    engine::Resources::SetRoots({root_});
    // Comes after the roots are changed, so that tables are read from the new root and no language
    // chosen earlier remains.
    Localization::Reset();
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      // The line is only a view, so it is copied into a string that outlives the call.
      if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
    engine::Log::SetSink(previousSink_);
    engine::Resources::SetRoots(saved_);
    // Again after the roots, so that nothing read from the directory deleted below stays loaded.
    Localization::Reset();
    fs::remove_all(root_);
    EngineTest::TearDown();
  }
  void Write(const std::string& language, const std::string& json) {
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the
    // table is complete when the method returns.
    std::ofstream(root_ / "Localization" / (language + ".json")) << json;
  }
  std::vector<std::string> lines;

 private:
  fs::path root_;
  std::vector<fs::path> saved_;
  engine::Log::Sink previousSink_;
};

TEST_F(LocalizationTest, TermsComeFromTheCurrentLanguageThenTheFallback) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  // The list is sorted by name, not by the order in which the files were written.
  EXPECT_THAT(Localization::Languages(), ElementsAre("Chinese", "English"));
  EXPECT_EQ(Localization::GetTranslation("tb_claim"), "Claim");
  // When the language is Chinese
  Localization::SetCurrentLanguage("Chinese");
  // Then its own terms win, and English fills in the others
  EXPECT_EQ(Localization::GetTranslation("tb_claim"), "领取");
  EXPECT_EQ(Localization::GetTranslation("only_english"), "Hello");
  // A term that exists only in the fallback counts as translated.
  EXPECT_TRUE(Localization::HasTranslation("month_1"));
  // And the value that is not text was reported and left out
  EXPECT_FALSE(Localization::HasTranslation("bad"));
  EXPECT_THAT(lines, ElementsAre("Localization: the translation of \"bad\" in Chinese is not a string"));
}

TEST_F(LocalizationTest, AMissingTermIsEmptyAndLoggedOncePerLanguage) {
  EXPECT_EQ(Localization::GetTranslation("nowhere"), "");
  // The second miss in the same language adds no line to the log.
  EXPECT_EQ(Localization::GetTranslation("nowhere"), "");
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(Localization::GetTranslation("nowhere"), "");
  // A language without a table gives one warning, and lookups still work through English.
  Localization::SetCurrentLanguage("Klingon");
  EXPECT_EQ(Localization::GetTranslation("tb_claim"), "Claim");
  EXPECT_THAT(lines, ElementsAre("Localization: no translation of \"nowhere\" in English",
                                 "Localization: the translation of \"bad\" in Chinese is not a string",
                                 "Localization: no translation of \"nowhere\" in Chinese or English",
                                 "Localization: no table for Klingon"));
}

TEST_F(LocalizationTest, ALocalizedLabelFollowsItsTermAndTheLanguage) {
  // Given a UI label and a world label, each localised
  auto* ui = engine::GameObject::Create("tb")->AddComponent<engine::Text>();
  auto* localize = ui->gameObject()->AddComponent<engine::Localize>();
  localize->SetTerm("tb_claim");
  auto* mesh = engine::GameObject::Create("mesh")->AddComponent<engine::TextMesh>();
  // The same component serves a world label: it fills whichever text component shares its object.
  mesh->gameObject()->AddComponent<engine::Localize>()->SetTerm("month_1");
  // No frame has run, so setting the term writes the text at once.
  EXPECT_EQ(ui->text(), "Claim");
  EXPECT_EQ(mesh->text(), "January");
  // When the language changes, the labels change with it
  Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(ui->text(), "领取");
  // And a term without translation shows itself
  localize->SetTerm("tb_missing");
  // Unlike the plain lookup, which would give an empty string here.
  EXPECT_EQ(ui->text(), "tb_missing");
  // And a disabled label no longer follows
  localize->SetTerm("tb_claim");
  localize->SetEnabled(false);
  Localization::SetCurrentLanguage("English");
  // Still the Chinese text, because the change to English came while the component was disabled.
  EXPECT_EQ(ui->text(), "领取");
  // Enabling looks the term up again, which catches up on the change it missed.
  localize->SetEnabled(true);
  EXPECT_EQ(ui->text(), "Claim");
}

}  // namespace
