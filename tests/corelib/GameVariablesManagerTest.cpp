/*
 * Tests named integer variables: setting, changing, resetting and listening. The fixture loads
 * "coins" with default 3 and "lives" with default 5 for each test, so no value carries over.
 */
#include "corelib/registry/GameVariablesManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RegistryFixture.h"

using qb::GameVariablesManager;

class GameVariablesManagerTest : public corelibtest::ManagerTest<GameVariablesManager> {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    manager = GameVariablesManager::GetInstance();
    manager->InitWithAsset(qb::GameVariablesAsset::FromJson(nlohmann::json::parse(R"({"mDatas_": [
      {"mName_": "coins", "mDefaultValue_": 3},
      {"mName_": "lives", "mDefaultValue_": 5, "mType_": 1}]})")));
  }
  GameVariablesManager* manager = nullptr;
};

TEST_F(GameVariablesManagerTest, ListenersHearEverySetAndChange) {
  std::vector<std::pair<std::string, int>> heard;
  auto token = manager->RegisterVariableChangedCallback("coins", [&](const std::string& name, int v) { heard.emplace_back(name, v); });
  EXPECT_TRUE(manager->SetVariableValue("coins", 2));
  // A change adds to the current value, 2 + 5 = 7, and the listener is given the result rather
  // than the difference.
  EXPECT_TRUE(manager->ChangeVariableValue("coins", 5));
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"coins", 2}, {"coins", 7}}));
  EXPECT_EQ(manager->GetVariableValue("coins"), 7);

  manager->UnRegisterVariableChangedCallback("coins", token);  // the only listener: the entry goes
  manager->ChangeVariableValue("coins", 1);
  EXPECT_EQ(heard.size(), 2u);
  // Back to the default of 3 from 8, the value after the unheard change.
  manager->ResetAllVariableValue();
  EXPECT_EQ(manager->GetVariableValue("coins"), 3);
}

TEST_F(GameVariablesManagerTest, UnknownNamesAndAMissingAssetAnswerNothing) {
  EXPECT_FALSE(manager->SetVariableValue("gems", 1));
  EXPECT_FALSE(manager->ChangeVariableValue("gems", 1));
  EXPECT_EQ(manager->GetVariableValue("gems"), 0);
  EXPECT_EQ(manager->GetGameVariable("gems"), nullptr);
  EXPECT_EQ(manager->GetGameVariable("lives")->mType_, qb::GameVariable::eGloble);

  // A null asset is accepted and drops the variables loaded before.
  manager->InitWithAsset(nullptr);
  EXPECT_EQ(manager->GetVariableValue("coins"), 0);
  EXPECT_EQ(qb::GameVariablesAsset::FromJson(nlohmann::json::parse(R"({"mDatas_": 3})")), nullptr);
  // Counts the whole test, so the queries for unknown names did not each log a line.
  EXPECT_EQ(logged.size(), 1u);
}
