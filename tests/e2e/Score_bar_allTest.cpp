// The score bar and the challenge coin bar of the shipped HUD: the full value and the marks, the
// fill counted in frames with the stars passed on the way, a score past the full bar, the
// flying star, and the coin bar's totals.
#include "screens/hud/Score_bar_all.h"

#include "HudFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/Slider_challenge.h"
#include "screens/hud/Up_board.h"
#include "screens/hud/Up_board_challenge.h"

namespace {

using e2etest::HudTest;

class Score_bar_allTest : public HudTest {
 protected:
  // Looked up through hud on every call rather than kept, so the helpers below follow whatever bar
  // the HUD holds after a restart.
  qb::Score_bar_all& Bar() const { return *hud->up_board->score_bar_all; }
  float Fill() const { return Bar().SrcType->value(); }
  bool StarShown(int i) const { return Bar().stars[static_cast<size_t>(i)]->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(Score_bar_allTest, TheBarIsFullAtOnePointTwoTimesTheThirdStarAndTheMarksStandOnTheirScores) {
  Start(10, 10, {1000, 2000, 3000});
  // The full value comes from the third star alone: 3000 * 1.2 = 3600.
  EXPECT_EQ(Bar().bar().maxScore, 3600);
  float w = Bar().scorebararea->rect().width;
  float x = Bar().scorebararea->transform()->localPosition().x;
  // A mark stands at the bar's left edge (x - w / 2) plus a fixed 25.4, then its score's share of
  // the width: 1000 / 3600 puts the first at about 0.278 w, the third at 0.833 w.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(Bar().star_di[static_cast<size_t>(i)]->transform()->localPosition().x, x - w / 2 + 25.4f + w * (i + 1) * 1000.0f / 3600,
                1e-3f);
  struct Case {
    std::array<uint32_t, 3> stars;
    int32_t max;
  };
  // The integer part of a single-precision product.
  for (const Case& c : {Case{{10, 20, 7}, 8}, Case{{100, 200, 333}, 399}, Case{{0, 0, 0}, 0}}) {
    Bar().Clear();
    Start(10, 10, c.stars);
    EXPECT_EQ(Bar().bar().maxScore, c.max);
  }
  Bar().SetScore(5, true);
  EXPECT_EQ(Fill(), 0.0f) << "a bar without a full value stays empty";
}

TEST_F(Score_bar_allTest, AJumpToTheThirdStarTakesThreeHundredFramesAndEachStarStartsOnTheFrameItIsPassed) {
  Start(10, 10, {1000, 2000, 3000});
  Bar().SetScore(0, true);
  // With false the fill moves over frames, here 3000 points in 300 frames, or 10 a frame; that
  // puts the stars at frames 100, 200 and 300. With true, as in the line before, it is set at
  // once.
  Bar().SetScore(3000, false);
  EXPECT_EQ(Bar().game_score->text(), "3000") << "the number shows at once";
  std::array<int, 3> reachedOn{};
  int frame = 0;
  // The limit of 400 keeps a bar that never stops from hanging the test.
  while (Bar().bar().isProgressing && frame < 400) {
    Frames(1);
    ++frame;
    // Zero means not reached yet, so only the first frame of each star is kept.
    for (int i = 0; i < 3; ++i)
      if (Bar().IsStarReached(i) && reachedOn[static_cast<size_t>(i)] == 0) reachedOn[static_cast<size_t>(i)] = frame;
    if (frame == 150) {
      EXPECT_NEAR(Fill(), 1500.0f / 3600, 1e-4f);
    }
  }
  EXPECT_EQ(reachedOn, (std::array<int, 3>{100, 200, 300}));
  EXPECT_EQ(frame, 301) << "the frame after the last step ends the movement";
  EXPECT_NEAR(Fill(), 3000.0f / 3600, 1e-4f);
  ASSERT_EQ(level_.tips.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(level_.tips[static_cast<size_t>(i)].aniName, "level_show" + std::to_string(i + 1));
    EXPECT_FALSE(StarShown(i)) << "each star waits for its flight";
    level_.tips[static_cast<size_t>(i)].onShown(nullptr);
    EXPECT_TRUE(StarShown(i)) << "an effect that did not show lights the star at once";
  }
}

TEST_F(Score_bar_allTest, AScorePastTheFullBarFillsItLightsEveryStarAndShowsTheRealNumber) {
  Start(10, 10, {1000, 2000, 3000});
  // One point over the full value of 3600, where an unlimited fill would exceed 1.
  Bar().SetScore(3601, true);
  EXPECT_EQ(Bar().game_score->text(), "3601");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Bar().IsStarReached(i));
  Bar().SetScore(-5, true);
  EXPECT_EQ(Bar().game_score->text(), "-5");
  EXPECT_FLOAT_EQ(Fill(), 1.0f) << "a negative score leaves the bar";
}

TEST_F(Score_bar_allTest, AStarFliesOffTheBarAsAPlayLayerTipAndLightsItsMarkWhenItArrives) {
  Start(10, 10, {1000, 2000, 3000});
  // A fixed seed makes random draws during the flight repeat from run to run.
  engine::Random::InitState(7);
  // 1200 passes the first star (1000) but not the second (2000), hence exactly one tip.
  Bar().SetScore(1200, true);
  ASSERT_EQ(level_.tips.size(), 1u);
  const qb::HudTipsEffect& tip = level_.tips[0];
  EXPECT_EQ(tip.marrowName, "star_effect");
  EXPECT_EQ(tip.aniName, "level_show1");
  EXPECT_EQ(tip.endAniName, "level_end");
  EXPECT_EQ(tip.objectName, "starchild");
  EXPECT_EQ(tip.zOrder, 1000);
  EXPECT_EQ(tip.sortingLayer, "Common");
  engine::Transform* mark = Bar().star_di[0]->transform();
  EXPECT_EQ(tip.parent, mark);
  EXPECT_FALSE(StarShown(0)) << "the star waits for its flight";
  // The play layer shows the effect under the mark, away from it, and hands it back.
  engine::GameObject* effect = engine::GameObject::Create("starchild");
  effect->transform()->SetParent(mark, false);
  // (30, 40) lies 50 units from the mark, so a distance above 50 a few frames later proves the
  // star went outwards first.
  effect->transform()->SetLocalPosition({30, 40, 0});
  tip.onShown(effect);
  EXPECT_NE(effect->transform()->Find("Star_trail"), nullptr) << "the trail rides the effect";
  Frames(6);
  engine::Vec3 at = effect->transform()->localPosition();
  EXPECT_GT(std::hypot(at.x, at.y), 50.0f) << "first it moves out, 100 units further from the mark";
  Frames(50);
  EXPECT_TRUE(StarShown(0));
  at = effect->transform()->localPosition();
  EXPECT_NEAR(std::hypot(at.x, at.y), 0.0f, 0.01f) << "and ends on the mark";
  EXPECT_NE(mark->Find("level_star_show"), nullptr) << "where the burst plays";
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(Score_bar_allTest, ClearThenInitWithShowsNoStarAnEmptyBarAndDropsLeftoverEffects) {
  Start(10, 10, {1000, 2000, 3000});
  Bar().SetScore(3000, true);
  // Stands in for effects still hanging under their marks: onShown is not called, so no flight
  // ever finishes them.
  for (auto& tip : level_.tips) {
    engine::GameObject* effect = engine::GameObject::Create("starchild");
    effect->transform()->SetParent(tip.parent, false);
  }
  Bar().Clear();
  Frames(1);
  Start(10, 10, {1000, 2000, 3000});
  EXPECT_EQ(Fill(), 0.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(StarShown(i));
    EXPECT_FALSE(Bar().IsStarReached(i));
    EXPECT_EQ(Bar().star_di[static_cast<size_t>(i)]->transform()->Find("starchild"), nullptr);
  }
}

TEST_F(Score_bar_allTest, TheCoinBarCountsEachCoinByItsKindAndShowsWhatWasCollected) {
  qb::GameData::isChallengeStage = true;
  // The 56, 56 and 60 cells together make the total of 7; plain 1 cells add nothing, as the
  // coinless board at the end confirms.
  Start(400, 50, {1, 2, 3}, qb::LevelType::eChallenge, {"56 56 60 1 1"});
  qb::Slider_challenge& coins = *hud->up_board_challenge->Slider_challenge_;
  EXPECT_EQ(coins.bar().maxScore, 7);
  auto fill = [&] { return coins.SrcType->value(); };
  hud->SetScoreText(0, true);
  EXPECT_EQ(fill(), 0.0f);
  struct Step {
    int32_t left;
    float shown;
  };
  // The HUD is given the coins left, and the bar shows the collected share: 6 left of 7 is (7 - 6)
  // / 7 = 1/7.
  for (const Step& s : {Step{6, 1.0f / 7}, Step{5, 2.0f / 7}, Step{0, 1.0f}}) {
    hud->SetScoreText(s.left, false);
    Frames(300);
    EXPECT_NEAR(fill(), s.shown, 1.0f / 300) << s.left << " left";
  }
  // 9 left of 7 would mean -2 collected, so the bar keeps its last full state.
  hud->SetScoreText(9, false);
  Frames(30);
  EXPECT_NEAR(fill(), 1.0f, 1.0f / 300) << "a value outside the total changes nothing";

  hud->Clear();
  Start(401, 50, {1, 2, 3}, qb::LevelType::eChallenge, {"1 2 3"});
  EXPECT_EQ(coins.bar().maxScore, 0);
  // Nothing left out of a total of 0 must not turn into a division by zero or a full bar.
  hud->SetScoreText(0, false);
  Frames(5);
  EXPECT_EQ(fill(), 0.0f) << "a board without coins keeps the bar empty";
}
