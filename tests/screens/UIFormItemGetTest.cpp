// An opener of the reward window when the window cannot be made: the reward is granted with the
// window's own calls and the opener goes on at once, so a paid purchase or a used gift code is
// never lost.
#include "screens/reward/UIFormItemGet.h"

#include <gtest/gtest.h>

#include "corelib/WindowFixture.h"
#include "screens/ScreensComponents.h"
#include "services/record/UserManager.h"

namespace {

class UIFormItemGetTest : public corelibtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    qb::RegisterScreensComponents();
    Start();
    LoadScene("mainScene");
  }
  void TearDown() override {
    qb::UserManager::ResetForTests();
    WindowTest::TearDown();
  }
};

}  // namespace

TEST_F(UIFormItemGetTest, WithoutAWindowTheRewardIsGrantedAndTheOpenerGoesOnAtOnce) {
  qb::UserManager* record = qb::UserManager::GetInstance();
  int golds = record->GetItemCount(qb::ItemType::Golds);
  int bags = record->GetItemCount(qb::ItemType::GoldCardBag);
  int wentOn = 0;
  auto* window = qb::UIFormItemGet::ShowReward({{qb::ItemType::Golds, 25}, {qb::ItemType::GoldCardBag, 1}},
                                               qb::IUIFormItemGet::CoinsSource::eCdKey, false, false, -1,
                                               [&] { ++wentOn; });
  EXPECT_EQ(window, nullptr) << "this register has no reward window";
  EXPECT_EQ(wentOn, 1);
  EXPECT_EQ(record->GetItemCount(qb::ItemType::Golds), golds + 25);
  EXPECT_EQ(record->GetItemCount(qb::ItemType::GoldCardBag), bags + 1);
}
