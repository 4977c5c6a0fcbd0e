// The booster bar of the shipped HUD: what each top level unlocks, the free bomb charged by
// dropped bubbles, the free rocket charged by the combo, the bought boosters' uses and their
// tips, the bars bought with a continue and the shots' count-up after a continue.
#include "screens/hud/Item_di.h"

#include "HudFixture.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/Btn_battleui_bomb.h"
#include "screens/hud/Btn_battleui_rocket.h"
#include "screens/hud/PropUnlockState.h"

namespace {

using e2etest::HudTest;
using qb::ItemType;
using qb::PropUnlockState;

// Starts the HUD at a chosen level and top level, acts on it through the bar's buttons or the
// HUD's own calls, and reads the result back from what is shown and from the calls recorded in
// level_. The level's part in a shot is played by hand: began() and ended() stand for the moments
// at which the bar empties and comes back. Frames() moves timed effects on, so checks on
// animations depend on how many frames ran before them.
class Item_diTest : public HudTest {
 protected:
  qb::Btn_battleui_bomb& Bomb() const { return *Bar().btn_battleui_bomb; }
  qb::Btn_battleui_rocket& Rocket() const { return *Bar().btn_battleui_rocket; }
  // Reads track 0 and gives an empty string when nothing plays there, so a comparison fails
  // cleanly instead of dereferencing a null entry.
  static std::string Playing(const qb::FreePropButton& button) {
    auto entry = button.marrow->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  std::vector<bool> PropButtons() const {
    std::vector<bool> shown;
    for (const auto& p : Bar().props) shown.push_back(Shown(p.button));
    return shown;
  }
  // Starts at index 1, so the result is shifted: its element 0 is booster 2 and its element 2 is
  // booster 4.
  std::vector<bool> Masks() const {
    std::vector<bool> shown;
    for (size_t i = 1; i < 4; ++i) shown.push_back(Shown(Bar().props[i].mask));
    return shown;
  }
  // Keeps the order of showSceneObject and skips null entries. Comparing the whole list also
  // proves that no second tip is open.
  std::vector<std::string> ShownTips() const {
    std::vector<std::string> names;
    for (const auto& panel : Bar().showSceneObject)
      if (panel && panel->activeSelf()) names.push_back(panel->name());
    return names;
  }
  // Writes the count straight into the user record, so the tests set it before Start builds up the
  // bar's state.
  void Items(ItemType item, int count) { qb::UserManager::GetInstance()->user.items[item] = count; }
  int ItemsHeld(ItemType item) { return qb::UserManager::GetInstance()->GetItemCount(item); }
};

}  // namespace

TEST_F(Item_diTest, TheTopLevelGivesTheUnlockStateAndTheUnlockLevelMakesItsBoosterFree) {
  struct Case {
    int top, current;
    PropUnlockState state;
    bool free;
  };
  // The state follows the top level and holds until the next unlock: 4 to 7 give the bomb's state,
  // 8 to 12 the rocket's. Free also needs the current level to be the unlock level itself, so top
  // 4 is free on level 4 but not on 3. Each range is tried at its edges, where an off-by-one would
  // show.
  const Case cases[] = {
      {1, 1, PropUnlockState::eLock, false},          {3, 3, PropUnlockState::eLock, false},
      {4, 4, PropUnlockState::eBombBallFree, true},   {4, 3, PropUnlockState::eBombBallFree, false},
      {7, 7, PropUnlockState::eBombBallFree, false},  {8, 8, PropUnlockState::eFireBallFree, true},
      {12, 12, PropUnlockState::eFireBallFree, false}, {13, 13, PropUnlockState::eBombBall, true},
      {28, 28, PropUnlockState::eBombBall, false},    {29, 29, PropUnlockState::eLightningBall, true},
      {30, 29, PropUnlockState::eLightningBall, false}, {39, 39, PropUnlockState::eAddThreeBall, true},
      {55, 55, PropUnlockState::eAddThreeBall, false}, {56, 56, PropUnlockState::eColourfulBall, true},
      {57, 57, PropUnlockState::eUnlock, false},      {900, 57, PropUnlockState::eUnlock, false},
  };
  for (const Case& c : cases) {
    qb::PropUnlock unlock = qb::PropUnlockFor(c.top, c.current);
    EXPECT_EQ(unlock.state, c.state) << c.top;
    EXPECT_EQ(unlock.isPropFree, c.free) << c.top << " on " << c.current;
  }
}

TEST_F(Item_diTest, WhatTheBarShowsByTopLevel) {
  Start(3, 3);
  EXPECT_FALSE(Shown(Bar().btn_battleui_bomb));
  EXPECT_FALSE(Shown(Bar().btn_battleui_rocket));
  EXPECT_EQ(PropButtons(), (std::vector<bool>{false, false, false, false}));

  Start(30, 30);
  EXPECT_TRUE(Shown(Bar().btn_battleui_bomb));
  EXPECT_EQ(PropButtons(), (std::vector<bool>{true, true, true, true}));
  // At top level 30 boosters 1 and 3 have been unlocked (13 and 29), while 2 and 4 wait for 39 and
  // 56. The buttons are shown all the same, with a mask over the locked ones.
  EXPECT_EQ(Masks(), (std::vector<bool>{true, false, true})) << "boosters 2 and 4 are still locked";
  // PropClick counts from 1 while props counts from 0, so booster 2 is props[1].
  Bar().PropClick(2);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"props2_tips"}));
  Bar().PropClick(4);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"props4_tips"})) << "one tip at a time";
  // A click on a locked booster ends at its tip and never reaches the level.
  EXPECT_TRUE(level_.calls.empty());

  Start(13, 13);
  EXPECT_TRUE(Shown(Bar().props[0].unlimited_badge));
  EXPECT_FALSE(Shown(Bar().props[2].unlimited_badge));
}

