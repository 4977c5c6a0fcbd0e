/*
 * Moves covers from stage to stage with SetBranch and checks the look, sound and death each stage
 * brings. The branch number is the new stage: it picks the sprite or skin, and at zero or below it
 * ends the covers tested for that. Removal of crack art and the death report need time to pass,
 * while looks, sounds and the died flag are checked straight after the call.
 */
#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "play/covers/ColorCover.h"
#include "services/record/UserManager.h"

namespace qb::testing {
namespace {

class StageCoversTest : public BoardPieceTest {
 protected:
  // The colour-blind mode lives in a singleton that outlasts the test, so it is put back to zero
  // for the next one.
  void TearDown() override {
    UserManager::GetInstance()->user.colorBlindMode = 0;
    BoardPieceTest::TearDown();
  }
  static void Stage(Cover* cover, int32_t branch) { cover->SetBranch(ITileNode::Argument().SetBranch(branch)); }
};

TEST_F(StageCoversTest, AStoneCracksAStageAtATime) {
  Cover* stone = Make(Property::eBlock, 3);
  EXPECT_EQ(SpriteOf(stone), "stone3");
  Stage(stone, 2);
  EXPECT_EQ(SpriteOf(stone), "stone2");
  auto* crack = Child<CCMarrow>(stone, "ball_effect");
  ASSERT_NE(crack, nullptr);
  // The crack is named after the stage being left: going from 3 to 2 plays stone3_dead, and the
  // slot is then set to stone2_dead for the next step.
  EXPECT_EQ(Playing(crack), "stone3_dead");
  EXPECT_EQ(stone->GetConfig().dieMarrow.node.Get(), nullptr);  // the next crack is a fresh one
  EXPECT_EQ(stone->GetConfig().dieMarrow.animation, "stone2_dead");
  Seconds(3);
  EXPECT_EQ(Child<CCMarrow>(stone, "ball_effect"), nullptr);
}

TEST_F(StageCoversTest, ANegativeStageEndsTheCoversThatCountDown) {
  for (Property p : {Property::eBlock, Property::eCountdown, Property::eLock}) {
    SCOPED_TRACE(static_cast<int>(p));
    Cover* cover = Make(p, 2);
    Stage(cover, -1);
    EXPECT_TRUE(cover->isDied());
  }
  Cover* chains = Make(Property::eIronChains, 2);
  Stage(chains, 1);
  EXPECT_EQ(SpriteOf(chains), "suolian_1");
  // Chains already end at zero; no negative stage is needed.
  Stage(chains, 0);
  EXPECT_TRUE(chains->isDied());
  EXPECT_TRUE(Sounded("sounds/lockchain_dead"));
  Cover* countdown = Make(Property::eCountdown, 9);
  Stage(countdown, 4);
  EXPECT_EQ(SpriteOf(countdown), "countdown_4");
}

TEST_F(StageCoversTest, ALockSoundsOnEveryChangeTheLastIncluded) {
  Cover* lock = Make(Property::eLock, 2);
  Stage(lock, 1);
  EXPECT_TRUE(Sounded("sounds/ball_chain_dead"));
  // Clears the first sound so that the second check can only pass on the final change.
  SoundManagerEx::ResetForTests();
  Stage(lock, 0);
  EXPECT_TRUE(Sounded("sounds/ball_chain_dead"));
  EXPECT_EQ(lock->GetTag(), -1);
}

TEST_F(StageCoversTest, AColourMarkTakesTheModesSuffixWhenItIsNamed) {
  UserManager::GetInstance()->user.colorBlindMode = 3;
  auto* mark = static_cast<ColorCover*>(Make(Property::eColor, 2));
  EXPECT_EQ(SpriteOf(mark), "002_sb");
  // Changing the mode does not rename a living mark by itself; the next stage does, giving 005
  // with the suffix of mode 1.
  UserManager::GetInstance()->user.colorBlindMode = 1;
  Stage(mark, 5);
  EXPECT_EQ(SpriteOf(mark), "005_s");
  EXPECT_FALSE(mark->isDied());
}

TEST_F(StageCoversTest, APrismGroupDiesOnceWithoutAShake) {
  Cover* group = Make(Property::ePrismGroup, 2);
  Stage(group, 3);
  EXPECT_TRUE(Sounded("sounds/questionmark"));
  Reports reports;
  group->SetBranch(reports.Argument().SetBranch(0));
  EXPECT_TRUE(group->isDied());
  // The death report comes on a later frame, and the list must hold a single 0.
  Frame(3);
  EXPECT_EQ(reports.states, std::vector<int>{0});

  Cover* prism = Make(Property::ePrism, 2);
  Stage(prism, 4);
  EXPECT_EQ(SkinOf(prism->GetConfig().marrow.node.Get()), "4");
}

TEST_F(StageCoversTest, AFossilBreaksAboveTheBoard) {
  Cover* fossil = Make(Property::eLamber, 1);
  Stage(fossil, 0);
  EXPECT_EQ(fossil->GetSortingLayerName(), "EffectLayer");
  EXPECT_NE(fossil->GetConfig().dieMarrow.node.Get(), nullptr);
}

}  // namespace
}  // namespace qb::testing
