/*
 * Checks the tutorial data: named tutorials, each an ordered list of steps built from JSON by
 * their "$type". One test loads the data through GetData and expects no log lines; the other edits
 * a small set parsed in place, where each call depends on the names left by the earlier ones.
 */
#include "corelib/tutor/UI_TutorData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "corelib/tutor/UI_TutorTouchUIObjet.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The shipped tutorials read whole, with the shipped art.
TEST(UI_TutorDataTest, ShippedTutorialsUseEveryStepKind) {
  engine::Engine engine;
  std::vector<std::string> logged;
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  auto data = qb::UI_TutorData::GetData();
  // The sink fills a local vector by reference, so the earlier sink goes back before a failed
  // ASSERT can leave the test.
  engine::Log::SetSink(previous);
  ASSERT_NE(data, nullptr);
  auto* sample = data->GetTutorAtomData("teach_sample");
  ASSERT_NE(sample, nullptr);
  ASSERT_EQ(sample->GetDataCount(), 6);
  // Valid indexes run from 0 to 5; those just outside give null.
  EXPECT_EQ(sample->GetDataByIndex(-1), nullptr);
  EXPECT_EQ(sample->GetDataByIndex(6), nullptr);
  auto* touch = dynamic_cast<qb::UI_TutorTouchUIObjet*>(sample->GetDataByIndex(4));
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->CheckMember(), "");
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST(UI_TutorDataTest, EditingKeepsNamesUniqueAndClonesSteps) {
  auto data = qb::UI_TutorData::FromJson(nlohmann::json::parse(R"({"dataList_": [
    {"Name": "a", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 2}, {"$type": "NoSuchStep"}]}]})"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetTutorAtomData("a")->GetDataCount(), 1);  // the unknown kind is left out
  EXPECT_FALSE(data->AddTutorAtomData("a", ""));
  EXPECT_TRUE(data->AddTutorAtomData("b", "second"));
  data->CloneAndAddTutorAtomDataByName("a", "c", "copy");
  ASSERT_NE(data->GetTutorAtomData("c"), nullptr);
  // Different pointers: the copy has a step object of its own, not a share in the source's.
  EXPECT_NE(data->GetTutorAtomData("c")->GetDataByIndex(0), data->GetTutorAtomData("a")->GetDataByIndex(0));
  data->RenameTutorAtomData("b", "d", "renamed");
  EXPECT_FALSE(data->IsDataNameExist("b"));
  EXPECT_EQ(data->GetTutorAtomData("d")->Description, "renamed");
  EXPECT_TRUE(data->DeleteTutorData("a"));
  EXPECT_FALSE(data->DeleteTutorData("a"));
  // A tutorial without a Name makes the whole parse return null, whereas an unknown step costs
  // just that step.
  EXPECT_EQ(qb::UI_TutorData::FromJson(nlohmann::json::parse(R"({"dataList_": [{"dataList_": []}]})")), nullptr);
}

}  // namespace
