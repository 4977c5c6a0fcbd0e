// The daily challenge's model as the screens reach it: the menu's run flags and red dot, and
// the date on a challenge level's top board, drawn from the shipped table and layout.
#include "events/challenge/ChallengeScreens.h"

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "events/challenge/ChallengeSystem.h"
#include "screens/hud/Up_board_challenge.h"
#include "services/tables/RunDataManager.h"
#include "support/ReferencePicture.h"

namespace {

using qb::ChallengeSystem;
using qb::DateTime;
using qb::DateTimeKind;

// The challenge model runs beside the HUD here, loaded from the run data, so the tests can change
// the model directly and watch what the screens' interfaces and the top board make of it.
class ChallengeScreensTest : public e2etest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    ChallengeSystem::ResetForTests();
    // The tables are loaded before the model that draws on them, and after any model left from
    // before is dropped.
    qb::RunDataManager::GetInstance()->Load();
    ChallengeSystem::GetInstance()->Load();
  }
  void TearDown() override {
    ChallengeSystem::ResetForTests();
    qb::RunDataManager::ResetForTests();
    HudTest::TearDown();
  }
  // Fetched at each call, since a reset ends the instance and a kept reference would outlive it.
  ChallengeSystem& Model() { return *ChallengeSystem::GetInstance(); }
};

}  // namespace

TEST_F(ChallengeScreensTest, TheScreensSeamsAnswerTheModelWhileItLives) {
  qb::IScreensChallengeSystem* screens = qb::IScreensChallengeSystem::Get();
  ASSERT_NE(screens, nullptr);
  ASSERT_NE(qb::IHudChallenge::Get(), nullptr);
  // Written through the interface and read from the model, then the other way round, to show that
  // both share one state.
  screens->IsFailLevel(true);
  EXPECT_TRUE(Model().IsFailLevel);
  Model().IsWinLevel = true;
  EXPECT_TRUE(screens->IsWinLevel());
  // Exactly the opening level, so the limit itself counts as open.
  qb::UserManager::GetInstance()->SetTopLevelId(Model().CData->openLevel);
  EXPECT_TRUE(screens->IsOpen());
  EXPECT_TRUE(screens->GetIsShowRedPoint()) << "today's level is not played";
  screens->SetIsShowRedPoint(false);
  EXPECT_FALSE(Model().GetIsShowRedPoint());
  EXPECT_EQ(screens->CData(), Model().CData);
  // The screens pointer is not used after this; both interfaces are asked for again and must
  // answer null.
  ChallengeSystem::ResetForTests();
  EXPECT_EQ(qb::IScreensChallengeSystem::Get(), nullptr);
  EXPECT_EQ(qb::IHudChallenge::Get(), nullptr);
}

TEST_F(ChallengeScreensTest, AChallengeLevelsTopBoardShowsTheMonthAndTheDayOfTheShownPage) {
  Model().CurPage = DateTime(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Local);
  // The day is shown as it stands, not counted from zero: 9 gives "9". Page and index are set
  // before the level starts.
  Model().CurIndex = 9;
  qb::GameData::isChallengeStage = true;
  Start(400, 50, {1, 2, 3}, qb::LevelType::eChallenge, {"56 56 60 1 1"});
  Frames(2);
  qb::Up_board_challenge* board = hud->up_board_challenge.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->text_month->text(), "March");
  EXPECT_EQ(board->text_day->text(), "9");
  Frames(300);  // past the coin bar's fill
  auto picture = Picture("UIFormGame_challenge_date");
  ASSERT_TRUE(picture);
  auto white = [](engine::Color c) { return c.r > 0.92f && c.g > 0.92f && c.b > 0.92f; };
  // The texts could be right and still not be drawn, so the picture is checked for white letters
  // as well.
  EXPECT_GT(testsupport::MatchingPixels(*picture, 25, 16, 190, 100, white), 150) << "the month and the day on the date panel";
  // A month the table lacks names none.
  Model().CData->data.erase(3);
  EXPECT_EQ(qb::IHudChallenge::Get()->CurPageMonthTerm(), "");
  EXPECT_TRUE(problems.empty()) << problems.front();
}
