#pragma once
// The play scene as the game opens it, on a normal level of the shipped pack, with the level-end
// windows installed and a recording SDK bound; the level's windows open over it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SdkWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "corelib/actions/GameActionManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/control/GameControl.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/ads/ADsLogic.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/stats/DcUtil.h"
#include "services/tables/RunDataManager.h"
#include "support/ReferencePicture.h"

namespace e2etest {

class LevelEndTest : public SdkWindowTest {
 protected:
  void SetUp() override {
    SdkWindowTest::SetUp();
    qb::RegisterPlayComponents();  // the play scene's own pieces, as the game registers them
    qb::ShellScenes::Register();
    qb::GameData::ResetForTests();
    qb::GameData::isStartupByCoverScene = true;
    qb::AssetManager::GetInstance().Load();
    ASSERT_TRUE(qb::LevelManager::GetInstance().Load(qb::LevelType::eNormal));
    qb::RunDataManager::GetInstance()->Load();
    qb::GameActionManager::InitWhenEngineStart();
    sdk->answers["hasRewardAd"] = false;
  }
  void TearDown() override {
    qb::GamePlayConfig::attack = {};
    qb::GameControl::enableOneStep = false;
    qb::CustomSceneManager::ResetForTests();
    qb::ADsLogic::ResetForTests();
    qb::DcUtil::ResetForTests();
    SdkWindowTest::TearDown();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
  }
  // The SDK's remote value of a key (a JSON object text), read afresh from now on.
  void Remote(const std::string& key, const std::string& json) {
    qb::RemoteConfig::ResetForTests();
    sdk->answersByCall["getRemoteConfigString(" + key + ")"] = json;
  }
  // The play scene on `level`, started by a player at top level `top`, after its slide-in.
  bool Play(int level, int top = 1) {
    qb::UserManager::GetInstance()->SetTopLevelId(top);
    qb::GameData::currentLevelId = level;
    engine::Random::InitState(3);
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kGameScene));
    Seconds(3);
    control = qb::GameControl::instance();
    EXPECT_NE(control, nullptr) << "the play scene on level " << level;
    if (!control) return false;
    // The HUD's banner or a booster lesson may hold the start a little longer.
    for (int frame = 0; frame < 600 && !Layer().TouchEnabled(); ++frame) Frames(1);
    return true;
  }
  qb::GameLayer& Layer() const { return *control->layer.Get(); }
  // The shots run out on the running level (the turn finds it lost).
  void RunOutOfShots() {
    Layer().SetRemainingbubble(0);
    Layer().Board()->gameState = qb::GameStateEnum::eFail;
    Layer().Turn().CheckGameState();
    Frames(3);
  }
  template <class T>
  T* Window() const {
    return qb::UI_Manager::GetInstance()->GetWindow<T>();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  int Coins() const { return qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds); }
  void SetCoins(int coins) { qb::UserManager::GetInstance()->AddItemCount(qb::ItemType::Golds, coins - Coins(), false, false, false); }
  // An SDK call (an analytics event: "push_pack, show,replay,pack,ads") holds the text.
  bool Sent(const std::string& text) const {
    auto lines = sdk->CallLines();
    return std::any_of(lines.begin(), lines.end(), [&text](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  // The share of the box's pixels (design points from the top-left) that match.
  template <class Match>
  static float Share(const engine::Bitmap& image, int x0, int y0, int x1, int y1, Match match) {
    int hits = testsupport::MatchingPixels(image, x0, y0, x1, y1, match);
    return static_cast<float>(hits) / static_cast<float>((x1 - x0) * (y1 - y0));
  }
  static bool Green(engine::Color c) { return c.g > 0.55f && c.r < 0.6f && c.b < 0.35f; }
  static bool Purple(engine::Color c) { return c.r > 0.5f && c.b > 0.7f && c.g < 0.6f; }
  static bool Red(engine::Color c) { return c.r > 0.75f && c.g < 0.45f && c.b < 0.45f; }
  static bool Grey(engine::Color c) { return std::fabs(c.r - c.g) < 0.06f && std::fabs(c.g - c.b) < 0.06f && c.r > 0.55f && c.r < 0.85f; }
  static bool Cream(engine::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.75f; }

  qb::GameControl* control = nullptr;
};

}  // namespace e2etest
