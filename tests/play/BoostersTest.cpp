// The HUD's boosters on the play layer: a booster ball or three colour balls in front of the
// wheel under their input locks, refusals that leave input alone, the special ball's listeners
// and the level's target count.
#include <gtest/gtest.h>

#include <optional>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "board/model/PropertyUtil.h"
#include "board/turn/BoardContext.h"
#include "play/GameLayer.h"
#include "play/launcher/Battery.h"
#include "play/launcher/Boosters.h"
#include "play/launcher/Bullet.h"
#include "play/launcher/Roulette.h"
#include "play/piece/Bubble.h"

namespace qb::testing {
namespace {

// Start lets the slide-in finish, so tests begin with the wheel loaded and input open. The later
// lock checks rely on that.
class BoostersTest : public PieceTest {
 protected:
  GameLayer& Start(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields = {"colors 1 2"}) {
    layer_ = GameLayer::Create();
    layer_->InitWith(BoardText::Meta(rows, fields), LevelType::eNormal, 1);
    Seconds(2.5f);
    return *layer_;
  }
  Battery& Launcher() { return *layer_->GetBattery(); }
  GameLayer* layer_ = nullptr;
};

// The booster is in front at once, but the answer comes when its insertion has ended, along with
// the unlock. A refusal answers within the call and never takes the lock.
TEST_F(BoostersTest, ABoosterBallGoesInFrontUnderItsLockAndAFullWheelRefusesIt) {
  GameLayer& layer = Start({"1 2 1 2"});
  // Optional, so that no answer yet can be told from an answer of false.
  std::optional<bool> answer;
  ASSERT_TRUE(layer.GetBoosters().UsePropBubble(BallType::ePropBlackHole, [&answer](bool ok) { answer = ok; }));
  EXPECT_EQ(Launcher().GetMainBall()->GetTypeId(), BallType::ePropBlackHole);
  EXPECT_FALSE(layer.TouchEnabled());
  Seconds(0.2f);
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(layer.TouchEnabled());
  while (!Launcher().IsBulletFull()) Launcher().LoadingBullets(Bubble::Create(BallType::eRed));
  // Cleared, so the earlier true cannot be mistaken for the refusal's answer.
  answer.reset();
  EXPECT_FALSE(layer.GetBoosters().UsePropBubble(BallType::ePropLightning, [&answer](bool ok) { answer = ok; }));
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(layer.TouchEnabled()) << "a refusal leaves input unlocked";
}

// The wheel has room for six: three bullets and three more just fit, while four would make seven
// and are refused.
TEST_F(BoostersTest, ThreeBallsGoInOneAfterAnotherUnlessTheWheelHoldsMoreThanThree) {
  GameLayer& layer = Start({"1 2 1 2"});
  // The wheel starts with two bullets, so one more gives the largest count that is still accepted.
  Launcher().LoadingBullets(Bubble::Create(BallType::eDarkBlue));
  ASSERT_EQ(Launcher().GetBulletCount(), 3u);
  std::optional<bool> answer;
  ASSERT_TRUE(layer.GetBoosters().UseAddThreeBall([&answer](bool ok) { answer = ok; }));
  EXPECT_EQ(Launcher().GetBulletCount(), 4u) << "the next comes when the first stands";
  EXPECT_FALSE(layer.TouchEnabled());
  // Long enough for the three insertions, which run one after another; the lock is held across
  // them and the answer comes after the last.
  Seconds(0.5f);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Launcher().GetBulletCount(), 6u);
  EXPECT_TRUE(layer.TouchEnabled());
  // The new balls stand in front, so the first three positions hold them. Their colours must be
  // among those the level uses.
  for (size_t i = 0; i < 3; ++i) {
    BallType type = Launcher().roulette()->At(i)->GetBubble()->GetTypeId();
    EXPECT_TRUE(type == BallType::eDarkBlue || type == BallType::ePurple) << "a colour in view";
  }
  // Two shots bring six down to four, the smallest count that is refused.
  Launcher().RemoveShootBall();
  Launcher().RemoveShootBall();
  ASSERT_EQ(Launcher().GetBulletCount(), 4u);
  answer.reset();
  EXPECT_FALSE(layer.GetBoosters().UseAddThreeBall([&answer](bool ok) { answer = ok; }));
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(layer.TouchEnabled());
}

// The listeners are stored with the special ball and dropped by RecoverSpecBall. The test calls
// the ended listener itself, without a shot, and checks the began listener merely for being there,
// so `began` stays 0.
TEST_F(BoostersTest, ASpecialBallKeepsItsListenersUntilItIsTakenAway) {
  GameLayer& layer = Start({"1 2"});
  int began = 0, ended = 0;
  layer.GetBoosters().SetSpecBall(BallType::ePropFreeBomb, [&began] { ++began; }, [&ended] { ++ended; });
  EXPECT_EQ(Launcher().GetMainBall()->GetTypeId(), BallType::ePropFreeBomb);
  ASSERT_TRUE(layer.GetBoosters().onShootSpecBallBeganListener());
  layer.GetBoosters().onShootSpecBallEndedListener()();
  EXPECT_EQ(ended, 1);
  layer.GetBoosters().RecoverSpecBall();
  EXPECT_FALSE(layer.GetBoosters().onShootSpecBallBeganListener());
  EXPECT_FALSE(layer.GetBoosters().onShootSpecBallEndedListener());
  // The wheel's own ball is in front again.
  EXPECT_TRUE(PropertyUtil::IsColorBall(Launcher().GetMainBall()->GetTypeId()));
  // With one function given, it is not taken as the began listener.
  layer.GetBoosters().SetSpecBall(BallType::ePropFreeFlame, [&ended] { ++ended; });
  EXPECT_FALSE(layer.GetBoosters().onShootSpecBallBeganListener()) << "the short form stores no began listener";
  EXPECT_EQ(began, 0);
}

TEST_F(BoostersTest, TheTargetsAreColourBallsMirrorsAndCrystalsOrInAChallengeGoldCoins) {
  GameLayer& layer = Start({"1 2 eMirrorGreen eCrystal eGoldCoin5 eGoldCoin3 9"});
  // The two colour balls, the mirror and the crystal make 4; the coins and the last tile add
  // nothing.
  EXPECT_EQ(layer.GetBoosters().AccumulateTargetCount(LevelType::eNormal), 4);
  // The same board counts its two coins and nothing else, each as one whatever its value.
  EXPECT_EQ(layer.GetBoosters().AccumulateTargetCount(LevelType::eChallenge), 2) << "a coin of 5 counts 1";
}

}  // namespace
}  // namespace qb::testing
