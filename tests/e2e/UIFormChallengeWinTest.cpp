// The won window of a challenge level, from the shipped window: the day and the coins of the
// level's gold-coin bubbles, one collect that grants and saves them, the counter's count-up,
// and the way back to the main menu; its picture is screenshots/UIFormChallengeWin.png.
#include "events/challenge/UIFormChallengeWin.h"

#include <memory>

#include "ChallengeFixture.h"
#include "board/model/LevelMeta.h"
#include "board/model/Property.h"
#include "board/pack/LevelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using qb::BallType;
using qb::UIFormChallengeWin;

// A layout whose first cells hold these balls.
qb::LevelMeta LevelWith(std::initializer_list<BallType> balls) {
  qb::LevelMeta meta;
  int cell = 0;
  for (BallType ball : balls) {
    // Each ball gets its own vector, because the grid holds the shared pointer: one vector reused
    // for all cells would leave every cell with the last ball.
    auto tile = std::make_shared<qb::PropertyVector>();
    (*tile)[qb::Index(qb::Property::eBall)] = static_cast<uint8_t>(qb::ToInt(ball));
    // Cells fill row by row: ball n goes to row n / MAX_COL, column n % MAX_COL. The list must fit
    // the grid, as the row is not checked here.
    meta.tiles[static_cast<size_t>(cell / qb::LevelMeta::MAX_COL)][static_cast<size_t>(cell % qb::LevelMeta::MAX_COL)] = tile;
    ++cell;
  }
  return meta;
}

// Asks for the manager on each call instead of keeping a pointer, so it still reads the right
// count after a test has reset the manager.
int Coins() { return qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds); }

class UIFormChallengeWinTest : public e2etest::ChallengeTest {
 protected:
  // Pops the window up and then hands it the layout, so the reward comes from the given balls and
  // not from the selected day's level. The check inside is an EXPECT because a function that
  // returns a value cannot use ASSERT; callers assert on the returned pointer before they use it.
  UIFormChallengeWin* OpenWon(const qb::LevelMeta& meta) {
    auto* window = qb::UI_ManagerEx::PopUpForm<UIFormChallengeWin>(qb::UI_Manager::GetInstance());
    EXPECT_NE(window, nullptr);
    if (window) window->InitWith(meta);
    Frames(3);
    return window;
  }
};

}  // namespace

TEST(UIFormChallengeWinRulesTest, EachGoldCoinBubbleIsWorthItsKindsNumber) {
  // The number at position k counts the bubbles of kind k + 1, and each pays its kind in coins: 2
  // × 1 + 1 × 3 + 1 × 5 = 10. In the third case 4 × 2 + 1 × 4 = 12.
  EXPECT_EQ(UIFormChallengeWin::RewardOf({2, 0, 1, 0, 1}), 10) << "two of kind 1, one of kind 3, one of kind 5";
  EXPECT_EQ(UIFormChallengeWin::RewardOf({0, 0, 0, 0, 0}), 0);
  EXPECT_EQ(UIFormChallengeWin::RewardOf({0, 4, 0, 1, 0}), 12);
  EXPECT_EQ(UIFormChallengeWin::DayText("July", 5), "July 05");
  EXPECT_EQ(UIFormChallengeWin::DayText("July", 12), "July 12");
  const engine::Vec3 p0{0, 0, 0}, p1{0, 2, 0}, p2{2, 2, 0}, p3{2, 0, 0};
  EXPECT_EQ(UIFormChallengeWin::Bezier(p0, p1, p2, p3, 0), p0);
  EXPECT_EQ(UIFormChallengeWin::Bezier(p0, p1, p2, p3, 1), p3);
  // Halfway, a cubic curve weighs its points 1/8, 3/8, 3/8, 1/8: x = 2 × 3/8 + 2 × 1/8 = 1 and y =
  // 2 × 3/8 + 2 × 3/8 = 1.5.
  engine::Vec3 middle = UIFormChallengeWin::Bezier(p0, p1, p2, p3, 0.5f);
  EXPECT_FLOAT_EQ(middle.x, 1);
  EXPECT_FLOAT_EQ(middle.y, 1.5f);
}

