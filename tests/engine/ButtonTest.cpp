/*
 * Drives a button with simulated pointer and key input and checks its selection state, its look
 * and the clicks it reports. The fixture adds a listener that counts clicks, so each test can tell
 * a real click from a mere change of state. Colours are read from the target graphic, and sprites
 * from the button's image.
 */
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"

using engine::Button;
using engine::Color;
using engine::Selectable;
using enginetest::UITest;
using ::testing::ElementsAre;

namespace {
class ButtonTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    button = Widget<Button>("btn_close", {100, 100, 200, 100});
    engine::ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    // Without a fade the tint is exact as soon as the state changes, so tests can compare colours
    // directly.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    button->onClick().Add([this] { ++clicks; });
  }
  Color Tint() const { return button->targetGraphic()->tintColor(); }

  Button* button = nullptr;
  int clicks = 0;
};
}  // namespace

TEST_F(ButtonTest, TheTintFollowsTheStateThroughATap) {
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  Press({150, 150});
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  MoveTo({400, 400});  // held, but off the button
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  // Leaving the button while held doesn't cancel the press: coming back before the lift still
  // makes a click.
  MoveTo({160, 150});
  Lift({160, 150});
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  EXPECT_EQ(Tint(), Color::White());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonShowsDisabledAndClicksNothing) {
  // Given the button switched off by its own flag, then by a canvas group above it
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "own flag" : "canvas group");
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    // In round 0 the group allows interaction and the button's own flag blocks it; round 1 is the
    // reverse.
    group->SetInteractable(way != 1);
    button->SetInteractable(way != 0);
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(Tint(), (Color{0.3f, 0.3f, 0.3f, 0.5f}));
    Tap({150, 150});
    // Pressing from code must be refused just like a tap.
    button->Press();
    EXPECT_EQ(clicks, 0);
    // The group has to be gone at once, or the next round would put a second one on the same
    // canvas.
    engine::DestroyImmediate(group);
    button->SetInteractable(true);
  }
  // A group that ignores its parents lets a button below it work again
  auto* blocked = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  blocked->SetInteractable(false);
  auto* own = button->gameObject()->AddComponent<engine::CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(ButtonTest, ListenersRunInOrderAndCanBeRemovedOrReplaced) {
  std::vector<int> order;
  auto first = button->onClick().Add([&] { order.push_back(1); });
  button->onClick().Add([&] { order.push_back(2); });
  button->Press();
  button->onClick().Remove(first);
  button->Press();
  // Set drops the listeners added before, the fixture's counter included, which is why clicks
  // stays at 2 after the third press.
  button->onClick().Set([&] { order.push_back(3); });
  Tap({150, 150});
  EXPECT_THAT(order, ElementsAre(1, 2, 2, 3));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ReturnPressesTheSelectedButton) {
  Tap({150, 150});  // a press selects it
  EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
  engine::Input::PushKey(engine::KeyCode::Return, true);
  Frames(1);
  // One click came from the tap and one from the key.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ASpriteSwapShowsTheStateSpriteAndGivesTheOwnOneBack) {
  auto own = WhiteSquare();
  auto pressed = WhiteSquare(), disabled = WhiteSquare();
  button->image()->SetSprite(own);
  button->SetTransition(Selectable::Transition::SpriteSwap);
  button->SetSpriteState({nullptr, pressed, disabled});
  Press({150, 150});
  EXPECT_EQ(button->image()->overrideSprite(), pressed);
  EXPECT_EQ(Tint(), Color::White());  // no tint with a sprite swap
  Lift({150, 150});
  EXPECT_EQ(button->image()->overrideSprite(), own);
  button->SetInteractable(false);
  EXPECT_EQ(button->image()->overrideSprite(), disabled);
  // The swap works through the override alone, so the image's own sprite is still there to return
  // to.
  EXPECT_EQ(button->image()->sprite(), own);
}

TEST_F(ButtonTest, TheTintFadesOverItsDurationOfRealTime) {
  engine::ColorBlock colors = button->colors();
  colors.fadeDuration = 0.1f;
  button->SetColors(colors);
  Press({150, 150});
  // The press has already run part of the fade, so the red value lies strictly between 1 and 0.5.
  Color midway = Tint();
  EXPECT_LT(midway.r, 1.0f);
  EXPECT_GT(midway.r, 0.5f);
  Frames(6);
  EXPECT_FLOAT_EQ(Tint().r, 0.5f);
}
