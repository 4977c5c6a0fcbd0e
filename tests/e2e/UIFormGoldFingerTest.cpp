// The developer panel over its shipped layout: edited fields queue once in first-edit order and
// act when it closes, toggles and buttons at once, the console's F1 and F2; in the play scene of
// a level its shot changes and test switches; and its picture.
// Built only where the panel is (development builds).
#if QB_DEVELOPER_TOOLS
#include "screens/developer/UIFormGoldFinger.h"

#include <gmock/gmock.h>

#include "ShopFixture.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/developer/ConsoleSimulator.h"
#include "screens/fakes/FakeEventSystems.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"

namespace {

using Arg = qb::UIFormGoldFinger::GoldFingerArg;
using ::testing::ElementsAre;

class UIFormGoldFingerTest : public e2etest::ShellWindowTest {
 protected:
  // The switches are static and outlive a test, so each goes back to off here; a test that left
  // one on would change how the next one plays. The managers are reset after the base fixture has
  // finished its own tear-down.
  void TearDown() override {
    qb::GameControl::enableOneStep = false;
    qb::GameControl::enableOneTarget = false;
    qb::GameControl::useInfiniteBombProp = false;
    qb::GameControl::useInfiniteRocketProp = false;
    qb::GameControl::useInfiniteUnLockAllProp = false;
    qb::GamePlayConfig::attack.enable = false;
    qb::CustomSceneManager::ResetForTests();
    ShellWindowTest::TearDown();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
  }
  qb::UIFormGoldFinger* OpenPanel() {
    panel = Open<qb::UIFormGoldFinger>();
    return panel;
  }
  // Each call replaces the whole text and counts as one edit, so several calls on one field
  // imitate a player typing on.
  static void Type(engine::Handle<engine::InputField>& field, const std::string& text) { field->SetText(text); }
  // Press and release are pushed together, and callers run frames afterwards for the console to
  // read them.
  static void Key(engine::KeyCode key) {
    engine::Input::PushKey(key, true);
    engine::Input::PushKey(key, false);
  }
  qb::UserManager& record() { return *qb::UserManager::GetInstance(); }
  // This is a plain pointer to the panel opened last. It is of no use once that panel has closed,
  // so each reopening has to go through OpenPanel.
  qb::UIFormGoldFinger* panel = nullptr;
};

}  // namespace

TEST_F(UIFormGoldFingerTest, EditedFieldsActOnceWhenThePanelClosesInTheOrderFirstEdited) {
  int coins = record().GetItemCount(qb::ItemType::Golds), vortex = record().GetItemCount(qb::ItemType::VortexBall);
  ASSERT_NE(OpenPanel(), nullptr);
  Type(panel->gold, "5");
  Type(panel->gold, "50");
  Type(panel->top, "12");
  Type(panel->preprops, "3");
  Type(panel->gold, "500");
  // Gold is edited three times but queued once, and it keeps its first position although its last
  // edit came after the other two fields.
  EXPECT_THAT(panel->Changes(), ElementsAre(Arg::AddGold, Arg::TopLevel, Arg::AddPreProps));
  EXPECT_EQ(record().GetItemCount(qb::ItemType::Golds), coins) << "nothing acts before the panel closes";
  panel->btn_close->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(IsOpen("UIFormGoldFinger"));
  // The amount is read from the field at closing time. Applying every edit would have added 5 + 50
  // + 500 = 555.
  EXPECT_EQ(record().GetItemCount(qb::ItemType::Golds), coins + 500) << "added once, from the last text";
  EXPECT_EQ(record().GetTopLevelId(), 12);
  EXPECT_EQ(record().GetItemCount(qb::ItemType::VortexBall), vortex) << "the pre-level field applies nothing";
}

