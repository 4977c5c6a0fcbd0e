// What an aim shows on the board: cannons beside the landing cell turn to fire away from it and
// back when the aim moves on (never under a lock), and transparent balls the flight crosses are
// see-through until the release.
#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "board/model/BallAlignement.h"
#include "board/turn/BoardContext.h"
#include "play/GameLayer.h"
#include "play/control/GameSceneContent.h"
#include "play/input/AimInput.h"
#include "play/input/AimPreview.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"

namespace qb::testing {
namespace {

TEST(AimPreviewKindsTest, ACannonTurnsToFireAwayFromTheLandingCell) {
  struct Case {
    BallType own;
    BallAlignement seen;
    BallType turned;
  };
  const Case cases[] = {
      {BallType::eCannonRight, BallAlignement::kLeft, BallType::eCannonLeft},
      {BallType::eCannonLeft, BallAlignement::kLeftBottom, BallType::eCannonLeftBottom},
      {BallType::eCannonLeftTop, BallAlignement::kRight, BallType::eCannonRight},
      {BallType::eDyeCannon, BallAlignement::kLeft, BallType::eDyeCannonBlueLeft},  // the plain one turns blue
      {BallType::eDyeCannonBlueLeft, BallAlignement::kLeftBottom, BallType::eDyeCannonBlueLeftBottom},
      {BallType::eRed, BallAlignement::kLeft, BallType::eRed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AimPreview::TurnedCannon(c.own, static_cast<int32_t>(c.seen)), c.turned) << ToInt(c.own) << " " << static_cast<int>(c.seen);
}

class AimPreviewTest : public PieceTest {
 protected:
  GameLayer& Start() {
    layer_ = GameLayer::Create();
    GameSceneContent::AddWalls(*layer_);
    layer_->InitWith(BoardText::Meta({". . . . eCannonRight 1 eCannonLeft+eLock . . . .", " . . . . eTransparent"},
                                     {"colors 1"}),
                     LevelType::eNormal, 1);
    Seconds(2.5f);
    return *layer_;
  }
  BallType Kind(int r, int c) { return layer_->Board()->levelModel().Tile(r, c).TypeId(); }
  engine::Vec2 Above(float dx) { return layer_->GetBattery()->worldPosition() + engine::Vec2{dx, 5}; }
  GameLayer* layer_ = nullptr;
};

TEST_F(AimPreviewTest, TheAimTurnsTheFreeCannonBesideItsLandingAndLightsThroughTheClearBall) {
  GameLayer& layer = Start();
  ASSERT_TRUE(layer.Input().OnTouchBegan(Above(0)));
  const IAimLine::AimLineData& aim = layer.GetBattery()->GetAimLine()->GetAimLineData();
  ASSERT_FALSE(aim.path.empty());
  IntCoord landing = layer.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  bool beside = false;
  for (BallAlignement d : {BallAlignement::kLeft, BallAlignement::kLeftTop, BallAlignement::kRightTop, BallAlignement::kRight,
                           BallAlignement::kRightBottom, BallAlignement::kLeftBottom})
    if (landing.Branch(d) == IntCoord(0, 4)) {
      beside = true;
      EXPECT_EQ(Kind(0, 4), AimPreview::TurnedCannon(BallType::eCannonRight, static_cast<int32_t>(d)));
    }
  if (!beside) {
    EXPECT_EQ(Kind(0, 4), BallType::eCannonRight);
  }
  EXPECT_EQ(Kind(0, 6), BallType::eCannonLeft) << "a locked cannon never turns";
  EXPECT_EQ(layer.Input().Preview().lenses().count(IntCoord(1, 4)), 1u);

  // The aim moves far to the side: the cannon turns back, the clear ball is whole again.
  layer.Input().OnTouchMoved(layer.GetBattery()->worldPosition() + engine::Vec2{-4, 2});
  EXPECT_EQ(Kind(0, 4), BallType::eCannonRight);
  EXPECT_TRUE(layer.Input().Preview().lenses().empty());
}

}  // namespace
}  // namespace qb::testing
