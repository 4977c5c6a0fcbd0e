/*
 * Feeds simulated touches, keys and wheel movement to the UI event system and checks which objects
 * hear of it, and in what order. Panels carry a component that writes "<name>.<event>" into one
 * list, so a single comparison covers the events of all objects in a test. The gestures cover
 * taps, drags and releases elsewhere, and other tests cover selection, scrolling, failing handlers
 * and the lifetime of the event system itself.
 */
#include "engine/ui/EventSystem.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "UIFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using enginetest::PointerLog;
using enginetest::UITest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class EventSystemTest : public UITest {
 protected:
  // Makes a panel over the given screen area and attaches a recorder that writes into the shared
  // list under the panel's name.
  PointerLog* Logged(const std::string& name, Rect screen) {
    auto* log = Panel(name, screen)->gameObject()->AddComponent<PointerLog>();
    log->Bind(&events_, name);
    return log;
  }
  std::vector<std::string> events_;
};

// Records selection events and selects itself when pressed, since the tests expect selection to
// come from the handler. It uses the current event system unchecked, so it may be pressed only
// while one is enabled.
class Selectee : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler,
                 public engine::ISubmitHandler, public engine::IPointerDownHandler {
 public:
  std::vector<std::string> seen;
  void OnSelect(engine::PointerEventData&) override { seen.push_back("select"); }
  void OnDeselect(engine::PointerEventData&) override { seen.push_back("deselect"); }
  void OnSubmit(engine::PointerEventData&) override { seen.push_back("submit"); }
  void OnPointerDown(engine::PointerEventData&) override {
    engine::EventSystem::current()->SetSelectedGameObject(gameObject());
  }
};

class Thrower : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("broken listener"); }
};
}  // namespace

TEST_F(EventSystemTest, ATapEntersPressesReleasesClicksAndExits) {
  Logged("button", {100, 100, 200, 100});
  Tap({150, 150});
  EXPECT_THAT(events_, ElementsAre("button.enter", "button.down", "button.up", "button.click", "button.exit"));
}

TEST_F(EventSystemTest, APressThatMovesPastTheThresholdBecomesADragAndClicksNothing) {
  // Given a target that takes clicks and drags, and the default 10-pixel threshold
  Logged("card", {0, 0, 720, 1280});

  // When the finger moves 6 pixels, it is still a click
  Drag({300, 300}, {306, 300}, 2);
  // Six pixels stay below the threshold, so no drag event appears and the release still counts as
  // a click.
  EXPECT_THAT(events_, ElementsAre("card.enter", "card.down", "card.up", "card.click", "card.exit"));

  // When it moves 40 pixels, it is a drag from the threshold on, and the release clicks nothing
  events_.clear();
  Drag({300, 300}, {340, 300}, 4);
  // Four steps give four drag events, so the step that begins the drag also sends its first drag.
  // The up comes before the end of the drag, and no click follows.
  EXPECT_THAT(events_, ElementsAre("card.enter", "card.down", "card.begin drag", "card.drag", "card.drag", "card.drag",
                                   "card.drag", "card.up", "card.end drag", "card.exit"));
}

TEST_F(EventSystemTest, AButtonInADraggedListIsReleasedWhenTheDragBegins) {
  // Given a button (no drag handler) on a list that takes drags
  Logged("list", {0, 0, 720, 1280});
  auto* button = engine::GameObject::Create("row", GameObject::Find("list")->transform())->AddComponent<engine::Image>();
  button->rectTransform()->SetSizeDelta({400, 100});
  // Zero offset puts the row at the middle of the 720 by 1280 list, which is where the press at
  // (360, 640) lands.
  button->rectTransform()->SetAnchoredPosition({0, 0});
  auto* row = button->gameObject()->AddComponent<engine::Button>();
  int clicks = 0;
  row->onClick().Add([&] { ++clicks; });

  // When the row is pressed and dragged
  Press({360, 640});
  EXPECT_TRUE(row->IsPressed());
  // The move of 60 pixels is well past the threshold of 10.
  MoveTo({360, 700});
  // Then the row lets go at the threshold and the list takes the drag
  EXPECT_FALSE(row->IsPressed());
  Lift({360, 700});
  EXPECT_EQ(clicks, 0);
  // The list has no down or up entry, because the press belonged to the button. It hears of the
  // gesture only as enter, drag and exit.
  EXPECT_THAT(events_, ElementsAre("list.enter", "list.begin drag", "list.drag", "list.end drag", "list.exit"));
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorWithAHandler) {
  // Given a label without handlers inside a logged button
  Logged("button", {100, 100, 300, 200});
  auto* button = GameObject::Find("button");
  auto* label = engine::GameObject::Create("label", button->transform())->AddComponent<engine::Image>();
  label->rectTransform()->SetSizeDelta({50, 50});
  // The button spans 100 to 400 across and 100 to 300 down, so its middle is (250, 200), and the
  // tap there hits the label, not the button's bare area.
  label->rectTransform()->SetAnchoredPosition({0, 0});

  // When the label is tapped, the button gets the press and the click
  Tap({250, 200});
  EXPECT_THAT(events_, ElementsAre("button.enter", "button.down", "button.up", "button.click", "button.exit"));
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedObjectClicksNothingAndMovesEnterAndExit) {
  Logged("a", {0, 0, 100, 100});
  Logged("b", {200, 0, 100, 100});
  // With a threshold beyond the move, the press stays a press.
  events->SetPixelDragThreshold(1000);
  Press({50, 50});
  MoveTo({250, 50});
  Lift({250, 50});
  // The up goes to a, which took the press, although the pointer is over b by then. Enter and exit
  // follow the pointer instead, and b gets no down, up or click.
  EXPECT_THAT(events_, ElementsAre("a.enter", "a.down", "a.exit", "b.enter", "a.up", "b.exit"));
}