TEST_F(Item_diTest, TheBlackHoleIsUnlimitedOnItsUnlockLevelAndCostsOneEachEarlier) {
  Items(ItemType::VortexBall, 2);
  Start(13, 13);
  for (int i = 0; i < 3; ++i) Bar().PropClick(1);
  EXPECT_EQ(ItemsHeld(ItemType::VortexBall), 2);
  EXPECT_EQ(level_.calls, (std::vector<std::string>(3, "UsePropBubble 207")));

  // Drops the three free uses, so the size check at the end counts just the paid ones.
  level_.calls.clear();
  Start(12, 13);
  Bar().PropClick(1);
  Bar().PropClick(1);
  EXPECT_EQ(ItemsHeld(ItemType::VortexBall), 0);
  EXPECT_EQ(Bar().props[0].num->text(), "0") << "the count follows the record's refresh";
  EXPECT_TRUE(Shown(Bar().props[0].plus_badge));
  Bar().PropClick(1);
  EXPECT_EQ(windows.opened, (std::vector<std::string>{"UIFormItemShop 1"})) << "none held opens the shop";
  // Still two: the click that opened the shop did not also ask the level for a bubble.
  EXPECT_EQ(level_.calls.size(), 2u);
}

TEST_F(Item_diTest, AFullLauncherRefusesABoosterWithItsTipAndSpendsNothing) {
  Items(ItemType::AddThreeBall, 1);
  Items(ItemType::LightingBall, 1);
  // Top level 57 lies past the last unlock, so both boosters are usable and neither is free; a use
  // that went through would lower the count.
  Start(60, 57);
  level_.accept = false;
  Bar().PropClick(2);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"full_props_tips1"}));
  Bar().PropClick(3);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"full_props_tips2"}));
  // The level is asked first and its answer decides whether the item is spent, so the refused
  // requests are recorded while both counts stay at 1.
  EXPECT_EQ(level_.calls, (std::vector<std::string>{"UseAddThreeBall", "UsePropBubble 202"}));
  EXPECT_EQ(ItemsHeld(ItemType::AddThreeBall), 1);
  EXPECT_EQ(ItemsHeld(ItemType::LightingBall), 1);
  Bar().ClearPropTips();
  EXPECT_TRUE(ShownTips().empty());
}

