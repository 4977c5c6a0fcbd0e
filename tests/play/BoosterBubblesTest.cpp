/*
 * Takes booster balls through their life by hand, from Show and OnShoot to Hit and Die, and checks
 * the sounds, particles, parents and score that follow. Each ball is made under the game layer's
 * bubble layer, and an ITileNode::Argument carries what a step needs, such as the seam, the angle,
 * the cause of death or the balls to take. Effects that end later are checked after letting time
 * run, through an engine::Handle that reads null once its object is gone.
 */
#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "play/bubbles/PropFreeFlameBubble.h"
#include "scene/CCParticle.h"

namespace qb::testing {
namespace {

class BoosterBubblesTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    layers = MakeLayer();
  }
  Bubble* Make(BallType type) {
    Bubble* ball = Bubble::Create(type);
    layers.game->bubbleLayer()->AddChild(ball);
    return ball;
  }
  Layers layers{};
};

TEST_F(BoosterBubblesTest, LoadingAndFiringSoundAsTheBoosterIs) {
  struct Case {
    BallType type;
    const char* loaded;
    const char* fired;
  };
  for (const Case& c : {Case{BallType::ePropBomb, "sounds/ball_change_bomb", "sounds/bomb_launch"},
                        Case{BallType::ePropFlame, "sounds/ball_change_fire", "sounds/fireball_launch"},
                        Case{BallType::ePropFreeBomb, "sounds/boosters/free_bomb_use", "sounds/boosters/bomb_launch"},
                        Case{BallType::ePropFreeFlame, "sounds/boosters/free_rocket_use", "sounds/boosters/free_rocket"}}) {
    SCOPED_TRACE(ToInt(c.type));
    // Forgets what was played so far, so a sound from an earlier booster cannot satisfy this one's
    // checks.
    SoundManagerEx::ResetForTests();
    Bubble* ball = Make(c.type);
    ball->Show();
    EXPECT_TRUE(Sounded(c.loaded));
    ball->OnShoot(ITileNode::Argument().Set(layers.seam).SetAngle(120));
    EXPECT_TRUE(Sounded(c.fired));
  }
  Bubble* flame = Make(BallType::ePropFlame);
  flame->OnShoot(ITileNode::Argument().SetAngle(120));
  EXPECT_EQ(Playing(flame->GetConfig().marrow.node.Get()), "show");
}

// Both rockets are fired alike and differ in the cause of death alone, which decides whether the
// smoke leaves the ball.
TEST_F(BoosterBubblesTest, AFreeFireBallsSmokeLingersUnlessABlackHoleTakesIt) {
  auto* rocket = static_cast<PropFreeFlameBubble*>(Make(BallType::ePropFreeFlame));
  rocket->OnShoot(ITileNode::Argument().SetAngle(90));
  CCParticle* smoke = rocket->Tail();
  ASSERT_NE(smoke, nullptr);
  rocket->Die(ITileNode::Argument().Set(layers.seam).Set(BallDeleteType::eByMatching));
  // Moved off the rocket and onto the game layer, so the smoke can outlast the ball before it goes
  // by itself.
  EXPECT_EQ(smoke->GetParent(), layers.game);
  EXPECT_EQ(smoke->GetSortingLayerName(), "ShootBubbleLayer");
  engine::Handle<CCParticle> lingering(smoke);
  Seconds(0.6f);
  EXPECT_EQ(lingering.Get(), nullptr);

  auto* swallowed = static_cast<PropFreeFlameBubble*>(Make(BallType::ePropFreeFlame));
  swallowed->OnShoot(ITileNode::Argument().SetAngle(90));
  swallowed->Die(ITileNode::Argument().Set(layers.seam).Set(BallDeleteType::eByBlackHole));
  // Still a child of the ball, so it does not linger on the layer.
  EXPECT_EQ(swallowed->Tail()->GetParent(), swallowed);
}

TEST_F(BoosterBubblesTest, ABlackHoleBombSwallowsTheBallsItIsGiven) {
  Bubble* bomb = Make(BallType::ePropBlackHole);
  bomb->Die(ITileNode::Argument().Set(layers.seam));  // no nodes: only itself
  EXPECT_TRUE(bomb->IsDied());
  // This bomb alone pays 20. The second brings the total to 60, so with one ball to swallow it
  // adds 40.
  EXPECT_EQ(layers.game->Score(), 20);

  Bubble* other = Make(BallType::ePropBlackHole);
  Bubble* red = Make(BallType::eRed);
  engine::Handle<Bubble> alive(red);
  other->Die(ITileNode::Argument().Set(layers.seam).Set(std::vector<engine::Handle<CCNode>>{red}));
  EXPECT_EQ(red->GetSortingLayerName(), "EffectLayer");
  EXPECT_EQ(layers.game->Score(), 60);
  // The red ball is first lifted to the effect layer and is gone only after the swallowing has
  // played.
  Seconds(1.1f);
  EXPECT_EQ(alive.Get(), nullptr);
}

// Die does not remove the ball at once: the named particle appears as its child, and the ball has
// gone by the end of the wait.
TEST_F(BoosterBubblesTest, RainbowsDieThroughTheirParticle) {
  for (auto [type, particle] : {std::pair{BallType::ePropRainbowBall, "boom_dead"}, std::pair{BallType::eRainbow, "show"}}) {
    Bubble* rainbow = Make(type);
    rainbow->Hit(ITileNode::Argument());
    EXPECT_TRUE(Sounded("sounds/boosters/rainbowball_hit"));
    engine::Handle<Bubble> alive(rainbow);
    rainbow->Die(ITileNode::Argument());
    EXPECT_NE(Child<CCParticle>(rainbow, particle), nullptr);
    EXPECT_TRUE(Sounded("sounds/boosters/rainbowball_dead"));
    Seconds(5);
    EXPECT_EQ(alive.Get(), nullptr);
  }
}

}  // namespace
}  // namespace qb::testing
