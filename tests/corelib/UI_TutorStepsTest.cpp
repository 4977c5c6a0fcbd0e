/*
 * Checks the single tutorial steps as a player meets them: fades, tips, the touch step with its
 * hole in the mask, and the entry and exit actions. Each test builds a tutorial from JSON, runs it
 * and advances frames, real time or taps, then reads the current step index to see whether the
 * step let go. The mask takes touches over the whole screen except inside the filter's rectangle,
 * which the touch step sets around its control. Many tutorials finish with a step that does not
 * end during the test, so the index stays readable.
 */
#include <gtest/gtest.h>

#include "TutorFixture.h"
#include "corelib/tutor/UI_TutorClick.h"
#include "corelib/tutor/UI_TutorTouchUIObjet.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using corelibtest::Json;
using corelibtest::TutorTest;

namespace {
const Json kLongDelay = {{"$type", "UI_TutorDelayTime"}, {"DelayTime_", 100}};
// A touch step for a control of UIFormB in the Popup layer. The delay is in seconds, during which
// taps are still blocked; follow makes the hole track a control that moves.
Json Touch(const char* control, float delay = 0, bool follow = false) {
  return {{"$type", "UI_TutorTouchUIObjet"}, {"WindowName_", "UIFormB"}, {"LayerName_", "Popup"},
          {"ControlName_", control},         {"mDelayTouchVaildTime_", delay}, {"mEnableMaskObjectAlwaysFollowControl_", follow}};
}
}  // namespace

class UI_TutorStepsTest : public TutorTest {};

TEST_F(UI_TutorStepsTest, StartFadesInAndEndFadesOutInRealTime) {
  Tutorials({{"fade", {{{"$type", "UI_TutorStart"}}, kLongDelay}}, {"end", {{{"$type", "UI_TutorEnd"}, {"EndAlpha_", 0.2}}}},
             {"cut", {{{"$type", "UI_TutorEnd"}, {"FadeInTime_", 0}, {"EndAlpha_", 0}}}}});
  engine::Time::SetTimeScale(0);  // a paused game: the tutorial still runs
  tutor->RunTutorWithName("fade", nullptr);
  EXPECT_TRUE(Layer()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Layer()->MaskAlpha(), 0);
  // With the default fields the mask goes from 0 to 0.8: partway after 0.25 s, complete by 0.55 s.
  Seconds(0.25f);
  EXPECT_GT(Layer()->MaskAlpha(), 0.1f);
  EXPECT_LT(Layer()->MaskAlpha(), 0.8f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Layer()->MaskAlpha(), 0.8f);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  tutor->EndCurrentTutor();

  int ends = 0;
  tutor->RunTutorWithName("end", [&] { ++ends; });
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Layer()->MaskAlpha(), 0.2f);
  EXPECT_FALSE(Layer()->gameObject()->activeSelf());
  EXPECT_EQ(ends, 1);
  // The run before left the layer inactive; switching it on again lets the check below prove that
  // the cut hides it.
  Layer()->gameObject()->SetActive(true);
  tutor->RunTutorWithName("cut", [&] { ++ends; });  // no fade: at once
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(Layer()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Layer()->MaskAlpha(), 0);
}

TEST_F(UI_TutorStepsTest, TipsAdvanceOnTimeOrTapButATapCancelsTheirTimer) {
  Json tips = {{"$type", "UI_TutorShowTips"}, {"AutoGoNextTutorTime", 0.5}, {"TouchGoNextTutorDelayTime", 0.1}};
  Json wait = {{"$type", "UI_TutorShowTips"}, {"AutoGoNextTutorTime", 0.3}, {"CanTouchGoNextTutor", false}};
  // With a time of 0 and touch off nothing ends this step, so the tutorial rests here at index 3.
  Json still = {{"$type", "UI_TutorShowTips"}, {"AutoGoNextTutorTime", 0}, {"CanTouchGoNextTutor", false}};
  Tutorials({{"tips", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, tips, wait, still}}});
  tutor->RunTutorWithName("tips", nullptr);
  Frames(2);
  ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  // Past the 0.1 s during which the tips step ignores taps, and short of its 0.5 s timer.
  Seconds(0.2f);
  Tap({100, 100});  // anywhere: the mask covers the screen
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
  // The tips step's own 0.5 s has run out by now; only the next step's 0.3 s moves on.
  Seconds(0.15f);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
  Seconds(0.2f);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 3);
  Seconds(2);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 3);  // neither time nor tap moves it
}

