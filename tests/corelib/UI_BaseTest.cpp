/*
 * Steps UI elements and windows through their entry and exit actions and checks which callbacks
 * ran, in what order, and which objects survived. Set-up installs two actions, "in" and "out", in
 * the shared action manager; an element picks one by its description string. It also writes two
 * window templates that name an entry timeline, one of which has a document only in the last test.
 * Callbacks built by Note append to one list, so a test reads both order and count from it. The
 * action manager and the timeline cache are shared state, so they are reset before and after each
 * test.
 */
#include "corelib/window/UI_Base.h"

#include <gmock/gmock.h>

#include "ClipBinary.h"
#include "WindowFixture.h"
#include "corelib/clipanim/ClipAnimation.h"
#include "corelib/actions/GameActionManager.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineDocument.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace corelibtest {
namespace {

using nlohmann::json;
using qb::UI_Base;

class UI_BaseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The reset comes before SetGameActionsData below, which fills the fresh instance; the other
    // way round the actions would be dropped.
    qb::GameActionManager::ResetForTests();
    engine::TimelineDocument::ClearCache();
    // The move lasts 0.3 s, 18 frames at 60 fps, so a test that steps 25 frames sees it end and
    // one that steps 3 finds it running.
    json move{{"$type", "Action_Transform_Move"}, {"position_", {0, 100, 0}}, {"duration_", 0.3}, {"easeType_", 0}};
    json actions = json::array();
    actions.push_back(Action("in", json::array({move})));
    // The steps run one after another: 0.3 s of move and 0.5 s of delay put the window's removal
    // at 0.8 s, or frame 48.
    actions.push_back(Action("out", json::array({move, {{"$type", "Action_Common_DelayTime"}, {"delayTime_", 0.5}},
                                                 {{"$type", "Action_Common_RemoveOwnedWindow"}}})));
    qb::GameActionManager::GetInstance()->SetGameActionsData(
        std::make_shared<qb::GameActions>(qb::GameActions::FromJson({{"m_Actions", actions}})));
    WriteTemplate("UIFormB", CanvasWindow("UIFormB", {{"mEnterSceneTimelineAsset_", "Timelines/pop"}}));
    WriteTemplate("UIFormC", CanvasWindow("UIFormC", {{"mEnterSceneTimelineAsset_", "Timelines/hero"}}));
    Start();
    LoadScene("s");
  }
  void TearDown() override {
    engine::TimelineDocument::ClearCache();
    // Callbacks from Note hold this fixture, so running tweens are killed while the list they
    // write to still exists.
    engine::Tweens::KillAll();
    qb::GameActionManager::ResetForTests();
    WindowTest::TearDown();
  }
  static json Action(const char* description, json elements) {
    return {{"m_Name", description}, {"m_Description", description}, {"m_Action", {{"tweenList_", std::move(elements)}}}};
  }
  // The exit is preset to "out", which ends by removing the owning window; a test that needs
  // another exit overwrites the field afterwards.
  UI_Base* Element(const char* name, const char* enter, engine::Transform* parent = nullptr) {
    auto* element = engine::GameObject::Create(name, parent)->AddComponent<UI_Base>();
    element->enterActionDescription_ = enter;
    element->outActionDescription_ = "out";
    return element;
  }
  // Callbacks that count into calls.
  UI_Base::Callback Note(const std::string& what) {
    return [this, what] { calls.push_back(what); };
  }
  std::vector<std::string> calls;
};

// The same two callbacks go to the panel and its three children. "plain" has no action, so its
// pair is called inside RunAction, which gives the first count of 1. The other three wait for
// their tween to start and end, which brings both counts to 4 within 25 frames.
TEST_F(UI_BaseTest, ARecursiveEntryCallsBackOncePerElement) {
  UI_Base* panel = Element("panel", "in");
  Element("title", "in", panel->transform());
  Element("button", "in", panel->transform());
  Element("plain", "", panel->transform());
  panel->RunAction(UI_Base::UIActionType::eEnter, true, Note("pre"), Note("end"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "pre"), 1);  // the one without an action at once
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "end"), 1);
  Frames(25);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "pre"), 4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "end"), 4);
}

// The second RunEnterAction finds the first still running and starts nothing, so neither "second
// entry" callback appears. The first run keeps the end callback it was started with, although the
// setter has since replaced it.
TEST_F(UI_BaseTest, ARunningEntryBlocksASecondOneAndAnExitCompletesItFirst) {
  UI_Base* element = Element("panel", "in");
  element->SetEnterActionEndCallBack(Note("first entry end"));
  element->RunEnterAction(false);
  element->SetEnterActionPreCallBack(Note("second entry pre"));
  element->SetEnterActionEndCallBack(Note("second entry end"));
  element->RunEnterAction(false);
  Frames(3);
  EXPECT_TRUE(element->enterAction());
  // Borrowing "in" for the exit gives a plain move, without the delay and the window removal of
  // "out".
  element->outActionDescription_ = "in";
  element->SetOutActionPreCallBack(Note("exit pre"));
  element->RunOutAction(false);
  // Completing the entry calls its end callback inside RunOutAction, while the exit's own pre
  // callback waits for a later frame.
  EXPECT_THAT(calls, ::testing::ElementsAre("first entry end"));
  EXPECT_FALSE(element->enterAction());
  Frames(2);
  EXPECT_THAT(calls, ::testing::ElementsAre("first entry end", "exit pre"));
}

