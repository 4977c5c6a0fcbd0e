// The privacy prompt as the loading cover opens it: its picture, its links to the makers'
// pages, and that only accepting sets the record's flag and closes it.
#include "screens/shell/UIFormPrivacyUpdate.h"

#include "ShellWindowFixture.h"
#include "engine/io/Browser.h"
#include "engine/ui/Button.h"
#include "services/record/FormType.h"

namespace {

using qb::UIFormPrivacyUpdate;

class UIFormPrivacyUpdateTest : public e2etest::ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    engine::Browser::Reset();
    prompt = Open<UIFormPrivacyUpdate>();
    ASSERT_NE(prompt, nullptr);
  }
  void TearDown() override {
    engine::Browser::Reset();
    ShellWindowTest::TearDown();
  }
  UIFormPrivacyUpdate* prompt = nullptr;
};

}  // namespace

TEST_F(UIFormPrivacyUpdateTest, TheHeadlessPictureShowsThePanelAndItsButtonsOverADimmedScreen) {
  auto image = Picture("UIFormPrivacyUpdate");
  ASSERT_TRUE(image);
  // the accept button (pixels 210 to 510 across, 806 to 902 down) shows its green face left of
  // its label
  EXPECT_LT(Distance(image->GetPixel(240, 866), Texel("button_green", 30, 60)), 0.15f) << "accept button";
  // the panel's left border, between the body text and the links
  EXPECT_LT(Distance(image->GetPixel(60, 650), Texel("panel_blue", 20, 80)), 0.15f) << "panel";
  // above the panel the screen is dimmed
  engine::Color dim = image->GetPixel(360, 100);
  EXPECT_LT(std::max({dim.r, dim.g, dim.b}), 0.45f);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormPrivacyUpdateTest, TheLinksOpenTheMakersPagesAndOnlyAcceptingSetsTheFlagAndCloses) {
  prompt->btn_privacy->onClick().Invoke();
  prompt->btn_terms->onClick().Invoke();
  EXPECT_EQ(engine::Browser::Opened(), (std::vector<std::string>{"https://quorbel.example/index.php/privacy-policy/",
                                                                 "https://quorbel.example/index.php/terms-of-use/"}));
  Frames(2);
  EXPECT_TRUE(IsOpen("UIFormPrivacyUpdate")) << "reading the pages does not accept them";
  EXPECT_FALSE(qb::UserManager::GetInstance()->IsFirstPopForm(qb::FormType::fUserTips));

  prompt->btn_accepct->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(IsOpen("UIFormPrivacyUpdate"));
  EXPECT_TRUE(qb::UserManager::GetInstance()->IsFirstPopForm(qb::FormType::fUserTips));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(UIFormPrivacyUpdatePageTest, TheMakersSiteIsASetting) {
  EXPECT_EQ(UIFormPrivacyUpdate::PageAddress("/index.php/terms-of-use/"), "https://quorbel.example/index.php/terms-of-use/");
  engine::Settings::Set("makersSite", "https://makers.example/");
  EXPECT_EQ(UIFormPrivacyUpdate::PageAddress("/index.php/privacy-policy/"), "https://makers.example/index.php/privacy-policy/");
  engine::Settings::Reset();
}
