// The play scene's small pop-ups from their shipped layouts: the booster shop's purchase and its
// way to the shop, the element guide's rows, the booster help's pages and the ten extra shots;
// with their pictures.
#include "screens/levelend/UIFormItemShop.h"

#include "LevelEndFixture.h"
#include "engine/io/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/IHudWindows.h"
#include "screens/levelend/Teach.h"
#include "screens/levelend/UIFormAdd10balls.h"
#include "screens/levelend/UIFormHelp.h"
#include "screens/levelend/UIFormTeach.h"
#include "services/tables/RDLevelPropData.h"
#include "services/tables/RDTeachData.h"

namespace {

using qb::ItemType;
using qb::UIFormItemShop;

// Adds the steps the booster shop tests share to the level-end fixture; the guide, help and
// extra-shots tests open their forms directly.
class UIFormItemShopTest : public e2etest::LevelEndTest {
 protected:
  UIFormItemShop* Shop(ItemType type) {
    // Goes through the HUD's interface instead of creating the form itself, so that route is
    // tested too. The result is null if no shop is open after three frames.
    qb::IHudWindows::Get()->OpenItemShop(type);
    Frames(3);
    return Window<UIFormItemShop>();
  }
  static int32_t PriceOf(ItemType type) {
    // The price is read from the game's table, so a change of price does not break the tests. A
    // booster missing from the table makes at() throw.
    return qb::RunDataManager::GetInstance()->GetRunDataAsset<qb::RDLevelPropData>()->propDatas.at(type).tb_x3;
  }
  int Held(ItemType type) const { return qb::UserManager::GetInstance()->GetItemCount(type); }
};

}  // namespace

TEST_F(UIFormItemShopTest, CoinsEqualToThePriceBuyThreeAndOneFewerOpenTheShop) {
  struct Case {
    ItemType type;
    const char* spent;
    const char* avenue;
  };
  // Each booster has its own name in the spending report and its own avenue in the report of the
  // shop opening, so a mix-up between two boosters shows here.
  const Case cases[] = {{ItemType::VortexBall, "vortex_bubble", "prop1"},
                        {ItemType::AddThreeBall, "bubble_charger", "prop2"},
                        {ItemType::LightingBall, "laser_bubble", "prop3"},
                        {ItemType::ColourfulBall, "rainbow_bomb", "prop4"}};
  ASSERT_TRUE(Play(30, 30));
  for (const Case& c : cases) {
    int32_t price = PriceOf(c.type);
    int held = Held(c.type);
    // One coin short is the closest refusal. It must leave coins and boosters untouched and lead
    // to the coin shop, with the booster shop kept open so that the same form can buy below.
    SetCoins(price - 1);
    UIFormItemShop* window = Shop(c.type);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tb->text(), std::to_string(price));
    window->btn_pay->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(Coins(), price - 1) << "nothing spent";
    EXPECT_EQ(Held(c.type), held);
    EXPECT_TRUE(Sent("show_shop, avenues," + std::string(c.avenue)));
    EXPECT_NE(Window<UIFormItemShop>(), nullptr) << "the booster shop stays";
    SetCoins(price);
    window->btn_pay->onClick().Invoke();
    // The second press comes before any frame has passed. Held + 3 rather than held + 6 shows that
    // a double press buys once.
    window->btn_pay->onClick().Invoke();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Held(c.type), held + 3);
    EXPECT_TRUE(Sent(std::string(c.spent) + "," + std::to_string(price)));
    // The form does not vanish with the purchase, so it is given a second to leave before the next
    // case opens its own.
    Seconds(1);
    EXPECT_EQ(Window<UIFormItemShop>(), nullptr);
  }
}

TEST_F(UIFormItemShopTest, TheShopShowsTheBoostersNameInItsText) {
  ASSERT_TRUE(Play(30, 30));
  UIFormItemShop* window = Shop(ItemType::LightingBall);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->tb_desc->text().find("{0}"), std::string::npos) << "the format is filled";
  Seconds(0.5f);
  auto image = Picture("UIFormItemShop");
  ASSERT_TRUE(image);
  // Share gives the part of a rectangle's pixels that pass a colour test, so 0.6 leaves room for
  // the label over the button.
  EXPECT_GT(Share(*image, 300, 850, 520, 920, Green), 0.6f) << "the pay button";
  auto blue = [](engine::Color c) { return c.b > 0.7f && c.r < 0.5f; };
  EXPECT_GT(Share(*image, 330, 480, 390, 540, blue), 0.4f) << "the booster's picture";
}

