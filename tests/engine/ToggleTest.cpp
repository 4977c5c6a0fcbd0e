/*
 * Drives toggles by simulated taps and by setters, checking their state, their check mark and the
 * events they raise. A helper builds each toggle and logs its changes into one list shared by the
 * fixture, so a test can compare the order of events across several toggles. The group tests cover
 * the rule that one toggle stays on, and the ways around it.
 */
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/ToggleGroup.h"

using engine::Toggle;
using engine::ToggleGroup;
using enginetest::UITest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class ToggleTest : public UITest {
 protected:
  Toggle* MakeToggle(const std::string& name, float x, bool on) {
    // The rectangle is 80 by 80 from (x, 100), so a tap at (140, 140) hits the middle of a toggle
    // made at x 100, and (240, 140) one made at 200.
    auto* toggle = Widget<Toggle>(name, {x, 100, 80, 80});
    auto* check = engine::GameObject::Create("check", toggle->transform())->AddComponent<engine::Image>();
    // Without a transition the check mark's alpha can be compared right after a change.
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetGraphic(check);
    // Set silently and before the listener is added, so the starting state never shows up in
    // changes.
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged().Add([this, name](bool value) { changes.push_back(name + (value ? " on" : " off")); });
    return toggle;
  }
  static float CheckAlpha(const Toggle* t) { return t->graphic()->tintColor().a; }
  std::vector<std::string> changes;
};
}  // namespace

TEST_F(ToggleTest, AClickFlipsItAndTheCheckMarkFollows) {
  Toggle* sound = MakeToggle("btn_shake", 100, true);
  EXPECT_EQ(CheckAlpha(sound), 1);
  Tap({140, 140});
  EXPECT_FALSE(sound->isOn());
  EXPECT_EQ(CheckAlpha(sound), 0);
  Tap({140, 140});
  EXPECT_THAT(changes, ElementsAre("btn_shake off", "btn_shake on"));
}

TEST_F(ToggleTest, SettingWithoutNotifyOrToTheSameStateRaisesNothing) {
  Toggle* t = MakeToggle("t", 100, true);
  t->SetIsOn(true);
  t->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(CheckAlpha(t), 0);
  EXPECT_THAT(changes, IsEmpty());
  // The toggle is off here, so a tap that got through would turn it on.
  t->SetInteractable(false);
  Tap({140, 140});
  EXPECT_FALSE(t->isOn());
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndTurnsTheOthersOffFirst) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", 100, true);
  Toggle* b = MakeToggle("b", 200, false);
  a->SetGroup(group);
  b->SetGroup(group);

  b->SetIsOn(true);
  EXPECT_THAT(changes, ElementsAre("a off", "b on"));  // the other's event comes first
  EXPECT_FALSE(a->isOn());

  // The last one on cannot be clicked or set off
  changes.clear();
  Tap({240, 140});
  b->SetIsOn(false);
  EXPECT_TRUE(b->isOn());
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(b));

  // Unless the group allows switching off
  group->SetAllowSwitchOff(true);
  Tap({240, 140});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, SetAllTogglesOffWorksInAStrictGroupAndLeavesItStrict) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", 100, true);
  a->SetGroup(group);
  // Goes past the rule that refuses to switch off the last one, yet still raises the event.
  group->SetAllTogglesOff();
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(group->allowSwitchOff());
  EXPECT_THAT(changes, ElementsAre("a off"));
}

TEST_F(ToggleTest, ADisabledToggleLeavesItsGroupAndAStrictGroupStartsWithOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", 100, false);
  Toggle* b = MakeToggle("b", 200, false);
  Toggle* c = MakeToggle("c", 300, true);
  for (Toggle* t : {a, b, c}) t->SetGroup(group);
  // c has to leave before the first frame: with it still in the group, one toggle would be on and
  // a would not be picked at the start.
  c->SetEnabled(false);
  EXPECT_THAT(group->toggles(), ElementsAre(a, b));
  Frames(1);  // the group's start: none of its toggles on, so the first goes on
  EXPECT_TRUE(a->isOn());
  b->SetIsOn(true);
  EXPECT_TRUE(c->isOn());  // not in the group while disabled
}
