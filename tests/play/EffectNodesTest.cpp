#include <gtest/gtest.h>

#include <vector>

#include "PieceFixture.h"
#include "engine/render/Sprite.h"
#include "play/effects/BubbleUtils.h"
#include "play/effects/Circle.h"
#include "play/effects/ProjectionNode.h"
#include "play/piece/Bubble.h"
#include "scene/CCMarrow.h"

namespace qb::testing {
namespace {

using engine::Vec2;

TEST(CircleTest, TouchingCirclesDoNotIntersect) {
  Circle a(0, 0, 1);
  EXPECT_FALSE(a.IntersectsCircle(Circle(2, 0, 1)));
  EXPECT_TRUE(a.IntersectsCircle(Circle(1.9f, 0, 1)));
  EXPECT_FLOAT_EQ(Circle(3, 4, 1).GetMidX(), 3);
  EXPECT_FLOAT_EQ(Circle(3, 4, 1).GetMidY(), 4);
}

TEST(CircleTest, SegmentsCrossAsOftenAsTheyPassTheRim) {
  struct Case {
    Vec2 p1, p2;
    std::vector<Vec2> points;
  };
  Circle circle(0, 0, 1);
  for (const Case& c : {Case{{-2, 0}, {0, 0}, {{-1, 0}}},                // ends inside
                        Case{{-2, 0}, {2, 0}, {{1, 0}, {-1, 0}}},        // passes through
                        Case{{-2, 2}, {2, 2}, {}},                       // misses
                        Case{{-0.5f, 0}, {0.5f, 0}, {}}}) {              // lies inside
    std::vector<Vec2> points;
    EXPECT_EQ(circle.IntersectionLine(c.p1, c.p2, points), !c.points.empty());
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-5);
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-5);
    }
  }
}

class EffectNodesTest : public PieceTest {};

TEST_F(EffectNodesTest, AimDotsByColour) {
  for (int type : {0, 1, 6, 7, 200}) {
    std::shared_ptr<engine::Sprite> dot = BubbleUtils::CreateAimDot(static_cast<BallType>(type));
    ASSERT_NE(dot, nullptr) << type;
    EXPECT_EQ(dot, AssetManager::GetInstance().GetSprite(type >= 1 && type <= 6 ? "dot" + std::to_string(type) : "dot0"));
  }
}

TEST_F(EffectNodesTest, TheProjectionShowsTheShotSkeletonInTheShotsColour) {
  ProjectionNode* node = ProjectionNode::Create(BallType::eRed, IntCoord(3, 2));
  EXPECT_EQ(node->GetLocation(), IntCoord(3, 2));
  ASSERT_EQ(CCMarrow::Exist("bubble_shot"), node->Marrow() != nullptr);
  if (!node->Marrow()) GTEST_SKIP() << "no bubble_shot skeleton";
  EXPECT_EQ(node->Ghost(), nullptr);
  node->SetTypeId(BallType::eRed);
  node->SetTypeId(BallType::eRainbow);
  EXPECT_EQ(node->GetTypeId(), BallType::eRainbow);
}

TEST_F(EffectNodesTest, WithoutTheShotSkeletonAGhostBallStandsIn) {
  AssetManager::ResetForTests();  // no skeletons at all
  ProjectionNode* node = ProjectionNode::Create(BallType::eRed, IntCoord(0, 0));
  EXPECT_EQ(node->Marrow(), nullptr);
  TileNode* ghost = node->Ghost();
  ASSERT_NE(ghost, nullptr);
  node->SetTypeId(BallType::eRed);
  EXPECT_EQ(node->Ghost(), ghost);
  node->SetTypeId(BallType::eDarkBlue);
  ASSERT_NE(node->Ghost(), nullptr);
  EXPECT_NE(node->Ghost(), ghost);
  EXPECT_EQ(static_cast<Bubble*>(node->Ghost())->GetTypeId(), BallType::eDarkBlue);
}

}  // namespace
}  // namespace qb::testing
