/*
 * Drives the tutorial manager through whole runs: which ones it accepts, when the end callback
 * fires and what a scene change leaves behind. Each test registers its tutorials as JSON steps,
 * starts one by name and, where needed, advances frames or time before checking the step index or
 * the callbacks. A run is refused while another is going on, so a second tutorial has to wait for
 * the first one's end.
 */
#include "corelib/tutor/UI_TutorManager.h"

#include <gtest/gtest.h>

#include "TutorFixture.h"

using corelibtest::Json;
using corelibtest::TutorTest;

namespace {
const Json kStart = {{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}};
// Long enough to hold a tutorial at this step for the whole of a test.
const Json kLongDelay = {{"$type", "UI_TutorDelayTime"}, {"DelayTime_", 100}};
const Json kEnd = {{"$type", "UI_TutorEnd"}, {"FadeInTime_", 0}, {"EndAlpha_", 0}};
}  // namespace

class UI_TutorManagerTest : public TutorTest {};

TEST_F(UI_TutorManagerTest, OneTutorialAtATime) {
  Tutorials({{"first", {kStart, kLongDelay, kEnd}}, {"second", {kStart, kEnd}}});
  int firstEnds = 0, secondEnds = 0;
  tutor->RunTutorWithName("first", [&] { ++firstEnds; });
  EXPECT_TRUE(tutor->IsTutoring());
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 0);
  // Even with a zero fade the start step is still current when the run call returns; two frames
  // are enough to reach the delay.
  Frames(2);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  tutor->RunTutorWithName("second", [&] { ++secondEnds; });
  EXPECT_EQ(CountLines("当前教学未结束,新教学未能正常进行!"), 1);
  EXPECT_EQ(tutor->GetCurrentRunningTutorData()->Name, "first");
  // A forced end still reports to the first run's callback, while the refused run's callback was
  // never kept.
  tutor->ForceEndTutor();
  EXPECT_EQ(firstEnds, 1);
  EXPECT_EQ(secondEnds, 0);
}

TEST_F(UI_TutorManagerTest, DroppedRunsNeverCallBack) {
  Tutorials({{"empty", Json::array()}});
  int ends = 0;
  tutor->RunTutorWithName("unknown", [&] { ++ends; });
  tutor->RunTutorWithName("empty", [&] { ++ends; });
  EXPECT_EQ(CountLines("当前教学内容为空,新教学未能正常进行!"), 1);
  EXPECT_FALSE(tutor->IsTutoring());
  EXPECT_EQ(ends, 0);
}

TEST_F(UI_TutorManagerTest, AOneStepWindowTutorialEndsWithinTheRun) {
  Tutorials({{"open", {{{"$type", "UI_TutorCreateUIWindow"}, {"WindowName", "UIFormA"}, {"LayerName", "Popup"}}}}});
  int ends = 0;
  tutor->RunTutorWithName("open", [&] { ++ends; });
  // The window step finishes inside RunTutorWithName, so the callback has fired before that call
  // returns. The window itself outlives the tutorial.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tutor->IsTutoring());
  EXPECT_NE(manager->GetWindow<engine::GameObject>("UIFormA", "Popup"), nullptr);
}

TEST_F(UI_TutorManagerTest, ASceneChangeEndsTheTutorialAndALateTimerDoesNothing) {
  Tutorials({{"tips", {kStart, {{"$type", "UI_TutorDelayTime"}, {"DelayTime_", 0.5}}, kLongDelay, kEnd}},
             {"next", {kStart, kLongDelay, kEnd}}});
  int ends = 0;
  tutor->RunTutorWithName("tips", [&] { ++ends; });
  Frames(2);
  ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  // An extra child of the tutorial layer, to show that the scene change clears the layer down to
  // its mask.
  engine::GameObject::Create("hint", Layer()->transform());
  LoadScene("other");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tutor->IsTutoring());
  EXPECT_FALSE(Layer()->gameObject()->activeSelf());
  EXPECT_EQ(Layer()->transform()->childCount(), 1);  // only the mask is left
  EXPECT_EQ(Layer()->transform()->GetChild(0)->gameObject(), Layer()->MaskLayer()->gameObject());
  // The delay step's timer runs out while another tutorial runs: it must not move that one on.
  tutor->RunTutorWithName("next", nullptr);
  Frames(2);
  Seconds(1);
  // One second is past the old 0.5 s timer but far short of this step's own 100 s.
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  tutor->ForceEndTutor();
  LoadScene("idle");  // idle: nothing to call back
  EXPECT_EQ(ends, 1);
}

TEST_F(UI_TutorManagerTest, ATutorialChainedFromTheEndCallbackReportsItsEnd) {
  Tutorials({{"a", {kStart, kEnd}}, {"b", {kStart, kEnd}}});
  std::vector<std::string> ended;
  tutor->RunTutorWithName("a", [&] {
    ended.push_back("a");
    // The manager must already be idle when it calls back, or this run would be refused; nor may
    // it clear the callback set here once the outer one returns.
    tutor->RunTutorWithName("b", [&] { ended.push_back("b"); });
  });
  Frames(5);
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b"}));
}
