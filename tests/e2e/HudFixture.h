/*
 * SetUp builds the HUD from its prefab with the window fake already installed, but the HUD has no
 * level until a test calls Start. Start writes the global level and player values, builds the
 * level's data from text rows and passes both to InitWith. From then on what the HUD asks of the
 * level lands in level_ and the windows it asks for land in windows, where tests read them back.
 */
#pragma once
// The in-level HUD from its shipped layout, placed in a scene as the play scene places it, over a
// fresh player record, driven by a fake of the running level that records what the HUD asks.
#include <functional>
#include <string>
#include <vector>

#include "ShellWindowFixture.h"
#include "board/fakes/BoardText.h"
#include "board/model/LevelMeta.h"
#include "engine/core/Prefab.h"
#include "play/hud/IHudLevel.h"
#include "scene/AssetManager.h"
#include "screens/hud/IHudWindows.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/Pop_all_bubbles.h"
#include "screens/hud/UIFormGame.h"
#include "services/data/GameData.h"

namespace e2etest {

// All requests go into one list in the order they came, so tests can check the sequence as well as
// the content.
class FakeHudLevel : public qb::IHudLevel {
 public:
  void UsePropBubble(qb::BallType ballType, std::function<void(bool)> callback) override {
    calls.push_back("UsePropBubble " + std::to_string(static_cast<int>(ballType)));
    // Answers before returning, with whatever accept holds at that moment; a test sets it to false
    // beforehand to play a refusal.
    callback(accept);
  }
  void UseAddThreeBall(std::function<void(bool)> callback) override {
    calls.push_back("UseAddThreeBall");
    callback(accept);
  }
  void SetSpecBall(qb::BallType ballType, std::function<void()> b, std::function<void()> e) override {
    calls.push_back("SetSpecBall " + std::to_string(static_cast<int>(ballType)));
    // Kept and not run, so the test decides when the booster begins and ends; a later call
    // replaces both.
    began = std::move(b);
    ended = std::move(e);
  }
  void RecoverSpecBall() override { calls.push_back("RecoverSpecBall"); }
  void SetCombo(int32_t combo) override { calls.push_back("SetCombo " + std::to_string(combo)); }
  void RunTipsEffect(qb::HudTipsEffect effect) override {
    // The names are read before the effect is moved into tips. Its onShown isn't called here: a
    // test calls it to report the effect as shown.
    calls.push_back("RunTipsEffect " + effect.marrowName + " " + effect.aniName);
    tips.push_back(std::move(effect));
  }
  void Swap() override { calls.push_back("Swap"); }

  bool accept = true;
  std::vector<std::string> calls;
  std::vector<qb::HudTipsEffect> tips;
  std::function<void()> began, ended;
};

class FakeHudWindows : public qb::IHudWindows {
 public:
  void OpenPause() override { opened.push_back("UIFormPause"); }
  void OpenItemShop(qb::ItemType itemType) override {
    opened.push_back("UIFormItemShop " + std::to_string(static_cast<int>(itemType)));
  }
  std::vector<std::string> opened;
};

class HudTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    // The fake is a member of the fixture, so TearDown has to uninstall it before the fixture is
    // destroyed.
    qb::IHudWindows::Install(&windows);
    qb::AssetManager::GetInstance().Load();  // the templates the loading scene caches
    auto prefab = engine::Prefab::Load(qb::UIFormGame::kTemplate);
    ASSERT_TRUE(prefab);
    hud = prefab->Instantiate()->GetComponent<qb::UIFormGame>();
    ASSERT_NE(hud, nullptr);
    Frames(1);
  }
  void TearDown() override {
    qb::IHudWindows::Install(nullptr);
    qb::AssetManager::ResetForTests();
    // These are statics that outlive the fixture, and a test may set isChallengeStage directly, so
    // both are put back for the next test.
    qb::GameData::currentLevelId = 1;
    qb::GameData::isChallengeStage = false;
    ShellWindowTest::TearDown();
  }
  // The level `level` with three star scores, started by a player whose top level is `top`.
  void Start(int level, int top, std::array<uint32_t, 3> stars = {1000, 2000, 3000},
             qb::LevelType type = qb::LevelType::eNormal, std::initializer_list<std::string_view> rows = {"1 2 3"}) {
    qb::GameData::currentLevelId = level;
    qb::UserManager::GetInstance()->user.topLevelId = top;
    meta = qb::testing::BoardText::Meta(rows);
    meta.starThreshold = stars;
    hud->InitWith(&level_, type, meta);
  }
  qb::Item_di& Bar() const { return *hud->item_di; }
  static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Handle<C>& c) {
    // A handle to a game object is asked directly, one to a component through its object; an empty
    // handle counts as not shown.
    if constexpr (std::is_same_v<C, engine::GameObject>)
      return c && c->activeSelf();
    else
      return c && c->gameObject()->activeSelf();
  }

  FakeHudLevel level_;
  FakeHudWindows windows;
  qb::LevelMeta meta;
  qb::UIFormGame* hud = nullptr;
};

}  // namespace e2etest
