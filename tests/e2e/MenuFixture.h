#pragma once
// The shipped "mainScene" opened over a fresh player record at a chosen top level, with the
// start-up's remote configuration (its local defaults), as a later launch opens it.
#include <map>
#include <string>
#include <utility>

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"

namespace e2etest {

class MenuTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    qb::ShellScenes::Register();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::GetInstance()->Load();
  }
  void TearDown() override {
    qb::CustomSceneManager::ResetForTests();
    ShellWindowTest::TearDown();
    qb::VantSdk::Reset();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
  }
  // The menu opened at a top level: its pager and home page.
  void Open(int topLevel, std::map<int32_t, int32_t> stars = {}) {
    qb::UserManager* record = qb::UserManager::GetInstance();
    record->SetTopLevelId(topLevel);
    record->SetLevelStars(std::move(stars));
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
    Frames(2);
    pager = engine::GameObject::Find("pager")->GetComponent<qb::MainScrollerController>();
    ASSERT_NE(pager, nullptr);
    home = dynamic_cast<qb::UIFormMainMenu*>(pager->Page(qb::MainScrollerController::kHomePage));
    ASSERT_NE(home, nullptr);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

  qb::MainScrollerController* pager = nullptr;
  qb::UIFormMainMenu* home = nullptr;
};

}  // namespace e2etest
