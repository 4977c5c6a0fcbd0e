// The no-network tip as its openers show it: the picture of each kind, only the chosen texts
// shown, and the close button's fade, after which the window has left "Popup".
#include "screens/shell/UIFormTips.h"

#include "ShellWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/ReferencePicture.h"

namespace {

using qb::UIFormTips;
using TipsType = qb::UIFormTips::TipsType;

class UIFormTipsTest : public e2etest::ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    tip = Open<UIFormTips>();
    ASSERT_NE(tip, nullptr);
  }
  std::vector<bool> Shown() const {
    return {tip->tb_nowifi->gameObject()->activeSelf(), tip->tb_nowifi_play->gameObject()->activeSelf(),
            tip->tb_nowifi_reward->gameObject()->activeSelf()};
  }
  UIFormTips* tip = nullptr;
};

}  // namespace

TEST_F(UIFormTipsTest, EachKindShowsItsOwnTextAndTheKindsAddUp) {
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  tip->SetTipsType(TipsType::RewardNowifi);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  tip->SetTipsType(TipsType::PlayNowifi);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
  tip->SetTipsType(static_cast<TipsType>(7));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true})) << "a kind outside the list shows nothing more";
}

TEST_F(UIFormTipsTest, TheHeadlessPictureShowsThePanelItsTextAndItsButton) {
  tip->SetTipsType(TipsType::PlayNowifi);
  Frames(1);
  auto image = Picture("UIFormTips");
  ASSERT_TRUE(image);
  // the OK button (pixels 240 to 480 across, 694 to 784 down) left of its label
  EXPECT_LT(Distance(image->GetPixel(262, 754), Texel("button_green", 22, 60)), 0.15f) << "button";
  // the panel's left border below its text
  EXPECT_LT(Distance(image->GetPixel(72, 640), Texel("panel_orange", 12, 80)), 0.15f) << "panel";
  // dark brown text stands out of the board's cream face in the text box
  auto ink = [](engine::Color c) { return c.b < 0.4f && c.r < 0.7f; };
  EXPECT_GT(testsupport::MatchingPixels(*image, 100, 520, 620, 640, ink), 200) << "the tip's text";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormTipsTest, CloseFadesTheTipOutInAFifthOfASecondAndThenLeavesThePopupLayer) {
  tip->btn_close->onClick().Invoke();
  tip->btn_close->onClick().Invoke();  // a second tap changes nothing
  Frames(6);
  float alpha = tip->tips_nowifi->alpha();
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  Frames(10);
  EXPECT_FALSE(IsOpen("UIFormTips"));
  EXPECT_FALSE(qb::UI_ManagerEx::isPopUpFormExit(qb::UI_Manager::GetInstance()));
  EXPECT_TRUE(problems.empty()) << problems.front();
}