TEST_F(UIFormItemShopTest, TheGuideListsEveryElementAndSizesDescriptionsUnlessChinese) {
  ASSERT_TRUE(Play(5, 5));
  for (const char* language : {"English", "Chinese"}) {
    // The language is set before the guide opens, and each language gets a newly opened guide.
    engine::Localization::SetCurrentLanguage(language);
    auto* guide = qb::UI_ManagerEx::PopUpForm<qb::UIFormTeach>(qb::UI_Manager::GetInstance());
    ASSERT_NE(guide, nullptr);
    Frames(3);
    size_t rows = qb::RunDataManager::GetInstance()->GetRunDataAsset<qb::RDTeachData>()->teachDatas.size();
    EXPECT_EQ(guide->cellViewNum, static_cast<int>(rows));
    // The scroll view is asked for its active cells only, which may be fewer than the rows counted
    // above.
    auto cells = guide->scrollview->ActiveCellViews();
    ASSERT_FALSE(cells.empty());
    auto* first = dynamic_cast<qb::Teach*>(cells.front());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->teachTitle->text().empty());
    EXPECT_EQ(first->teachDes->resizeTextForBestFit(), std::string(language) != "Chinese") << language;
    // One picture is enough, so only the English pass is drawn. The thin strips at two heights
    // check the first and the fourth row.
    if (std::string(language) == "English") {
      Seconds(0.5f);
      auto image = Picture("UIFormTeach");
      ASSERT_TRUE(image);
      EXPECT_GT(Share(*image, 100, 285, 620, 295, Grey), 0.35f) << "the first row";
      EXPECT_GT(Share(*image, 100, 740, 620, 750, Grey), 0.35f) << "the fourth row";
    }
    guide->Close(true);
    Frames(2);
  }
  // The language is a global setting, so it is put back for the tests that follow.
  engine::Localization::SetCurrentLanguage("English");
}

TEST_F(UIFormItemShopTest, TheHelpPagesWrapBothWaysAndPlayTheirDemonstration) {
  ASSERT_TRUE(Play(5, 5));
  auto* help = qb::UI_ManagerEx::PopUpForm<qb::UIFormHelp>(qb::UI_Manager::GetInstance());
  ASSERT_NE(help, nullptr);
  Frames(3);
  int32_t pages = static_cast<int32_t>(help->data.size());
  // With a single page, wrapping could not be told from standing still, and the step to page 2
  // would have no target.
  ASSERT_GE(pages, 2);
  EXPECT_EQ(help->curIdx, 1);
  // Pages count from 1, and the same number is the key into the data. From page 1, prev goes to
  // the last page, next returns to 1 and another next reaches 2.
  help->btn_prev->onClick().Invoke();
  EXPECT_EQ(help->curIdx, pages) << "back from the first page to the last";
  EXPECT_EQ(help->guide_ani->GetCurrent(0)->animation().name(), help->data.at(pages).guideAnimationName);
  help->btn_next->onClick().Invoke();
  EXPECT_EQ(help->curIdx, 1) << "on from the last page to the first";
  help->btn_next->onClick().Invoke();
  EXPECT_EQ(help->curIdx, 2);
  EXPECT_TRUE(help->guide_ani->GetCurrent(0)->loop());
  Seconds(0.5f);
  auto image = Picture("UIFormHelp");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 230, 950, 490, 1000, Green), 0.6f) << "the close button";
  EXPECT_GT(Share(*image, 110, 560, 610, 640, Grey), 0.6f) << "the demonstration's panel";
  help->btn_close_normal->onClick().Invoke();
  Frames(2);
  EXPECT_EQ(Window<qb::UIFormHelp>(), nullptr);
}

TEST_F(UIFormItemShopTest, TheExtraMovesGiveTenShotsFromNone) {
  ASSERT_TRUE(Play(5, 5));
  // Starting from none makes the expected total exactly ten.
  Layer().SetRemainingbubble(0);
  auto* extra = qb::UI_ManagerEx::PopUpForm<qb::UIFormAdd10balls>(qb::UI_Manager::GetInstance());
  ASSERT_NE(extra, nullptr);
  // The form is handed the running level before its button is pressed.
  extra->InitWith(control);
  Frames(3);
  extra->btn_red_m->onClick().Invoke();
  // A second press in the same frame must add nothing: the count stays at 10, not 20.
  extra->btn_red_m->onClick().Invoke();
  EXPECT_EQ(Layer().Board()->remainingbubble, 10);
  Seconds(1);
  EXPECT_EQ(Window<qb::UIFormAdd10balls>(), nullptr);
}