TEST_F(UI_BaseTest, AnUnknownDescriptionCallsBackAtOnce) {
  UI_Base* element = Element("panel", "no such action");
  element->RunAction(UI_Base::UIActionType::eEnter, false, Note("pre"), Note("end"));
  // eEnumCount has no action behind it and is treated like an unknown description. No frame is
  // stepped in this test, so the callbacks must come from within the call.
  element->RunAction(UI_Base::UIActionType::eEnumCount, false, Note("pre"), Note("end"));
  EXPECT_THAT(calls, ::testing::ElementsAre("pre", "end", "pre", "end"));
}

TEST_F(UI_BaseTest, AWindowExitEndingWithItsRemovalDestroysTheWindowAfterTheWholeSequence) {
  auto* window = manager->CreateAndAddWindowByName<qb::UI_Window>("UIFormA", "Popup", qb::UI_Manager::UIAddType::eNone);
  ASSERT_TRUE(window);
  UI_Base* panel = Element("panel", "", window->transform());
  panel->gameObject()->AddComponent<engine::RectTransform>();
  // The handle turns false once the object is destroyed, where the raw window pointer would
  // dangle.
  engine::Handle<engine::GameObject> object(window->gameObject());
  Frames(1);
  window->RunOutAction();
  // Frame 45 falls inside the delay step, so the window must still be alive and listed; three more
  // frames reach the removal at 0.8 s.
  Frames(45);  // 0.75 s
  EXPECT_TRUE(object);
  EXPECT_THAT(Listed("Popup"), ::testing::ElementsAre("UIFormA"));
  Frames(5);  // 0.83 s
  EXPECT_FALSE(object);
  EXPECT_TRUE(Listed("Popup").empty());
}

TEST_F(UI_BaseTest, AWindowWhoseTimelineIsMissingPlaysItsElementsInstead) {
  auto* window = manager->CreateAndAddWindowByName<qb::UI_Window>("UIFormB", "Popup", qb::UI_Manager::UIAddType::eNone);
  ASSERT_TRUE(window);
  // The panel joins after the window was created and is still played, because the entry starts on
  // a later frame.
  UI_Base* panel = Element("panel", "in", window->transform());
  panel->SetEnterActionEndCallBack(Note("entry end"));
  Frames(25);
  EXPECT_EQ(CountLines("Timelines/pop"), 2);  // the document not found, the window's fallback
  EXPECT_THAT(calls, ::testing::ElementsAre("entry end"));
  EXPECT_EQ(window->GetComponent<engine::PlayableDirector>(), nullptr);
}

TEST_F(UI_BaseTest, AWindowPlaysItsEntryTimelineInsteadOfItsElementsTweens) {
  // The hold clip ends at 1 s and the flip clip at 0.5 s, so the longer one sets the end of the
  // timeline. Both cover the first check, made one frame in.
  json hold{{"start", 0}, {"duration", 1}, {"ActionID_", 2}, {"PlayType_", 2}, {"SequenceID_", 2}};
  json flip{{"start", 0}, {"duration", 0.5}, {"FlipY_", true}};
  WriteText("Timelines/hero",
            json{{"frameRate", 30},
                 {"tracks", {{{"$type", "ClipAnimationPlayActionTrack"}, {"binding", "hero"}, {"clips", {hold}}},
                             {{"$type", "ClipAnimationFlipTrack"}, {"binding", "hero"}, {"clips", {flip}}},
                             {{"$type", "AnimationTrack"}, {"binding", "hero"}}}}}
                .dump());
  auto* window = manager->CreateAndAddWindowByName<qb::UI_Window>("UIFormC", "Popup", qb::UI_Manager::UIAddType::eNone);
  ASSERT_TRUE(window);
  // The object carries the name that the tracks give as their binding and is fully built before
  // the frame step that starts the timeline.
  auto* hero = engine::GameObject::Create("hero", window->transform());
  hero->AddComponent<engine::MeshFilter>();
  hero->AddComponent<engine::MeshRenderer>();
  auto* player = hero->AddComponent<qb::ClipAnimation>();
  cliptest::ClipBinary frames = cliptest::ThreeFrames();
  frames.actions.push_back({{1, 0}, {1, 1}, {1, 2}});
  player->SetClipAnimationDataAsset(cliptest::MakeAsset(frames));
  UI_Base* panel = Element("panel", "in", window->transform());
  panel->SetEnterActionEndCallBack(Note("entry end"));
  Frames(1);
  auto* director = window->GetComponent<engine::PlayableDirector>();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->state(), engine::PlayableDirector::State::Playing);
  EXPECT_EQ(director->playableAsset()->GetTracks().size(), 2u);  // the unknown kind skipped
  EXPECT_EQ(player->OverrideActionID(), 2);
  EXPECT_EQ(player->OverrideSequenceID(), 2);
  EXPECT_TRUE(player->UsesOverrideFlip());
  EXPECT_TRUE(player->GetOverrideFlipY());
  Frames(60);  // well past its 1 s end the director stops and the mirror is the player's own again
  EXPECT_EQ(director->state(), engine::PlayableDirector::State::Stopped);
  EXPECT_FALSE(player->UsesOverrideFlip());
  EXPECT_TRUE(calls.empty());  // the elements' entry tweens did not play
}

}  // namespace
}  // namespace corelibtest
