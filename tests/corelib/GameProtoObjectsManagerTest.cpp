/*
 * Tests loading template objects through a table of names, paths and groups. The table lists
 * "spark", which has a file, and "ghost", which has none, both in group "fx". Temporary resources
 * hold the file, and the base fixture's log list shows which failures are reported.
 */
#include "corelib/registry/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RegistryFixture.h"
#include "scene/TempResources.h"

using qb::GameProtoObjectsManager;

class GameProtoObjectsManagerTest : public corelibtest::ManagerTest<GameProtoObjectsManager> {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    resources_ = std::make_unique<scenetest::TempResources>("proto", false);
    std::string tree = R"({"name": "spark"})";
    resources_->WriteBytes("Proto/spark", ".json", std::vector<uint8_t>(tree.begin(), tree.end()));
    manager = GameProtoObjectsManager::GetInstance();
    manager->InitWithTable(qb::GameProtoObjectDatas::FromJson(nlohmann::json::parse(R"({"mDatas_": [
      {"mName_": "spark", "mPath_": "Proto/spark", "mGroup_": "fx"},
      {"mName_": "ghost", "mPath_": "Proto/ghost", "mGroup_": "fx"}]})")));
  }
  void TearDown() override {
    // The prefab cache is emptied before the temporary files it was filled from are removed.
    engine::Prefab::ClearCache();
    resources_.reset();
    ManagerTest::TearDown();
  }
  std::unique_ptr<scenetest::TempResources> resources_;
  GameProtoObjectsManager* manager = nullptr;
};

TEST_F(GameProtoObjectsManagerTest, LoadsOnceByIndexOrNameAndReleasesByGroup) {
  auto spark = manager->GetProtoObject("spark");
  ASSERT_NE(spark, nullptr);
  // The same pointer by index and by name shows that the second request reuses the loaded object.
  EXPECT_EQ(manager->GetProtoObject(0), spark);
  EXPECT_TRUE(manager->IsProtoObjectLoaded("spark"));
  // Releasing another group must leave "spark" loaded.
  manager->ReleaseProtoObjectByGroup("other", true);
  EXPECT_TRUE(manager->IsProtoObjectLoaded(0));
  manager->ReleaseProtoObjectByGroup("fx", true);
  EXPECT_FALSE(manager->IsProtoObjectLoaded(0));
  EXPECT_FALSE(manager->IsProtoObjectLoaded("spark"));
}

TEST_F(GameProtoObjectsManagerTest, OutOfRangeIsSilentAndAMissingTemplateIsLogged) {
  EXPECT_EQ(manager->GetProtoObject(-1), nullptr);
  // The table has indices 0 and 1, so 2 is the first past its end.
  EXPECT_EQ(manager->GetProtoObject(2), nullptr);
  EXPECT_EQ(manager->GetProtoObject("nobody"), nullptr);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(manager->GetProtoObject("ghost"), nullptr);
  EXPECT_EQ(logged, (std::vector<std::string>{"kor============ GetProtoObject Failed : [ghost]"}));
  EXPECT_FALSE(manager->IsProtoObjectLoaded(1));
}