TEST_F(UI_TutorStepsTest, TheTouchRectangleIncludesItsEdges) {
  qb::UI_RayIgnore* filter = Filter();
  // The order is left, right, top, bottom, with y growing upwards: x from 100 to 200 and y from
  // 300 to 400 let a touch through.
  filter->SetNotIgnoreScreenZone(100, 200, 400, 300, 0, nullptr);
  struct Case {
    engine::Vec2 at;
    bool passes;
  };
  // A valid raycast location means that the mask catches the touch, so passing through is the
  // negated result.
  for (Case c : {Case{{100, 350}, true}, {{150, 400}, true}, {{200, 300}, true}, {{99.9f, 350}, false}, {{150, 400.1f}, false}})
    EXPECT_EQ(!filter->IsRaycastLocationValid(c.at, nullptr), c.passes) << c.at.x << "," << c.at.y;
  // Switched off, the filter no longer opens its rectangle: a point inside it is caught by the
  // mask again.
  filter->SetEnable(false);
  EXPECT_TRUE(filter->IsRaycastLocationValid({150, 350}, nullptr));
}

TEST_F(UI_TutorStepsTest, AButtonKeepsItsActionAndMovesTheTutorialOnAfterTheDelay) {
  engine::GameObject* form = OpenForm();
  auto* button = form->transform()->Find("btn_go")->gameObject()->GetComponent<engine::Button>();
  int clicks = 0;
  button->onClick().Add([&] { ++clicks; });
  Tutorials({{"tap", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, Touch("btn_go", 1.5f), kLongDelay}}});
  // The touch delay has to count real time, as game time stands still here.
  engine::Time::SetTimeScale(0);
  tutor->RunTutorWithName("tap", nullptr);
  Frames(2);
  ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  // 1.3 s is short of the 1.5 s delay; the further 0.3 s brings it to about 1.6 s, when the same
  // tap gets through.
  Seconds(1.3f);
  Tap({360, 640});  // still swallowed by the mask
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  Seconds(0.3f);
  Tap({360, 640});
  // One tap does both jobs: the button's own listener runs and the tutorial advances.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
  EXPECT_FALSE(Filter()->IsEnable());
  Frames(1);
  EXPECT_EQ(Layer()->transform()->childCount(), 1);  // the hole is gone
}

TEST_F(UI_TutorStepsTest, AMissingWindowOrControlIsSkipped) {
  Tutorials({{"gone", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, Touch("btn_go"), Touch("nothing"), kLongDelay}}});
  tutor->RunTutorWithName("gone", nullptr);
  Frames(2);
  // Both touch steps are passed over within two frames, from index 0 to the delay at index 3, with
  // one log line for each.
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 3);
  EXPECT_EQ(CountLines("Tutorial step skipped"), 2);
}

TEST_F(UI_TutorStepsTest, ATapThatMovesTenPixelsDoesNotCount) {
  OpenForm();
  Tutorials({{"tap", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, Touch("panel"), kLongDelay}}});
  tutor->RunTutorWithName("tap", nullptr);
  Frames(2);
  Press({360, 940});
  // 8 across and 6 up make exactly 10 pixels, so the limit itself already counts as a drag.
  Lift({368, 946});  // 10 px
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  Tap({360, 940});
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
}