TEST_F(UIFormChallengeWinTest, OneCollectGrantsTheCoinsOnceCountsUpAndGoesBackToTheMenu) {
  // An empty scene under the menu's name gives the way back something to load without building the
  // real menu.
  engine::SceneManager::Register("mainScene", [](engine::Scene&) {});
  Challenge().CurPage = Day(2024, 7, 5);
  Challenge().CurIndex = 5;
  int before = Coins();
  UIFormChallengeWin* window =
      OpenWon(LevelWith({BallType::eGoldCoin1, BallType::eGoldCoin1, BallType::eGoldCoin3, BallType::eGoldCoin5, BallType::eRed}));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->maxScore, 10);
  EXPECT_EQ(window->text_data->text(), "July 05");
  EXPECT_EQ(window->player_coin->text(), std::to_string(before));
  Frames(30);
  auto image = Picture("UIFormChallengeWin");
  ASSERT_TRUE(image);
  ExpectColour(*image, 70, 70, SpriteTexel("Art/ui", "icon_coin", 0.5f, 0.5f), "the coin counter");
  ExpectColour(*image, 300, 910, SpriteTexel("Art/ui", "button_green", 0.5f, 0.65f), "the collect button");
  window->btn_collect->onClick().Invoke();
  // The second click comes with no frame in between, so the window has to refuse it from the first
  // click on, not once an animation has begun.
  window->btn_collect->onClick().Invoke();
  EXPECT_EQ(Coins(), before + 10) << "granted once";
  // A fresh manager knows only what Load reads back, so the count can match only if the collect
  // has saved it.
  qb::UserManager::ResetForTests();
  qb::UserManager::GetInstance()->Load();
  EXPECT_EQ(Coins(), before + 10) << "and saved";
  Seconds(1.8f);
  EXPECT_FLOAT_EQ(window->coin_get->alpha(), 0) << "the reward fades as the coins rise";
  // The steps add up from the click: at 2.3 s the window is still open and no switch has begun, at
  // 2.6 s the switch is under way.
  Seconds(0.5f);
  EXPECT_TRUE(IsOpen("UIFormChallengeWin"));
  EXPECT_FALSE(qb::CustomSceneManager::GetInstance()->IsSwitching());
  Seconds(0.3f);
  EXPECT_TRUE(qb::CustomSceneManager::GetInstance()->IsSwitching()) << "the eighth coin lands: back to the main menu";
  Seconds(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->path(), "Scenes/mainScene");
  EXPECT_FALSE(IsOpen("UIFormChallengeWin")) << "gone with the play scene";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormChallengeWinTest, TheCounterEndsOnTheNewCountAfterBothRefreshes) {
  UIFormChallengeWin* window = OpenWon(LevelWith({BallType::eGoldCoin2, BallType::eGoldCoin4}));
  ASSERT_NE(window, nullptr);
  int before = Coins();
  window->btn_collect->onClick().Invoke();
  // The new count is 2 + 4 = 6 coins higher. One second in, the text must still be below it; after
  // 2.3 s both the text and oldGolds must have reached it.
  Seconds(1.0f);
  int shown = std::stoi(window->player_coin->text());
  EXPECT_GE(shown, before);
  EXPECT_LT(shown, before + 6) << "counting up";
  Seconds(1.3f);
  EXPECT_EQ(window->player_coin->text(), std::to_string(before + 6));
  EXPECT_EQ(window->oldGolds, before + 6);
}

TEST_F(UIFormChallengeWinTest, OpenedByNameItPaysTheSelectedDaysLevel) {
  qb::LevelManager::GetInstance().Load(qb::LevelType::eChallenge);
  auto meta = qb::LevelManager::GetInstance().GetLevelMeta(Challenge().GetCurLevelId(), qb::LevelType::eChallenge);
  ASSERT_NE(meta, nullptr);
  auto* window = Open<UIFormChallengeWin>();
  ASSERT_NE(window, nullptr);
  // The expected sum is counted from the same level with the window's own goal list, so the test
  // does not depend on which balls the pack holds.
  EXPECT_EQ(window->maxScore, UIFormChallengeWin::RewardOf(meta->Count(window->goal)));
  EXPECT_GT(window->maxScore, 0) << "every challenge level holds gold coins";
  EXPECT_EQ(window->text_data->text(), "March 10");
  // The level manager outlives the test; dropping it keeps the loaded challenge pack from later
  // tests.
  qb::LevelManager::ResetInstance();
}
