/*
 * Drives the tweens for a rectangle's position, a rectangle's size and a camera's zoom by setting
 * progress directly. Each blends from the value found at the start to an absolute target. The
 * rectangle tweens work on the started object, whereas the camera is handed to its action.
 */
#include "scene/actions/ui/VoUIAnchorPositionChangeTo.h"

#include "ActionFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "scene/actions/ui/PelCameraSizeChangeTo.h"
#include "scene/actions/ui/VoUISizeChangeTo.h"

using engine::Vec2;
using namespace qb;
using VoUIAnchorPositionChangeToTest = scenetest::ActionTest;

TEST_F(VoUIAnchorPositionChangeToTest, EndsExactlyOnItsPositionEvenIfTheRectangleWasMoved) {
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({0, 0});
  auto state = Start(std::make_shared<VoUIAnchorPositionChangeTo>(1.0f, Vec2{0, 100}));
  state->Update(0.5f);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, 50}));
  rect->SetAnchoredPosition({30, 30});  // a layout moved it
  state->Update(1);
  // The position is worked out from the start and the progress, not added to the current one;
  // adding the remaining half would have ended on {30, 80}.
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, 100}));
  // These actions have no reverse and answer with null, so a caller has to check the result.
  EXPECT_EQ(std::make_shared<VoUIAnchorPositionChangeTo>(1.0f, Vec2{})->Reverse(), nullptr);
}

TEST_F(VoUIAnchorPositionChangeToTest, SizeChangesRelativeToTheAnchors) {
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100, 100});
  auto state = Start(std::make_shared<VoUISizeChangeTo>(1.0f, Vec2{200, 50}));
  state->Update(0.5f);
  // Each axis blends on its own: 100 to 200 gives 150, and 100 to 50 gives 75.
  EXPECT_EQ(rect->sizeDelta(), (Vec2{150, 75}));
  EXPECT_EQ(std::make_shared<VoUISizeChangeTo>(1.0f, Vec2{})->Reverse(), nullptr);
}

TEST_F(VoUIAnchorPositionChangeToTest, TheUiActionsLeaveAnObjectWithoutARectangleAlone) {
  Start(std::make_shared<VoUIAnchorPositionChangeTo>(1.0f, Vec2{0, 100}))->Update(1);
  Start(std::make_shared<VoUISizeChangeTo>(1.0f, Vec2{1, 1}))->Update(1);
  EXPECT_EQ(object->GetComponent<engine::RectTransform>(), nullptr);
  // The missing rectangle is not replaced by moving the plain transform instead.
  EXPECT_EQ(LocalPosition(), (engine::Vec3{}));
}

TEST_F(VoUIAnchorPositionChangeToTest, TheCameraZoomsToItsSize) {
  auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5);
  auto state = Start(std::make_shared<PelCameraSizeChangeTo>(1.0f, 6.0f, camera));
  state->Update(0.5f);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.5f);
  state->Update(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 6);
}
