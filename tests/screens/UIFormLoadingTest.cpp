/*
 * Checks how the loading spinner ends: two seconds after an end callback is set, or when its
 * opener removes it. The fixture opens a fresh spinner for each test, and the tests then step
 * frames at 60 a second and watch whether the window still exists.
 */
#include "screens/shell/UIFormLoading.h"

#include <gtest/gtest.h>

#include "corelib/WindowFixture.h"
#include "screens/ScreensComponents.h"

namespace {

using qb::UIFormLoading;

class UIFormLoadingTest : public corelibtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    qb::RegisterScreensComponents();
    // The window's template and its register record are both written before the start, ahead of
    // the pop-up that needs them.
    WriteTemplate("UIFormLoading", CanvasWindow("UIFormLoading"));
    WriteRegister("ZelCoreExData/UI_WindowRegisterData", corelibtest::Json::array({WindowRecord("UIFormLoading")}));
    Start();
    LoadScene("mainScene");
    spinner = qb::UI_ManagerEx::PopUpForm<UIFormLoading>(manager);
    // A fatal failure in SetUp skips the test body, so the tests use the pointer unchecked.
    ASSERT_NE(spinner, nullptr);
  }
  bool Open() const { return manager->IsWindowExist("UIFormLoading"); }
  UIFormLoading* spinner = nullptr;
};

}  // namespace

TEST_F(UIFormLoadingTest, TheEndCallbackRunsTwoSecondsLaterAndThenTheSpinnerCloses) {
  int called = 0;
  spinner->SetEndCallBack([&] {
    ++called;
    EXPECT_TRUE(Open()) << "the callback runs before the spinner closes";
  });
  // Two seconds are 120 frames; 115 stop just short and the next 10 pass the mark.
  Frames(115);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(Open());
  Frames(10);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Open());
}

TEST_F(UIFormLoadingTest, WithoutACallbackTheSpinnerStillClosesAfterTwoSeconds) {
  // Setting an empty callback still starts the countdown, unlike never setting one.
  spinner->SetEndCallBack(nullptr);
  Frames(125);
  EXPECT_FALSE(Open());
  EXPECT_EQ(CountLines("E "), 0);
}

TEST_F(UIFormLoadingTest, WithoutAnEndCallbackItStaysUntilItsOpenerRemovesIt) {
  Frames(300);
  EXPECT_TRUE(Open());
  qb::UI_ManagerEx::RemovePopUpForm<UIFormLoading>(manager);
  Frames(1);
  EXPECT_FALSE(Open());
}

TEST_F(UIFormLoadingTest, ASpinnerRemovedBeforeItsEndDropsTheCallback) {
  int called = 0;
  spinner->SetEndCallBack([&] { ++called; });
  Frames(30);
  qb::UI_ManagerEx::RemovePopUpForm<UIFormLoading>(manager);
  // 180 frames in total, well past the 120 at which the callback would have run.
  Frames(150);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(CountLines("E "), 0);
}
