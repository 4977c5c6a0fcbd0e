/*
 * These tests cover the balls that face a direction: cannons, dye cannons, archery, chompies and
 * gears. The type number holds the facing, and for dye cannons the colour as well, so a turn is a
 * change of type with an animation to the new angle. Spin and Die take an argument that can carry
 * a callback, and Reports gathers the states it receives. The tests let time pass in steps
 * slightly longer than a turn or a flight, then compare angles, reports and sounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PieceFixture.h"
#include "board/seams/GameSortingLayers.h"
#include "play/bubbles/ArcheryBubble.h"
#include "play/bubbles/CannonBubble.h"
#include "play/bubbles/ChompyBubble.h"
#include "play/bubbles/DyeCannonBubble.h"
#include "play/bubbles/GearBubble.h"

namespace qb::testing {
namespace {

class DirectionalBubblesTest : public BoardPieceTest {
 protected:
  // Angles in (-180, 180].
  static float Wrapped(float a) {
    // The remainder keeps its sign and lies between -360 and 360, so one correction is enough:
    // -210 becomes 150 and 270 becomes -90.
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    // Includes -180 itself, which becomes 180, so a half turn has a single value.
    if (a <= -180) a += 360;
    return a;
  }
  static float Angle(const CCNode* node) { return Wrapped(node->GetRotation()); }
  // The cannon's sprite, or its skeleton when it has one.
  static CCNode* Art(Bubble* ball) {
    // The skeleton comes first because it is the art on show when both could apply. The result is
    // null if the ball has neither.
    if (CCNode* skeleton = ball->GetConfig().marrow.node.Get()) return skeleton;
    return ball->GetConfig().sprite.node.Get();
  }
};

TEST_F(DirectionalBubblesTest, EachFacingHasItsAngle) {
  struct Case {
    int type;
    float angle;
  };
  for (const Case& c : {Case{84, 90}, Case{87, -90}, Case{89, -210}}) {
    auto* cannon = static_cast<CannonBubble*>(Make(c.type));
    EXPECT_EQ(cannon->GetBallRotation(), c.angle);
    // The ball reports its facing unwrapped, such as -210, while the angle of the art is read
    // wrapped. The expected value has to be wrapped too, giving 150.
    EXPECT_NEAR(Angle(Art(cannon)), Wrapped(c.angle), 0.01f);
  }
  auto* dye = static_cast<DyeCannonBubble*>(Make(160));
  EXPECT_EQ(dye->GetBallColor(), BallType::eDarkBlue);
  EXPECT_EQ(dye->GetBallRotation(), 150);
  // From 161 on, each colour takes six types, one for each facing. 161 + 6 * 2 + 3 = 176 is the
  // third colour in the fourth facing, and 161 + 3 = 164 has the same facing in the first colour.
  // Type 160 stands before these groups.
  EXPECT_EQ(static_cast<DyeCannonBubble*>(Make(161 + 6 * 2 + 3))->GetBallColor(), BallType::eLightBlue);
  EXPECT_EQ(static_cast<DyeCannonBubble*>(Make(161 + 3))->GetBallRotation(), -90);
  EXPECT_FLOAT_EQ(static_cast<ArcheryBubble*>(Make(99))->GetRotationByLevel(), -90);
  EXPECT_EQ(static_cast<ChompyBubble*>(Make(131))->GetBallRotation(), -60);
  EXPECT_EQ(Make(86)->GetUniqueTypeId(), BallType::eCannonLeft);
  EXPECT_EQ(Make(105)->GetUniqueTypeId(), BallType::eArcheryLeftClockwise);
}

TEST_F(DirectionalBubblesTest, ACannonTurnsInATenthOfASecond) {
  auto* cannon = static_cast<CannonBubble*>(Make(89));
  cannon->Spin(ITileNode::Argument().Set(BallType::eCannonLeft));
  CCNode* art = Art(cannon);
  // A little more than the tenth of a second the turn takes, so the art has come to rest.
  Seconds(0.12f);
  EXPECT_NEAR(Angle(art), 90, 0.01f);
}

TEST_F(DirectionalBubblesTest, ABreakingCannonReportsItsShot) {
  Reports reports;
  Make(84)->Die(reports.Argument());
  Seconds(3);
  ASSERT_FALSE(reports.states.empty());
  // Only the first report is pinned down, and it must be 1.
  EXPECT_EQ(reports.states.front(), 1);
}

TEST_F(DirectionalBubblesTest, AChompyFlipsAtOnceOnlyWhenItTurnsAcross) {
  auto* chompy = static_cast<ChompyBubble*>(Make(131));
  CCMarrow* art = chompy->GetConfig().marrow.node.Get();
  ASSERT_NE(art, nullptr);
  Reports across;
  // From -60 to -120 the mouth crosses the vertical, so the art is mirrored through scaleY and set
  // to its angle without a visible turn. The callback still waits for the time of a turn, so
  // whoever waits for it sees the same timing in both cases.
  chompy->Spin(across.Argument().Set(static_cast<BallType>(134)));
  EXPECT_NEAR(Angle(art), -120, 0.01f);
  EXPECT_FLOAT_EQ(art->skeletonAnimation()->skeleton()->scaleY, -1);
  EXPECT_TRUE(across.states.empty());
  Seconds(0.12f);
  EXPECT_EQ(across.states, std::vector<int>{0});

  auto* turning = static_cast<ChompyBubble*>(Make(128));
  CCMarrow* mouth = turning->GetConfig().marrow.node.Get();
  Reports along;
  turning->Spin(along.Argument().Set(static_cast<BallType>(131)));
  Frame(2);
  // After two frames the angle must still be short of -60. This sets a gradual turn apart from the
  // immediate flip above.
  EXPECT_GT(Angle(mouth), -60);  // still on its way
  EXPECT_FLOAT_EQ(mouth->skeletonAnimation()->skeleton()->scaleY, 1);
  Seconds(0.12f);
  EXPECT_NEAR(Angle(mouth), -60, 0.01f);
  EXPECT_EQ(along.states, std::vector<int>{0});

  EXPECT_NE(chompy->GetConfig().foregroundMarrow.node.Get(), nullptr);
  EXPECT_EQ(Make(130)->GetConfig().foregroundMarrow.node.Get(), nullptr);  // a still chompy has no sign
}

TEST_F(DirectionalBubblesTest, ThePaintBallFliesAtTwentyUnitsASecondAndReportsEachCell) {
  auto [layer, seam] = MakeLayer();
  auto* dye = static_cast<DyeCannonBubble*>(Bubble::Create(static_cast<BallType>(161 + 3)));
  layer->bubbleLayer()->AddChild(dye);
  // The flight starts from the cannon's own position, so it is placed on its cell before it dies.
  // The two target cells lie in the same row.
  dye->SetPosition(layer->ConvertToLocalPosition(IntCoord(0, 0)));
  Reports reports;
  std::vector<IntCoord> cells{IntCoord(0, 4), IntCoord(0, 8)};
  dye->Die(reports.Argument().Set(seam).Set(cells));
  // Distance over speed gives the time to the first cell. At twenty units a second, the half
  // second added below covers ten more units, enough to take in the second cell.
  float first = (layer->ConvertToLocalPosition(cells[0]).x - dye->localPosition().x) / DyeCannonBubble::kPaintSpeed;
  Seconds(1.0f);  // the cannon's own break plays first
  Seconds(first + 0.5f);
  EXPECT_EQ(reports.states.size(), 2u);
  // The state of each report is the index of the cell just reached, so the reports come in the
  // order of the list.
  EXPECT_EQ(reports.states, (std::vector<int>{0, 1}));
  EXPECT_TRUE(Sounded("sounds/paintcannon_dead1"));
  EXPECT_TRUE(Sounded("sounds/paintcannon_dead2"));
}

TEST_F(DirectionalBubblesTest, WithNoCellsThePaintBallFliesOutAndNeverReports) {
  DropTemplate("paintcannon");
  Bubble::ResetForTests();
  Reports reports;
  // No cells are passed, so there is nothing to report, yet both sounds must still play.
  Make(160)->Die(reports.Argument());
  Seconds(2);
  EXPECT_TRUE(reports.states.empty());
  EXPECT_TRUE(Sounded("sounds/paintcannon_dead1"));
  EXPECT_TRUE(Sounded("sounds/paintcannon_dead2"));
}

TEST_F(DirectionalBubblesTest, ArcheryTurnsInHalfASecondAndShootsItsArrow) {
  auto* bow = static_cast<ArcheryBubble*>(Make(100));
  CCMarrow* art = bow->GetConfig().marrow.node.Get();
  ASSERT_NE(art, nullptr);
  bow->Spin(ITileNode::Argument().Set(static_cast<BallType>(103)));
  Frame(10);
  // Ten frames in, the bow must still be turning. Both sides are wrapped, so 270 is compared as
  // -90.
  EXPECT_NE(Angle(art), Wrapped(270));
  Seconds(0.5f);
  EXPECT_NEAR(Angle(art), Wrapped(270), 0.1f);

  auto* still = static_cast<ArcheryBubble*>(Make(104));
  still->SetPosition(engine::Vec2{0, 0});
  still->Die();
  auto* arrow = Child<CCMarrow>(board, "archery");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetSortingLayerName(), "EffectLayer");
  Seconds(0.45f);
  // Looks the arrow up again before the raw pointer is used, since the arrow is an effect that
  // ends by itself.
  ASSERT_NE(Child<CCMarrow>(board, "archery"), nullptr);
  EXPECT_LT(arrow->localPosition().x, -7);  // flying left
  EXPECT_NEAR(arrow->localPosition().y, 0, 0.01f);
}

TEST_F(DirectionalBubblesTest, AGearTurnsASixthAndItsReachStaysAboveTheBalls) {
  struct Case {
    int type;
    float end;
  };
  // A sixth of a full turn is 60 degrees, and the two types turn in opposite directions.
  for (const Case& c : {Case{81, 60}, Case{80, -60}}) {
    auto* gear = static_cast<GearBubble*>(Make(c.type));
    gear->Spin();
    Seconds(0.15f);
    EXPECT_NEAR(Angle(gear->GetConfig().backgroundSprite.node.Get()), c.end, 0.01f);
    EXPECT_EQ(gear->GetConfig().foregroundSprite.node.Get()->GetSortingLayerName(), "AboveBubbleLayer");
  }
  EXPECT_TRUE(Sounded("sounds/gear"));
  Bubble* cannon = Make(84);
  Bubble* gear = Make(80);
  cannon->SetSortingOrder(5);
  gear->SetSortingOrder(5);
  // The kind adds its own base to the order it is given: 300 + 5 for the cannon and 200 + 5 for
  // the gear. With equal orders, the cannon is therefore drawn above the gear.
  EXPECT_EQ(cannon->GetSortingOrder(), 305);
  EXPECT_EQ(gear->GetSortingOrder(), 205);
}

}  // namespace
}  // namespace qb::testing