TEST_F(Item_diTest, TwentyDropsFillTheBombWhichShowsItsTipAndRunsItsTutorialOnceOnLevelFour) {
  Start(4, 4);
  hud->RunEnterAction();
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"bomb_tips"})) << "its first level explains the bomb";
  for (int i = 0; i < 3; ++i) hud->BombCollect();
  EXPECT_EQ(Bomb().tb_charge->text(), "15%");
  EXPECT_FLOAT_EQ(Bomb().bar->value(), 0.15f);
  // Sixteen more make 19 drops, or 95 % at 5 % each: the last state in which the ready effect must
  // not have run.
  for (int i = 3; i < 19; ++i) hud->BombCollect();
  EXPECT_TRUE(level_.tips.empty());
  hud->BombCollect();
  EXPECT_EQ(Bomb().tb_charge->text(), "100%");
  EXPECT_TRUE(Bomb().IsFull());
  ASSERT_EQ(level_.tips.size(), 1u);
  EXPECT_EQ(level_.tips[0].aniName, "bomb_ready");
  EXPECT_EQ(level_.tips[0].offset.y, -1.5f);
  EXPECT_EQ(level_.tips[0].zOrder, 10001);
  EXPECT_EQ(level_.tips[0].sortingLayer, "EffectLayer");
  EXPECT_EQ(Playing(Bomb()), "left_use");
  EXPECT_TRUE(Shown(Bar().teachMarkers[1])) << "teach_lv4's marker";
  hud->BombCollect();
  EXPECT_EQ(level_.tips.size(), 1u) << "a full bomb takes no more";

  // Fired: the bar empties and the bar comes back once the board settles.
  Bomb().Click();
  EXPECT_EQ(level_.calls.back(), "SetSpecBall 206");
  EXPECT_FALSE(Shown(Bar().btn_battleui_bomb));
  EXPECT_TRUE(Shown(Bar().btn_freeitem_cancle));
  // The click alone leaves the charge in place; it is the level's began() that empties the bomb
  // and takes the cancel button away.
  level_.began();
  EXPECT_FALSE(Bomb().IsFull());
  EXPECT_EQ(Bomb().tb_charge->text(), "0%");
  EXPECT_FALSE(Shown(Bar().btn_freeitem_cancle));
  level_.ended();
  EXPECT_TRUE(Shown(Bar().btn_battleui_bomb));
  EXPECT_EQ(level_.calls.back(), "RecoverSpecBall");
  // The second fill of the attempt runs no tutorial.
  Bar().EndTeach();
  // The earlier tutorial is ended first, so a marker seen after this fill could only come from a
  // new one.
  for (int i = 0; i < 20; ++i) hud->BombCollect();
  EXPECT_FALSE(Shown(Bar().teachMarkers[1]));
}

TEST_F(Item_diTest, ReplayingAnEarlierLevelShowsNoBombTipAndNoTutorial) {
  Start(3, 4);
  hud->RunEnterAction();
  EXPECT_TRUE(ShownTips().empty());
  for (int i = 0; i < 20; ++i) hud->BombCollect();
  EXPECT_TRUE(Bomb().IsFull());
  EXPECT_FALSE(Shown(Bar().teachMarkers[1]));
  Bomb().Click();
  level_.began();
  // The first click fires the full bomb and began() empties it, so this one meets an empty bomb
  // and opens the tip instead of firing.
  Bomb().Click();
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"bomb_tips"})) << "an empty bomb explains itself";
}

TEST_F(Item_diTest, TheRocketChargesByTheComboInWholePercents) {
  Start(20, 20);
  // The percentage is cut off, not rounded: 2 of 7 is 28.57 and shows 28%, 6 of 7 is 85.71 and
  // shows 85%.
  const std::array<std::string, 8> texts{"0%", "14%", "28%", "42%", "57%", "71%", "85%", "100%"};
  for (int combo = 0; combo <= 7; ++combo) {
    // Empties the bar before each combo, so every text is reached from zero and not from the
    // charge before it.
    Rocket().Clear();
    hud->SetFireEnergyBar(static_cast<float>(combo), 7);
    EXPECT_EQ(Rocket().tb_charge->text(), texts[static_cast<size_t>(combo)]) << combo;
  }
  EXPECT_TRUE(Rocket().IsFull());
  EXPECT_EQ(level_.tips.back().aniName, "rocket_ready");
  Rocket().Click();
  level_.began();
  // The full list shows that the six partial charges ran no ready effect and that firing also sets
  // the combo back to 0.
  EXPECT_EQ(level_.calls, (std::vector<std::string>{"RunTipsEffect tips_effect rocket_ready", "SetSpecBall 205", "SetCombo 0"}));
  EXPECT_EQ(Rocket().tb_charge->text(), "0%");

  Start(7, 7);
  hud->SetFireEnergyBar(3, 7);
  EXPECT_EQ(Rocket().tb_charge->text(), "0%") << "below its unlock the rocket does not charge";
  EXPECT_EQ(Playing(Rocket()), "right_lock");
}

