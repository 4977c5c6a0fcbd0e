/*
 * Checks that layout rectangles are adjusted for a screen notch when the adapter starts. The
 * manager holds the notch height and a callback telling whether there is a notch, so Init has to
 * come before the frame in which the adapter starts. The cases cover a notch, no notch, and a
 * manager that was never set up.
 */
#include "corelib/notch/UI_NotchAdapter.h"

#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "corelib/notch/UI_NotchAdapterManager.h"
#include "engine/core/GameObject.h"

using qb::UI_NotchAdapter;
using qb::UI_NotchAdapterManager;

class UI_NotchAdapterTest : public corelibtest::ManagerTest<UI_NotchAdapterManager> {
 protected:
  // An adapter over two rectangles, started in the next frame.
  std::pair<engine::RectTransform*, engine::RectTransform*> Adapted() {
    auto* moved = engine::GameObject::Create("moved")->AddComponent<engine::RectTransform>();
    auto* sized = engine::GameObject::Create("sized")->AddComponent<engine::RectTransform>();
    sized->SetSizeDelta({10, 10});
    auto* adapter = engine::GameObject::Create("adapter")->AddComponent<UI_NotchAdapter>();
    // One rectangle per mode: the first has the height subtracted from its y, the second has its
    // height replaced. The third entry has no rectangle and must be skipped without harm.
    adapter->mAdaptDatas_ = {{moved, UI_NotchAdapter::ePosY_Minus_AdaptY}, {sized, UI_NotchAdapter::eSizeDeltaY_Set_AdaptY}, {nullptr, {}}};
    engine_->Step();
    return {moved, sized};
  }
};

TEST_F(UI_NotchAdapterTest, NotchHeightIsTheLargerOfFourPercentAndTheSdks) {
  // Four percent of 2400 is 96, which beats 80 but loses to 120.
  EXPECT_FLOAT_EQ(UI_NotchAdapterManager::NotchPixels(2400, 80), 96);
  EXPECT_FLOAT_EQ(UI_NotchAdapterManager::NotchPixels(2400, 120), 120);
}

TEST_F(UI_NotchAdapterTest, ANotchMovesTheRectanglesOnce) {
  UI_NotchAdapterManager::GetInstance()->Init(50, [] { return true; });
  auto [moved, sized] = Adapted();
  EXPECT_FLOAT_EQ(moved->transform()->localPosition().y, -50);
  // The mode sets the value, so the original 10 becomes 50 and not 60.
  EXPECT_FLOAT_EQ(sized->sizeDelta().y, 50);
}

TEST_F(UI_NotchAdapterTest, TheGamesSetUpChangesAndLogsNothing) {
  UI_NotchAdapterManager::GetInstance()->Init(0, [] { return false; });
  auto [moved, sized] = Adapted();
  EXPECT_FLOAT_EQ(moved->transform()->localPosition().y, 0);
  EXPECT_FLOAT_EQ(sized->sizeDelta().y, 10);
  EXPECT_TRUE(logged.empty());
}

TEST_F(UI_NotchAdapterTest, WithoutACheckEveryStartLogsAndChangesNothing) {
  // Init is not called here, so there is no callback to ask; the sizes stay and the one adapter
  // logs one line.
  auto [moved, sized] = Adapted();
  EXPECT_FLOAT_EQ(sized->sizeDelta().y, 10);
  EXPECT_EQ(logged, (std::vector<std::string>{"UI_NotchAdapterManager Not Set The CheckNotchCallBack!"}));
}
