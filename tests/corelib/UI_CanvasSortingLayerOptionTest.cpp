/*
 * Checks two components that do their work once a frame is stepped: one places a canvas relative
 * to another, the other hands its camera to the window manager.
 */
#include "corelib/window/UI_CanvasSortingLayerOption.h"

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "corelib/window/UI_DefaultCameraRegister.h"

namespace corelibtest {
namespace {

class UI_CanvasSortingLayerOptionTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start();
    LoadScene("s");
  }
};

TEST_F(UI_CanvasSortingLayerOptionTest, ACanvasSitsAboveItsSourceAndTheNextWindowAboveIt) {
  auto* source = engine::GameObject::Create("hud")->AddComponent<engine::Canvas>();
  source->SetSortingLayerName("UICommon");
  source->SetSortingOrder(20);
  auto* tip = engine::GameObject::Create("tip");
  auto* target = tip->AddComponent<engine::Canvas>();
  auto* option = tip->AddComponent<qb::UI_CanvasSortingLayerOption>();
  option->mSrcCanvas_ = source;
  // The source's order 20 plus 3 puts the target at 23; with the sync flag set, the manager's own
  // order moves one past that, to 24.
  option->mChangeValue_ = 3;
  option->mSyncUIManagerSortingOrder_ = true;
  Frames(1);
  EXPECT_EQ(target->sortingLayerName(), "UICommon");
  EXPECT_EQ(target->sortingOrder(), 23);
  EXPECT_EQ(manager->GetWindowsSortingOrder(), 24);
}

TEST_F(UI_CanvasSortingLayerOptionTest, ACameraWithTheRegisterBecomesTheDefaultUiCamera) {
  auto* camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
  camera->gameObject()->AddComponent<qb::UI_DefaultCameraRegister>();
  // The register reports its camera by the end of this frame, so the manager is asked only
  // afterwards.
  Frames(1);
  EXPECT_EQ(manager->GetUIDefaultCamera(), camera);
}

}  // namespace
}  // namespace corelibtest
