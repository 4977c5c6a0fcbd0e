/*
 * Checks which graphics a screen point hits and in what order, topmost first. Tests build panels
 * under a canvas and query UIRaycast with points, mostly the centre (360, 640) of a 720 by 1280
 * screen. Only the last test needs an engine step, because the query without a point reads the
 * frame's touch.
 */
#include "engine/ui/UIRaycast.h"

#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Image;
using engine::UIRaycast;
using enginetest::RenderTest;

namespace {
// A mask with a hole: points in the hole fall through to what lies beneath.
class Holed : public Image {
 public:
  // The hole is a vertical strip, open at both edges and unbounded in y. The point is in screen
  // pixels: the centre's x of 360 falls inside it.
  bool IsRaycastLocationValid(engine::Vec2 p, const engine::Camera*) const override { return !(p.x > 300 && p.x < 420); }
};

class UIRaycastTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }
  template <typename T = Image>
  T* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 size) {
    // The anchors keep their defaults, so a panel sits centred on its parent: a 200 by 200 one
    // covers x 260 to 460 and y 540 to 740.
    auto* image = GameObject::Create(name, parent)->AddComponent<T>();
    image->rectTransform()->SetSizeDelta(size);
    return image;
  }
  engine::Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(UIRaycastTest, HitsListTheTopmostRaycastTargetFirst) {
  auto* back = Panel("back", canvas->transform(), {720, 1280});
  auto* front = Panel("front", canvas->transform(), {200, 200});
  auto* label = Panel("label", front->transform(), {50, 50});
  // As the child of front, the label would be listed first at the centre if it still took
  // raycasts.
  label->SetRaycastTarget(false);

  EXPECT_THAT(UIRaycast::RaycastAll({360, 640}), ::testing::ElementsAre(front, back));
  EXPECT_THAT(UIRaycast::RaycastAll({10, 10}), ::testing::ElementsAre(back));
  EXPECT_TRUE(UIRaycast::IsPointerOverUI({10, 10}));
}

TEST_F(UIRaycastTest, AnOverlayIsAboveACameraCanvasWhateverItsOrder) {
  auto* hud = GameObject::Create("HUD")->AddComponent<engine::Canvas>();
  hud->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  hud->SetWorldCamera(camera);
  // Far above the overlay's -5, so sorting by order alone would put the HUD panel first.
  hud->SetSortingOrder(5000);
  auto* hudPanel = Panel("hud panel", hud->transform(), {720, 1280});
  canvas->SetSortingOrder(-5);
  auto* overlayPanel = Panel("overlay panel", canvas->transform(), {100, 100});
  EXPECT_THAT(UIRaycast::RaycastAll({360, 640}), ::testing::ElementsAre(overlayPanel, hudPanel));
}

TEST_F(UIRaycastTest, GroupsThatDoNotBlockAndHiddenGraphicsLetPointsThrough) {
  auto* group = GameObject::Create("group", canvas->transform());
  group->AddComponent<engine::RectTransform>();
  // Set on the parent alone; the panel below it must inherit the setting.
  group->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  Panel("in group", group->transform(), {720, 1280});
  Panel("disabled", canvas->transform(), {720, 1280})->SetEnabled(false);
  Panel("inactive", canvas->transform(), {720, 1280})->gameObject()->SetActive(false);
  EXPECT_FALSE(UIRaycast::IsPointerOverUI({360, 640}));

  canvas->SetEnabled(false);
  // Nothing on this panel itself lets points through, so only the disabled canvas can explain the
  // miss.
  Panel("under a disabled canvas", canvas->transform(), {720, 1280});
  EXPECT_FALSE(UIRaycast::IsPointerOverUI({360, 640}));
}

TEST_F(UIRaycastTest, AGraphicsFilterPassesPointsToWhatLiesBeneath) {
  auto* beneath = Panel("beneath", canvas->transform(), {720, 1280});
  auto* mask = Panel<Holed>("mask", canvas->transform(), {720, 1280});
  EXPECT_THAT(UIRaycast::RaycastAll({100, 640}), ::testing::ElementsAre(mask, beneath));
  EXPECT_THAT(UIRaycast::RaycastAll({360, 640}), ::testing::ElementsAre(beneath));
}

TEST_F(UIRaycastTest, ThePointerTestUsesTheFirstTouchOfTheFrame) {
  Panel("button", canvas->transform(), {100, 100});
  // With no touch there is no pointer, and the answer is false even though a button exists.
  EXPECT_FALSE(UIRaycast::IsPointerOverUI());
  engine::Input::PushTouch(0, engine::TouchPhase::Began, {360, 640});
  // The pushed touch becomes the frame's touch in this step, so the query has to come after it.
  engine().Step();
  EXPECT_TRUE(UIRaycast::IsPointerOverUI());
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, {10, 10});
  engine().Step();
  EXPECT_FALSE(UIRaycast::IsPointerOverUI());
}