TEST_F(UI_TutorStepsTest, TheHoleFollowsAMovingControl) {
  engine::GameObject* form = OpenForm();
  Tutorials({{"follow", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, Touch("btn_go", 0, true), kLongDelay}}});
  tutor->RunTutorWithName("follow", nullptr);
  Frames(3);
  auto* button = form->transform()->Find("btn_go")->gameObject()->GetComponent<engine::RectTransform>();
  // The button is 200 wide with its centre at 360 on the screen; moved by 200 the centre is at 560
  // and the edges at 460 and 660.
  button->SetAnchoredPosition({200, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(Filter()->left, 460);
  EXPECT_FLOAT_EQ(Filter()->right, 660);
  // The hole is the layer's first child, ahead of the mask.
  engine::Transform* hole = Layer()->transform()->GetChild(0);
  EXPECT_NEAR(hole->localPosition().x, 200, 1);
}

TEST_F(UI_TutorStepsTest, AHintAnimatesInWithItsStepAndOutWhenTheStepLeavesItInPlace) {
  // The entry takes 1 s but the step lasts 0.5 s, so the exit has to cut it off midway.
  Json grow = {{"tweenList_", Json::array({{{"$type", "ActionScale"}, {"scale_", {2, 2, 1}}, {"relative_", false}, {"duration_", 1}, {"easeType_", 0}}})}};
  Json shrink = {{"tweenList_", Json::array({{{"$type", "ActionScale"}, {"scale_", {0.5, 0.5, 1}}, {"relative_", false}, {"duration_", 0.2}}})}};
  WriteTemplate("Hint", Json{{"name", "hint"},
                             {"components", Json::array({{{"type", "UI_TutorShowObject"},
                                                          {"fields", {{"EnterAction_", grow}, {"OutAction_", shrink}}}}})}});
  // Without automatic destruction the hint stays in the layer after its step, which keeps its exit
  // visible to the test.
  Json tips = {{"$type", "UI_TutorShowTips"}, {"TemplateShowObject_", "UI/Test/Hint"}, {"templateShowObjectAutoDestory_", false},
               {"AutoGoNextTutorTime", 0.5}, {"CanTouchGoNextTutor", false}};
  Json still = {{"$type", "UI_TutorShowTips"}, {"CanTouchGoNextTutor", false}};
  Tutorials({{"hint", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, tips, still}}});
  tutor->RunTutorWithName("hint", nullptr);
  Frames(2);
  engine::Transform* hint = Layer()->transform()->Find("hint");
  ASSERT_NE(hint, nullptr);
  Seconds(0.25f);
  float growing = hint->localScale().x;
  // An even growth from 1 to 2 would be near 1.25 after 0.25 s; the bounds leave room for the
  // extra frames.
  EXPECT_GT(growing, 1.1f);
  EXPECT_LT(growing, 1.5f) << "the entry plays while the step runs";
  Seconds(0.35f);
  ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
  Seconds(0.3f);
  // About 0.9 s after the start an entry still running would hold the scale near 1.9, not at the
  // exit's 0.5.
  EXPECT_FLOAT_EQ(hint->localScale().x, 0.5f) << "the entry stopped short and the exit played";
}

TEST_F(UI_TutorStepsTest, TheHoleGrowsInAndShrinksAwayBeforeItGoes) {
  OpenForm();
  Json step = Touch("btn_go");
  // With from_ set the scale given is the starting one: the hole opens from 0 to its own scale of
  // 1 within 0.2 s.
  step["MaskImageEnterAction_"] = {
      {"tweenList_", Json::array({{{"$type", "ActionScale"}, {"scale_", {0, 0, 1}}, {"relative_", false}, {"from_", true}, {"duration_", 0.2}}})}};
  step["MaskImageOutAction_"] = {{"tweenList_", Json::array({{{"$type", "ActionScale"}, {"scale_", {2, 2, 1}}, {"relative_", false}, {"duration_", 0.2}}})}};
  Tutorials({{"hole", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}}, step, kLongDelay}}});
  tutor->RunTutorWithName("hole", nullptr);
  Frames(2);
  engine::Transform* hole = Layer()->transform()->Find("TutorHole");
  ASSERT_NE(hole, nullptr);
  EXPECT_LT(hole->localScale().x, 0.5f) << "the hole opens from nothing";
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(hole->localScale().x, 1.0f);
  Tap({360, 640});
  // The tutorial moves on at the tap and does not wait for the exit action. The hole lives on for
  // the action's 0.2 s: present after 0.1 s, gone after 0.3 s.
  ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
  Seconds(0.1f);
  ASSERT_NE(Layer()->transform()->Find("TutorHole"), nullptr) << "still closing";
  Seconds(0.2f);
  EXPECT_EQ(Layer()->transform()->Find("TutorHole"), nullptr);
}