TEST_F(Item_diTest, OnLevelEightTheRocketUnlocksAfterTheEntryAndItsFirstFillRunsItsTutorial) {
  Start(8, 8);
  EXPECT_EQ(Playing(Rocket()), "right_lock");
  hud->RunEnterAction();
  // With sixty frames a second this is 0.25 s, just short of the unlock; the next ten frames bring
  // it to 0.42 s, and twenty more to 0.75 s, past the tip's time.
  Frames(15);
  EXPECT_EQ(Playing(Rocket()), "right_lock");
  Frames(10);
  EXPECT_EQ(Playing(Rocket()), "right_unlock") << "0.3 s after the entry";
  EXPECT_TRUE(ShownTips().empty());
  Frames(20);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"rocket_tips"})) << "0.667 s after the entry";
  hud->SetFireEnergyBar(7, 7);
  EXPECT_TRUE(Shown(Bar().teachMarkers[2])) << "teach_lv8's marker";
  Bar().EndTeach();
  Rocket().Click();
  level_.began();
  // Fills the rocket again in the same attempt, after the first tutorial was ended and the first
  // charge fired.
  hud->SetFireEnergyBar(7, 7);
  EXPECT_TRUE(Rocket().IsFull());
  EXPECT_FALSE(Shown(Bar().teachMarkers[2])) << "once per attempt";
}

TEST_F(Item_diTest, BarsBoughtWithAContinueSlideFullAfterAWaitWithoutTheBombsTutorial) {
  Start(4, 4);
  Bomb().SetFullBar();
  // The bomb counts as full at once, although its slider stays at 0 through the wait, so the
  // slider's value is no test of fullness here.
  EXPECT_TRUE(Bomb().IsFull());
  Frames(130);
  EXPECT_EQ(Bomb().bar->value(), 0.0f) << "2.3 s of waiting";
  Frames(30);
  EXPECT_FLOAT_EQ(Bomb().bar->value(), 1.0f);
  EXPECT_EQ(Bomb().tb_charge->text(), "100%");
  EXPECT_EQ(Playing(Bomb()), "left_use");
  EXPECT_FALSE(Shown(Bar().teachMarkers[1]));
  // Buying again on a full bar must do nothing; the 160 frames give a second ready effect the time
  // to appear if one had been started.
  Bomb().SetFullBar();
  Frames(160);
  EXPECT_EQ(level_.tips.size(), 1u) << "a full bar is not bought twice";
}

TEST_F(Item_diTest, AfterAContinueTheShotsCountUpPulsingAndThenCallBack) {
  Start(10, 10);
  hud->SetRemainingbubbleText(0);
  int called = 0;
  hud->SetPlayOnRemainingbubbleText(5, [&] { ++called; });
  engine::Text& number = *Bar().ball_num;
  Frames(3);
  EXPECT_GT(number.transform()->localScale().x, 1.0f) << "the number pulses";
  // 53 frames are about 0.88 s. Two thirds of a second have passed, and the count stands at 3
  // because the first shot is added without a full wait.
  Frames(50);
  EXPECT_EQ(number.text(), "3") << "one more shot every third of a second";
  EXPECT_EQ(called, 0);
  Frames(50);
  EXPECT_EQ(number.text(), "5");
  EXPECT_EQ(called, 1);
  // The pulse must leave the scale at 1, or the number would stay enlarged after the count.
  EXPECT_FLOAT_EQ(number.transform()->localScale().x, 1.0f);
}

TEST_F(Item_diTest, ThePropTutorialsOfTheUnlockLevels) {
  struct Case {
    int level;
    bool teach;
    std::string name;
  };
  // The name follows the latest unlock even where no booster tutorial is due: level 14 still names
  // teach_lv13, and level 8 names teach_lv8 although IsPropTeach is false there, its tutorial
  // being run by the rocket's first fill.
  for (const Case& c : {Case{13, true, "teach_lv13"}, Case{29, true, "teach_lv29"}, Case{39, true, "teach_lv39"},
                        Case{56, true, "teach_lv56"}, Case{8, false, "teach_lv8"}, Case{14, false, "teach_lv13"}}) {
    Start(c.level, c.level);
    EXPECT_EQ(hud->IsPropTeach(), c.teach) << c.level;
    EXPECT_EQ(hud->GetPropTeachName(), c.name);
  }
  Start(29, 29);
  hud->ShowPropTeach();
  // Markers are indexed by tutorial, not by booster: level 29's is number 4, while its light sits
  // on props[2].
  EXPECT_TRUE(Shown(Bar().teachMarkers[4]));
  EXPECT_TRUE(Shown(Bar().props[2].teach_light)) << "booster 3's light";
  hud->EndPropTeach();
  EXPECT_FALSE(Shown(Bar().props[2].teach_light));
  // The swap tutorial has marker 0 and is switched on directly, apart from the unlock levels'
  // tutorials.
  hud->SwapTeach(true);
  EXPECT_TRUE(Shown(Bar().teachMarkers[0]));
}
