/*
 * These tests cover the helpers around a shot: the circle geometry, aim dots, the projected
 * landing ball, lasers, ink trails, score labels and the ceiling marker. The circle tests are
 * plain arithmetic and need no engine, whereas the others run in the piece fixture and take most
 * of their parts from the AssetManager. Colours are chosen by ball type through lists, with a
 * fallback for types outside the six colours. Materials may be shared between instances, so some
 * tests change one object and read another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PieceFixture.h"
#include "engine/render/Sprite.h"
#include "play/effects/BubbleUtils.h"
#include "play/effects/Circle.h"
#include "play/effects/Laser.h"
#include "play/effects/PaintcannonTrail.h"
#include "play/effects/ScoreLabel.h"
#include "play/effects/ProjectionNode.h"
#include "play/piece/Bubble.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb::testing {
namespace {

using engine::Vec2;

// The comparison is strict: centres 2 apart with radii 1 + 1 only touch, while 1.9 is less than 2
// and counts as a hit.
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
  // The points are compared in order. When the segment passes through, the exit at (1, 0) comes
  // before the entry at (-1, 0), so callers can't take the first point as the nearest. A segment
  // wholly inside meets no rim and gives false, just like a miss.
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
  // 1 and 6 are the ends of the colours with a dot of their own. 0, 7 and 200 lie outside them and
  // share "dot0".
  for (int type : {0, 1, 6, 7, 200}) {
    std::shared_ptr<engine::Sprite> dot = BubbleUtils::CreateAimDot(static_cast<BallType>(type));
    ASSERT_NE(dot, nullptr) << type;
    EXPECT_EQ(dot, AssetManager::GetInstance().GetSprite(type >= 1 && type <= 6 ? "dot" + std::to_string(type) : "dot0"));
  }
}

TEST_F(EffectNodesTest, TheProjectionShowsTheShotSkeletonInTheShotsColour) {
  ProjectionNode* node = ProjectionNode::Create(BallType::eRed, IntCoord(3, 2));
  EXPECT_EQ(node->GetLocation(), IntCoord(3, 2));
  // The skeleton must be there exactly when its template exists. The test is skipped without it,
  // and the next test covers the ghost that takes its place.
  ASSERT_EQ(CCMarrow::Exist("bubble_shot"), node->Marrow() != nullptr);
  if (!node->Marrow()) GTEST_SKIP() << "no bubble_shot skeleton";
  EXPECT_EQ(node->Ghost(), nullptr);
  // Sets the type it already has and then one beyond the six colours, and both must be accepted.
  node->SetTypeId(BallType::eRed);
  node->SetTypeId(BallType::eRainbow);
  EXPECT_EQ(node->GetTypeId(), BallType::eRainbow);
}

TEST_F(EffectNodesTest, WithoutTheShotSkeletonAGhostBallStandsIn) {
  // Must come before Create, because the node chooses between skeleton and ghost when it is made.
  AssetManager::ResetForTests();  // no skeletons at all
  ProjectionNode* node = ProjectionNode::Create(BallType::eRed, IntCoord(0, 0));
  EXPECT_EQ(node->Marrow(), nullptr);
  TileNode* ghost = node->Ghost();
  ASSERT_NE(ghost, nullptr);
  node->SetTypeId(BallType::eRed);
  // Setting the same type keeps the ghost, so repeated calls while aiming don't build a new ball.
  // Another type replaces it, and pointers held from before must be fetched again.
  EXPECT_EQ(node->Ghost(), ghost);
  node->SetTypeId(BallType::eDarkBlue);
  ASSERT_NE(node->Ghost(), nullptr);
  EXPECT_NE(node->Ghost(), ghost);
  EXPECT_EQ(static_cast<Bubble*>(node->Ghost())->GetTypeId(), BallType::eDarkBlue);
}

TEST_F(EffectNodesTest, LaserStagesShowTheirEffects) {
  Laser* laser = AssetManager::GetInstance().InstantiatePart<Laser>("Laser");
  ASSERT_NE(laser, nullptr);
  auto active = [laser](const char* name) { return laser->transform()->Find(name)->gameObject()->activeSelf(); };
  // The stages are bits and can be combined. Each call replaces the whole set, so eMiddle alone
  // then switches the two ends off.
  laser->SetStage(Laser::eStart | Laser::eEnd);
  EXPECT_TRUE(active("startVFX"));
  EXPECT_FALSE(active("middleVFX"));
  EXPECT_TRUE(active("endVFX"));
  laser->SetStage(Laser::eMiddle);
  EXPECT_FALSE(active("startVFX"));
  EXPECT_TRUE(active("middleVFX"));
  EXPECT_FALSE(active("endVFX"));
}

TEST_F(EffectNodesTest, LaserSegmentsFaceTheirWay) {
  Laser* laser = AssetManager::GetInstance().InstantiatePart<Laser>("Laser");
  ASSERT_NE(laser, nullptr);
  auto angle = [laser](const char* name) { return laser->transform()->Find(name)->localEulerAngles().z; };
  // The direction (-1, 1) lies at 135 degrees, which the start effect takes as it is. The middle
  // only tells left from right: 0 for leftwards and 180 for rightwards.
  laser->SetLinePosition({0, 0}, {-1, 1});  // leftwards
  EXPECT_NEAR(angle("middleVFX"), 0, 1e-3);
  EXPECT_NEAR(angle("startVFX"), 135, 1e-3);
  laser->SetLinePosition({0, 0}, {1, 0});  // rightwards
  EXPECT_NEAR(angle("middleVFX"), 180, 1e-3);
  // The end effect faces back along the line: a segment that runs to the right at 0 degrees gives
  // 180.
  EXPECT_NEAR(angle("endVFX"), 180, 1e-3);
  auto* line = laser->gameObject()->GetComponentInChildren<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  // Point 1 of the line is its far end, and the end effect has to move there with it.
  EXPECT_FLOAT_EQ(line->GetPosition(1).x, 1);
  EXPECT_FLOAT_EQ(laser->transform()->Find("endVFX")->localPosition().x, 1);
}

TEST_F(EffectNodesTest, LasersShareTheColourOfTheShotAndBoostersTakeEntryZero) {
  Laser* first = AssetManager::GetInstance().InstantiatePart<Laser>("Laser");
  Laser* second = AssetManager::GetInstance().InstantiatePart<Laser>("Laser");
  ASSERT_TRUE(first && second);
  // Entry 0 serves types that are not colours, and entries 1 to 6 are indexed by the colour's
  // number, so red reads entry 6.
  ASSERT_EQ(first->lineColorList.size(), 7u);
  auto colour = [](Laser* laser) { return laser->gameObject()->GetComponentInChildren<engine::LineRenderer>()->sharedMaterial()->color(); };
  first->SetBallType(BallType::eRed);
  // The colour is set on the first laser and read from the second. They agree because the lasers
  // draw with one shared material, so lasers on screen together can't differ in colour.
  EXPECT_FLOAT_EQ(colour(second).r, first->lineColorList[6].Value().r);
  EXPECT_FLOAT_EQ(colour(second).g, first->lineColorList[6].Value().g);
  first->SetBallType(BallType::ePropBomb);
  EXPECT_FLOAT_EQ(colour(second).g, first->lineColorList[0].Value().g);
  // The segments' material is their own: the rest of the scene keeps its colours.
  EXPECT_FLOAT_EQ(engine::Material::Shared("Default")->color().g, 1);
}

TEST_F(EffectNodesTest, AnInkTrailTakesOnlyColoursOfItsList) {
  auto* trail = AssetManager::GetInstance().InstantiatePart<PaintcannonTrail>("ink_trail");
  ASSERT_NE(trail, nullptr);
  ASSERT_GE(trail->colorList.size(), 6u);
  auto* renderer = trail->gameObject()->GetComponent<engine::TrailRenderer>();
  // Colours count from 1 and the list from 0, so colour 2 reads entry 1.
  trail->SetColor(2);
  engine::Color purple = renderer->GetMaterialColor();
  EXPECT_FLOAT_EQ(purple.g, trail->colorList[1].Value().g);
  // One step past either end of the range, and a negative number. Each is ignored and the trail
  // keeps its last colour, without falling back to a default.
  for (int outside : {0, -1, static_cast<int>(trail->colorList.size()) + 1}) {
    trail->SetColor(outside);
    EXPECT_FLOAT_EQ(renderer->GetMaterialColor().g, purple.g) << outside;
  }
}

TEST_F(EffectNodesTest, AScoreLabelShowsItsNumberAndGoesAtItsEnd) {
  auto* label = AssetManager::GetInstance().InstantiatePart<ScoreLabel>("ScoreLabel");
  ASSERT_NE(label, nullptr);
  engine::Handle<ScoreLabel> alive(label);
  label->SetString(300);
  EXPECT_EQ(label->gameObject()->GetComponentInChildren<engine::TextMesh>()->text(), "300");
  label->Show({});
  // Calls End directly instead of waiting for the clip, so a few frames are enough for the object
  // to go.
  label->End();
  Frame(3);
  EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(EffectNodesTest, TheCeilingMarkerIsASpriteWithAHeight) {
  GameLayer* layer = GameLayer::Create();
  ASSERT_NE(layer->topLine(), nullptr);
  // A height above zero shows that the marker has a real picture behind it and is more than an
  // empty node.
  EXPECT_GT(layer->topLine()->size().y, 0);
}

}  // namespace
}  // namespace qb::testing
