/*
 * Checks how tracking events are read from JSON and turned into a category and a content string.
 * An event is chosen by its index in the document. Its two formats are filled from parameter lists
 * that either take the caller's next string or ask a callback registered under a name. The manager
 * passes the finished pair to a sender given at Init, which here stores it for comparison. The
 * last test reads documents directly and needs no manager.
 */
#include "corelib/track/TrackEventManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RegistryFixture.h"
#include "corelib/track/TrackEventConfigDatas.h"
#include "engine/core/Log.h"

using qb::TrackEventManager;
using Event = std::pair<std::string, std::string>;

class TrackEventManagerTest : public corelibtest::ManagerTest<TrackEventManager> {
 protected:
  void SetUp() override {
    // The base set-up resets the singleton, so the instance is fetched and initialised after it.
    ManagerTest::SetUp();
    manager = TrackEventManager::GetInstance();
    // The events are addressed below by position: level is 0, empty is 1 and plain is 2.
    auto datas = qb::TrackEventConfigDatas::FromJson(nlohmann::json::parse(R"({"mDatas_": [
      {"mName_": "level", "mCategoryStr_": "level_{0}", "mContentStr_": "{0}:{1}:{2}",
       "mCategoryParametersList_": [{"$type": "TrackEventParameterCodeFill", "mCodeFillName_": "id"}],
       "mContentParametersList_": [{"$type": "TrackEventParameterCodeFill", "mCodeFillName_": "a"},
                                   {"$type": "TrackEventParameterCodeBind", "mCodeBindName_": "uid"},
                                   {"$type": "TrackEventParameterCodeFill", "mCodeFillName_": "b"}]},
      {"mName_": "empty", "mCategoryStr_": "", "mContentStr_": "{0}",
       "mCategoryParametersList_": [{"$type": "TrackEventParameterCodeFill"}],
       "mContentParametersList_": [{"$type": "TrackEventParameterCodeFill"}]},
      {"mName_": "plain", "mCategoryStr_": "raw {0}", "mContentStr_": "{braces}"}]})"));
    // The data is checked before it is moved into the manager, and a failure here ends the set-up.
    ASSERT_NE(datas, nullptr);
    manager->Init(std::move(datas), [this](const std::string& category, const std::string& content) { sent.emplace_back(category, content); });
  }
  TrackEventManager* manager = nullptr;
  std::vector<std::pair<std::string, std::string>> sent;
};

TEST_F(TrackEventManagerTest, CallerStringsRunOnAcrossBothFormats) {
  manager->RegisterBindParameterCallBack("uid", [] { return "first"; });
  manager->RegisterBindParameterCallBack("uid", [] { return "u7"; });  // the second wins
  // The caller's strings are used up from left to right: 12 fills the category, win and 3 fill
  // places 0 and 2 of the content. Place 1 comes from the uid callback and uses up none of them.
  manager->TrackEvent(0, {"12", "win", "3"});
  EXPECT_EQ(sent.back(), Event("level_12", "win:u7:3"));
  // Without its provider the bind fills no slot; a short list counts as empty strings.
  EXPECT_FALSE(manager->UnRegisterBindParameterCallBack("uid"));
  manager->TrackEvent(0, {"12", "win"});
  EXPECT_EQ(sent.back(), Event("level_12", "win::"));
}

TEST_F(TrackEventManagerTest, EmptyFormatsConsumeNothingAndPlainFormatsPassThrough) {
  // The category has a fill parameter, but its format is empty, so x is not used up there and is
  // left for the content.
  manager->TrackEvent(1, {"x"});
  EXPECT_EQ(sent.back(), Event("", "x"));
  // Neither format has parameters, so both are sent as written, including braces that would not be
  // a valid place.
  manager->TrackEvent(2, {});
  EXPECT_EQ(sent.back(), Event("raw {0}", "{braces}"));
  // An index past the end or below zero sends nothing, so the count stays at the two events above.
  manager->TrackEvent(3, {});
  manager->TrackEvent(-1, {});
  EXPECT_EQ(sent.size(), 2u);
}

TEST(TrackEventConfigDatasTest, AnUnknownParameterKindIsSkippedAndAWrongMemberRejectsTheDocument) {
  std::vector<std::string> warnings;
  // Captures warnings and above in a local list. The previous sink is kept and put back before the
  // assertions, so a failed one cannot leave a sink that refers to locals that are gone.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  auto datas = qb::TrackEventConfigDatas::FromJson(nlohmann::json::parse(R"({"mDatas_": [
      {"mName_": "a", "mContentParametersList_": [{"$type": "TrackEventParameterFromANewerBuild"},
                                                  {"$type": "TrackEventParameterBase"},
                                                  {"$type": "TrackEventParameterCodeFill", "mCodeFillName_": "n"}]}]})"));
  // The name is a number where a string is expected. This discards the whole document, unlike an
  // unknown kind, which costs only its own entry.
  auto broken = qb::TrackEventConfigDatas::FromJson(nlohmann::json::parse(R"({"mDatas_": [
      {"mName_": "b", "mContentParametersList_": [{"$type": "TrackEventParameterCodeBind", "mCodeBindName_": 7}]}]})"));
  engine::Log::SetSink(previous);
  ASSERT_NE(datas, nullptr);
  const auto& list = datas->mDatas_[0].mContentParametersList_;
  // Three parameters were given and the unknown one was dropped, so the base kind moves up to
  // position 0.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetType(), qb::TrackEventParameterBase::eBase);
  // The value of a fill parameter is its fill name, n here.
  EXPECT_EQ(list[1]->GetValue(), "n");
  EXPECT_EQ(broken, nullptr);
  ASSERT_EQ(warnings.size(), 2u);
  // The warning gives the path to the skipped entry with both indices, so it can be found in a
  // long document.
  EXPECT_NE(warnings[0].find("mDatas_[0].mContentParametersList_[0]: unknown kind"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("mCodeBindName_"), std::string::npos) << warnings[1];
}
