// The window of a won level from the shipped layout: the score's count-up, the stars and their
// grey slots, the first-pass marker, the music at half volume until next leads to the main menu,
// and the offer board; with its pictures.
#include "screens/levelend/UIFormWin.h"

#include "LevelEndFixture.h"
#include "corelib/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/levelend/Noads_board.h"

namespace {

using qb::UIFormWin;

class UIFormWinTest : public e2etest::LevelEndTest {
 protected:
  // The level won with `stars` stars: the controller's bookkeeping and its window.
  UIFormWin* Won(int level, int stars) {
    // A level that can't be played gives null, which the tests assert against before they touch
    // the window.
    if (!Play(level, level)) return nullptr;
    // The score is exactly the threshold of the wanted star: 3 stars read index 2. No stars must
    // be handled apart, because the index would be -1.
    int32_t score = stars == 0 ? 0 : static_cast<int32_t>(control->levelMeta->starThreshold[static_cast<size_t>(stars - 1)]);
    control->ShowWinUI(score, 3);
    Frames(2);
    return Window<UIFormWin>();
  }
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
};

}  // namespace

// The time is 0.05 seconds plus 0.65 for each star, so three stars give 0.05 + 1.95 = 2 seconds.
// The waits in the window tests below are chosen to go past these times.
TEST(UIFormWinCountTest, TheScoreCountsLongerForMoreStars) {
  const std::pair<int32_t, float> cases[] = {{0, 0.05f}, {1, 0.7f}, {2, 1.35f}, {3, 2.0f}};
  for (auto [stars, seconds] : cases) EXPECT_NEAR(UIFormWin::CountSeconds(stars), seconds, 1e-5f) << stars;
}

TEST_F(UIFormWinTest, ThreeStarsCountTheScoreUpInTwoSecondsAndHideEveryGreyStar) {
  UIFormWin* window = Won(6, 3);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->tb_title->text(), "Level 6");
  int32_t score = window->scores;
  // One second is about half of the two that three stars take, so the number must have left 0 and
  // not yet reached the score.
  Seconds(1);
  int64_t halfway = std::stoll(window->tb_score->text());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, score);
  // Together with the first wait this makes 2.2 seconds, just past the end of the count.
  Seconds(1.2f);
  EXPECT_EQ(window->tb_score->text(), std::to_string(score));
  // The grey stars are checked after a further second, which leaves the star animations time to
  // finish.
  Seconds(1);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Shown(window->star_grey[i])) << i;
  auto image = Picture("UIFormWin_three_stars");
  ASSERT_TRUE(image);
  auto gold = [](engine::Color c) { return c.r > 0.9f && c.g > 0.6f && c.b < 0.45f; };
  // Each sample is a square of about 40 by 30 pixels around a star's middle, and more than half of
  // it must be gold.
  for (int x : {230, 360, 490}) EXPECT_GT(Share(*image, x - 20, 375, x + 20, 405, gold), 0.5f) << "the gold star at " << x;
}

TEST_F(UIFormWinTest, OneStarAnimatesOnlyTheFirstStar) {
  UIFormWin* window = Won(6, 1);
  ASSERT_NE(window, nullptr);
  // One star counts for 0.7 seconds, so the score and the star's animation are both over by now.
  Seconds(2.5f);
  EXPECT_FALSE(Shown(window->star_grey[0]));
  EXPECT_TRUE(Shown(window->star_grey[1]));
  EXPECT_TRUE(Shown(window->star_grey[2]));
  EXPECT_FALSE(window->star[1]->gameObject()->activeSelf());
  EXPECT_EQ(window->tb_score->text(), std::to_string(window->scores));
  auto image = Picture("UIFormWin_one_star");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 230, 930, 490, 1000, Green), 0.5f) << "the next button";
}

TEST_F(UIFormWinTest, TwoWinsStepTheFirstPassMarker) {
  using Pass = qb::FirstPassType;
  // The marker lives in the level manager and not in the window, so it is set to its start value
  // before the win.
  qb::LevelManager::GetInstance().FirstPassLevel = Pass::eDefault;
  UIFormWin* first = Won(6, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(qb::LevelManager::GetInstance().FirstPassLevel, Pass::eFirstTime);
  // Filling the same window again counts as another win. The marker goes from the first time to
  // more times and then stays there.
  first->InitWith(10, 1, qb::LevelType::eNormal);
  EXPECT_EQ(qb::LevelManager::GetInstance().FirstPassLevel, Pass::eMoreTimes);
  first->InitWith(10, 1, qb::LevelType::eNormal);
  EXPECT_EQ(qb::LevelManager::GetInstance().FirstPassLevel, Pass::eMoreTimes);
}

TEST_F(UIFormWinTest, TheMusicPlaysAtHalfVolumeUntilNextLeadsToTheMainMenu) {
  qb::SoundManager* sound = qb::SoundManager::GetInstance();
  sound->SetMusicVolume(0.8f);
  UIFormWin* window = Won(6, 2);
  ASSERT_NE(window, nullptr);
  EXPECT_NEAR(sound->GetMusicVolume(), 0.4f, 1e-5f);
  // The second click comes while the first is still leading away. The volume must still end at
  // 0.8, not at twice or half of that.
  window->btn_next->onClick().Invoke();
  window->btn_next->onClick().Invoke();
  Seconds(3);
  EXPECT_NEAR(sound->GetMusicVolume(), 0.8f, 1e-5f);
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), std::string(qb::ShellScenes::kMainScene));
}

TEST_F(UIFormWinTest, OnTheWonWindowTheSuperPackNeedsAnEarlierFailureBelowLevel12) {
  Remote("pack_show", R"({"pack":1})");
  // Level 5 is below 12 and nothing has been failed yet, so the offer stays hidden although the
  // remote setting has it on.
  UIFormWin* window = Won(5, 2);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->specialoff_board->gameObject()->activeSelf());
  window->Close(true);
  Frames(2);
  // The call with true records a failure for the user, the one condition that was missing at the
  // first opening.
  qb::UserManager::GetInstance()->IsFirstFail(true);
  // The same controller shows its window again without a new game, so the level is still 5 and the
  // recorded failure is what brings the offer up.
  control->ShowWinUI(10, 0);
  Frames(2);
  window = Window<UIFormWin>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->specialoff_board->gameObject()->activeSelf());
  EXPECT_TRUE(Sent("push_pack, show,settle,pack,superpack"));
}