TEST_F(EventSystemTest, NothingUnderThePointerAndNoEventSystemMeanNoEvents) {
  Logged("button", {100, 100, 100, 100});
  Tap({500, 900});
  EXPECT_THAT(events_, IsEmpty());
  EXPECT_FALSE(events->IsPointerOverGameObject());

  events->SetEnabled(false);
  // Disabling the only event system leaves no current one, so code that asks for it has to expect
  // null. The tap that follows would hit the button, yet reaches nobody.
  EXPECT_EQ(engine::EventSystem::current(), nullptr);
  Tap({150, 150});
  EXPECT_THAT(events_, IsEmpty());
}

TEST_F(EventSystemTest, DisablingMidPressReleasesWithoutAClick) {
  Logged("button", {100, 100, 100, 100});
  Press({150, 150});
  EXPECT_TRUE(events->IsPointerOverGameObject());
  events->SetEnabled(false);
  // The release is sent from within the disabling, with no frame in between, so the target isn't
  // left pressed. The missing click keeps an interrupted press from triggering its action.
  EXPECT_THAT(events_, ElementsAre("button.enter", "button.down", "button.up", "button.exit"));
}

TEST_F(EventSystemTest, PressingElsewhereDeselectsAndReturnSubmitsToTheSelectedObject) {
  auto* field = Panel("field", {100, 100, 200, 100})->gameObject()->AddComponent<Selectee>();
  // The backdrop has no handlers of its own; it gives the second tap something other than the
  // field to hit.
  Panel("backdrop", {0, 500, 720, 200});
  Tap({150, 150});
  EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());
  engine::Input::PushKey(engine::KeyCode::Return, true);
  engine::Input::PushKey(engine::KeyCode::Return, false);
  // The key goes down and up again, yet only one submit is recorded.
  Frames(2);
  Tap({300, 600});
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  EXPECT_THAT(field->seen, ElementsAre("select", "submit", "deselect"));
}

TEST_F(EventSystemTest, TheWheelScrollsWhatIsUnderTheMouse) {
  Logged("list", {0, 0, 360, 1280});
  Logged("other", {360, 0, 360, 1280});
  // The two lists meet at x = 360, and the pointer at x = 100 is over the first, so only that one
  // scrolls.
  engine::Input::PushScroll({100, 600}, {0, 48});
  Frames(1);
  EXPECT_THAT(events_, ElementsAre("list.scroll 48"));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  auto* object = Panel("button", {100, 100, 100, 100})->gameObject();
  // The thrower sits on the same object as the recorder and is added ahead of it, so the click
  // reaches both and one failure must not cut off the other.
  object->AddComponent<Thrower>();
  object->AddComponent<PointerLog>()->Bind(&events_, "button");
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Tap({150, 150});
  // The sink holds the local list by reference, so it is replaced before the ASSERT below, which
  // can leave the test early.
  engine::Log::SetSink(previous);
  EXPECT_THAT(events_, ::testing::Contains("button.click"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("broken listener"));
}

TEST_F(EventSystemTest, EnsureMakesOneEventSystemThatOutlivesSceneLoads) {
  EXPECT_EQ(engine::EventSystem::Ensure(), events);
  // With its object inactive, the existing system no longer counts, and Ensure makes a new one.
  // That one is placed in the persistent scene, so loading another scene doesn't remove it.
  events->gameObject()->SetActive(false);
  engine::EventSystem* made = engine::EventSystem::Ensure();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, events);
  EXPECT_EQ(made->gameObject()->scene(), engine_->persistentScene());
}
