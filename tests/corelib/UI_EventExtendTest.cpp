/*
 * Checks when pointer handlers run relative to the tweened action tied to them. Set-up installs
 * one action, "button press", and puts the event component on the same object as a Button; both
 * write to one log, so its order shows who heard an event and when. A click with a playable action
 * holds OnClick back until the sequence ends, and otherwise the handler runs inside the call.
 * Tests either tap through the event system or call the component directly.
 */
#include "corelib/widgets/UI_EventExtend.h"

#include <gmock/gmock.h>

#include "corelib/actions/GameActionManager.h"
#include "corelib/widgets/UI_EventExtendLimitBase.h"
#include "engine/UIFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace corelibtest {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A gate that refuses everything, so the outcome does not depend on any condition.
class Closed : public qb::UI_EventExtendLimitBase {
 public:
  bool IsApply() override { return false; }
};

class UI_EventExtendTest : public enginetest::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    qb::GameActionManager::ResetForTests();
    // A press: down to 0.8 and back in 0.1 s each.
    json press{{"m_Name", "press"}, {"m_Description", "button press"},
               {"m_Action", {{"tweenList_", {{{"$type", "ActionScale"}, {"scale_", {0.8, 0.8, 1}}, {"relative_", false}, {"duration_", 0.1}},
                                             {{"$type", "ActionScale"}, {"scale_", {1, 1, 1}}, {"relative_", false}, {"duration_", 0.1}}}}}}};
    qb::GameActionManager::GetInstance()->SetGameActionsData(
        std::make_shared<qb::GameActions>(qb::GameActions::FromJson({{"m_Actions", {press}}})));
    button = Widget<engine::Button>("btn", {100, 100, 100, 100});
    events_ = button->gameObject()->AddComponent<qb::UI_EventExtend>();
    button->onClick().Add([this] { log.push_back("button"); });
    events_->OnClick = [this](const engine::PointerEventData&) {
      // The scale is logged in tenths, cut to a whole number: 10 means the handler ran with the
      // button back at full size, and a lower number that it ran during the press.
      log.push_back("click at scale " + std::to_string(static_cast<int>(button->transform()->localScale().x * 10)));
    };
    events_->OnPointerEnterDelegate = [this](const engine::PointerEventData&) { log.push_back("enter"); };
    events_->OnPointerDownDelegate = [this](const engine::PointerEventData&) { log.push_back("down"); };
    Frames(1);
  }
  void TearDown() override {
    engine::Tweens::KillAll();
    qb::GameActionManager::ResetForTests();
    UITest::TearDown();
  }
  engine::Button* button = nullptr;
  qb::UI_EventExtend* events_ = nullptr;
};

TEST_F(UI_EventExtendTest, AClickPlaysItsActionFirstAndTheHandlerRunsAfterBothSteps) {
  events_->mClickActionDescription_ = "button press";
  Tap({150, 150});
  EXPECT_THAT(log, ElementsAre("enter", "down", "button"));  // every receiver on the object hears it
  // The two 0.1 s steps take 12 frames. Six frames land near the low point of 0.8, with the
  // handler still waiting; ten more pass the end.
  Frames(6);
  EXPECT_LT(button->transform()->localScale().x, 0.95f);
  EXPECT_EQ(log.size(), 3u);
  Frames(10);
  EXPECT_THAT(log, ElementsAre("enter", "down", "button", "click at scale 10"));
}

TEST_F(UI_EventExtendTest, ANonInteractableButtonOrAnUnknownActionCallsTheHandlerAtOnce) {
  events_->mClickActionDescription_ = "button press";
  button->SetInteractable(false);
  engine::PointerEventData data;
  // No frame is stepped after either direct call, so a handler that waited for a tween would be
  // absent from the log.
  events_->OnPointerClick(data);
  EXPECT_THAT(log, ElementsAre("click at scale 10"));
  events_->mClickActionDescription_ = "no such action";
  button->SetInteractable(true);
  events_->OnPointerClick(data);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(UI_EventExtendTest, AClosedGateSwallowsClicksAndPointerEvents) {
  // The gate is added before the component it should stop. The component from set-up shares the
  // object and may still log, so only entries marked "gated" are ruled out.
  button->gameObject()->AddComponent<Closed>();
  auto* gated = button->gameObject()->AddComponent<qb::UI_EventExtend>();
  gated->OnClick = [this](const engine::PointerEventData&) { log.push_back("gated click"); };
  gated->OnPointerDownDelegate = [this](const engine::PointerEventData&) { log.push_back("gated down"); };
  Frames(1);
  Tap({150, 150});
  EXPECT_THAT(log, ::testing::Not(::testing::Contains(::testing::HasSubstr("gated"))));
}

TEST_F(UI_EventExtendTest, EnterCallsItsHandlerButPlaysOnlyInExMode) {
  events_->mPointerEnterActionDescription_ = "button press";
  engine::PointerEventData data;
  events_->OnPointerEnter(data);
  Frames(3);
  // Three frames are half of the shrinking step, so a scale of exactly 1 shows that no tween
  // started, although the handler was called.
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1);
  events_->mUseExMode_ = true;
  events_->OnPointerEnter(data);
  Frames(3);
  EXPECT_LT(button->transform()->localScale().x, 1);
  EXPECT_THAT(log, ElementsAre("enter", "enter"));
}

}  // namespace
}  // namespace corelibtest