TEST_F(UIFormGoldFingerTest, AFieldThatIsNoWholeNumberAppliesNothingWhileTheOthersStillDo) {
  struct Case {
    const char* text;
    std::optional<int32_t> number;
  };
  // The whole text has to be a number: a trailing letter, a fraction and a leading space are each
  // refused. The last value is beyond the 32-bit maximum of 2147483647 and is refused too, not
  // wrapped or cut down.
  const Case cases[] = {{"42", 42}, {"-7", -7}, {"", std::nullopt}, {"12a", std::nullopt}, {"1.5", std::nullopt},
                        {" 3", std::nullopt}, {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(qb::UIFormGoldFinger::WholeNumber(c.text), c.number) << '"' << c.text << '"';

  const qb::ItemType boosters[] = {qb::ItemType::VortexBall, qb::ItemType::AddThreeBall, qb::ItemType::LightingBall,
                                   qb::ItemType::ColourfulBall};
  // Starting each booster from 1 makes the result 1 + 2 = 3, which tells adding apart from setting
  // the count to 2.
  for (auto type : boosters) e2etest::SetItemCount(type, 1);
  int coins = record().GetItemCount(qb::ItemType::Golds);
  ASSERT_NE(OpenPanel(), nullptr);
  Type(panel->gold, "lots");
  Type(panel->props, "2");
  // Closing the window directly must apply the queue just as the close button does.
  panel->Close(true);
  Frames(1);
  EXPECT_EQ(record().GetItemCount(qb::ItemType::Golds), coins);
  for (auto type : boosters) EXPECT_EQ(record().GetItemCount(type), 3) << static_cast<int>(type);
}

TEST_F(UIFormGoldFingerTest, TogglesStartAtTheirSwitchesAndActAtOnceAndFullGasFillsTheFuel) {
  screenstest::FakeEventSystems events;
  events.drill.fuel = 12;
  // The switch is set before the panel opens, because the toggles take their starting state from
  // the switches at that moment.
  qb::GameControl::useInfiniteRocketProp = true;
  ASSERT_NE(OpenPanel(), nullptr);
  EXPECT_TRUE(panel->rocket->isOn());
  EXPECT_FALSE(panel->bomb_toggle->isOn());
  panel->bomb_toggle->SetIsOn(true);
  panel->onetarget->SetIsOn(true);
  panel->onestep_toggle->SetIsOn(true);
  panel->autoattack->SetIsOn(true);
  EXPECT_TRUE(qb::GameControl::useInfiniteBombProp);
  EXPECT_TRUE(qb::GameControl::enableOneTarget);
  EXPECT_TRUE(qb::GameControl::enableOneStep);
  EXPECT_TRUE(qb::GamePlayConfig::attack.enable);
  // All four toggles set their switches at once, but only the auto-player's also queues a change,
  // since its shot waits for the panel to close.
  EXPECT_THAT(panel->Changes(), ElementsAre(Arg::AutoAttackEnable));
  panel->FullGas->onClick().Invoke();
  EXPECT_EQ(events.drill.GetFuelCount(), 30);
  panel->Close(true);  // outside a level the auto-player's shot has nothing to act on
  Frames(1);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormGoldFingerTest, F1ClosesTheConsolesPanelApplyingItAndASecondF1DoesNothing) {
  e2etest::SetItemCount(qb::ItemType::Golds, 0);
  auto* console = engine::GameObject::Create("console")->AddComponent<qb::ConsoleSimulator>();
  // This first press comes with no panel open and must pass without opening one; only F2 does
  // that.
  Key(engine::KeyCode::F1);
  Frames(2);
  EXPECT_FALSE(IsOpen("UIFormGoldFinger"));
  Key(engine::KeyCode::F2);
  Frames(3);
  ASSERT_TRUE(console->goldFinger);
  // The text goes into the panel that the console holds, since the fixture's own pointer is set
  // only by OpenPanel.
  Type(console->goldFinger->gold, "500");
  Key(engine::KeyCode::F1);
  Frames(2);
  EXPECT_FALSE(IsOpen("UIFormGoldFinger"));
  EXPECT_FALSE(console->goldFinger);
  EXPECT_EQ(record().GetItemCount(qb::ItemType::Golds), 500);
  // The handle is already empty, so this press has nothing to apply. A second application would
  // bring the count to 1000.
  Key(engine::KeyCode::F1);
  Frames(2);
  EXPECT_EQ(record().GetItemCount(qb::ItemType::Golds), 500);
  EXPECT_FALSE(IsOpen("UIFormGoldFinger"));
}

TEST_F(UIFormGoldFingerTest, InALevelShotsGoUpAndDownButNotBelowZeroTheAutoPlayerShootsAndOneShotModeDropsThemToOne) {
  qb::ShellScenes::Register();
  // The level has to be chosen before the scene loads, as the scene takes it from there.
  qb::GameData::currentLevelId = 3;
  engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kGameScene));
  Frames(120);
  qb::GameControl* control = qb::GameControl::instance();
  ASSERT_NE(control, nullptr);
  qb::GameLayer* layer = control->layer.Get();
  ASSERT_TRUE(layer && layer->Board());
  // Reads the board anew at each call, so one lambda serves before and after every panel.
  auto shots = [layer] { return layer->Board()->remainingbubble; };
  int start = shots();
  ASSERT_GT(start, 1);
  ASSERT_NE(engine::GameObject::Find("ConsoleSimulator"), nullptr) << "the play scene of a development build has the console";

  ASSERT_NE(OpenPanel(), nullptr);
  Type(panel->stepup, "4");
  panel->Close(true);
  Frames(1);
  EXPECT_EQ(shots(), start + 4);
  ASSERT_NE(OpenPanel(), nullptr);
  Type(panel->stepdown, "999");
  panel->Close(true);
  Frames(1);
  // Taking 999 from far fewer shots stops at 0, which also gives the next step a known base:
  // adding 6 makes exactly 6.
  EXPECT_EQ(shots(), 0);
  ASSERT_NE(OpenPanel(), nullptr);
  Type(panel->stepup, "6");
  panel->Close(true);
  Frames(1);
  // the auto-player's shot on closing
  ASSERT_NE(OpenPanel(), nullptr);
  panel->autoattack->SetIsOn(true);
  panel->Close(true);
  Frames(1);
  // The switch goes off one frame after closing, when the single shot is already under way. Left
  // on, the auto-player would go on shooting through the 180 frames and the count of 6 - 1 = 5
  // would not hold.
  qb::GamePlayConfig::attack.enable = false;  // one shot, not a whole game
  Frames(180);
  EXPECT_EQ(shots(), 5) << "the auto-player took one shot";
  ASSERT_NE(OpenPanel(), nullptr);
  panel->onestep_toggle->SetIsOn(true);
  // One-shot mode acts on the toggle itself, with the panel still open, and takes the 5 shots down
  // to 1.
  EXPECT_EQ(shots(), 1);
  Frames(40);  // the panel's pop-in
  // The picture is taken only after the pop-in, since the pixel positions below hold for the panel
  // at its full size.
  auto image = Picture("UIFormGoldFinger");
  ASSERT_TRUE(image);
  // the green panel's frame at its left edge (660 wide around the centre)
  EXPECT_LT(Distance(image->GetPixel(36, 640), Texel("panel_green", 6, 80)), 0.2f) << "panel frame";
  // the first field's input box (the rows start 110 below the panel's top, 75)
  EXPECT_LT(Distance(image->GetPixel(515, 220), Texel("input_box", 64, 40)), 0.15f) << "the coins field";
  panel->Close(true);
  Frames(1);
}

#endif  // QB_DEVELOPER_TOOLS
