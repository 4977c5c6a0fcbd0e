/*
 * Checks what 2D rays and point picks report for circle and box colliders: which one is hit,
 * where, at what distance and in what order. Each test places named balls and walls through the
 * fixture's two helpers, then queries Physics2D and compares names or distances. Several tests
 * change a transform or shape between two queries without stepping the engine, so a query has to
 * see the current state by itself. Only the destruction test runs a step first.
 */
#include "engine/physics/Physics2D.h"

#include <gmock/gmock.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Layers;
using engine::Physics2D;
using engine::Vec2;
using enginetest::EngineTest;

namespace {
class Physics2DTest : public EngineTest {
 protected:
  // Sets position through the transform, on z 0, so the collider's own offset stays free for tests
  // to use. With the default radius a ball at y 3 is first met at 3 - 0.38 = 2.62.
  CircleCollider2D* Ball(const std::string& name, Vec2 at, float radius = 0.38f, int layer = Layers::kBubble) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    return c;
  }
  BoxCollider2D* Wall(const std::string& name, Vec2 at, Vec2 size) {
    auto* go = GameObject::Create(name);
    go->SetLayer(Layers::kWall);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    return c;
  }
  // Keeps the order of the hits, so comparing with ElementsAre checks the sorting as well as the
  // set.
  static std::vector<std::string> Names(const std::vector<engine::RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject()->name());
    return out;
  }
  const uint32_t bubblesAndWalls = Layers::GetMask("Bubble", "Wall");
};
}  // namespace

TEST_F(Physics2DTest, TheNearestColliderOfTheMaskedLayersIsHit) {
  // Given balls on a vertical line above the origin and one on the Default layer nearer still
  Ball("far", {0, 5});
  Ball("near", {0, 3});
  // Its edge at 0.62 comes before that of "near" at 2.62, so a ray that ignored the mask would
  // report this ball.
  Ball("not masked", {0, 1}, 0.38f, Layers::kDefault);

  auto hit = Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name(), "near");
  EXPECT_NEAR(hit.point.y, 3 - 0.38f, 1e-4f);
  EXPECT_NEAR(hit.distance, 3 - 0.38f, 1e-4f);
  // The fraction is the distance over the ray's length: 2.62 / 20 = 0.131.
  EXPECT_NEAR(hit.fraction, (3 - 0.38f) / 20, 1e-5f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-4f);
}

TEST_F(Physics2DTest, AllHitsComeSortedByDistanceWithinTheLength) {
  // Created out of distance order, so creation order cannot pass for sorting.
  Ball("c", {0, 6});
  Ball("a", {0, 2});
  Wall("Top", {0, 8}, {8, 0.5f});
  Ball("b", {0, 4});
  Ball("beyond", {0, 30});

  // The direction has length 2 but the reach stays 20 units. Were it scaled to 40, "beyond" with
  // its edge at 29.62 would be in the list.
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {0, 2}, 20, bubblesAndWalls)), ::testing::ElementsAre("a", "b", "c", "Top"));
  // "a" begins at 1.62 and "b" at 3.62, so a length of 3 ends between them.
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {0, 1}, 3, bubblesAndWalls)), ::testing::ElementsAre("a"));
}

TEST_F(Physics2DTest, DisabledInactiveAndIgnoreRaycastCollidersAreNeverHit) {
  // The three excluded balls all stand nearer than "hit", so if one of them were let through it
  // would come first.
  Ball("disabled", {0, 1})->SetEnabled(false);
  Ball("inactive", {0, 2})->gameObject()->SetActive(false);
  Ball("ignored", {0, 3}, 0.38f, Layers::kIgnoreRaycast);
  Ball("hit", {0, 4});

  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 20, Physics2D::kAllLayers).gameObject()->name(), "hit");
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {0, 1}, 20, Physics2D::kAllLayers)), ::testing::ElementsAre("hit"));
  // The Ignore Raycast layer is left out of point picks too, even under the mask of all layers.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}, Physics2D::kAllLayers), nullptr);
}

TEST_F(Physics2DTest, CollidersFollowTheirTransformsAndShapeChanges) {
  auto* ball = Ball("ball", {0, 3});
  ASSERT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls));

  // When it moves aside, then back under a scaled parent, and grows
  ball->transform()->SetPosition({2, 3, 0});
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls));
  auto* parent = GameObject::Create("layer");
  parent->transform()->SetPosition({-2, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  // Passing false keeps the local values instead of the world position, and the next line then
  // sets the local position that counts.
  ball->transform()->SetParent(parent->transform(), false);
  ball->transform()->SetLocalPosition({1, 1.5f, 0});  // world (0, 3), radius 0.76
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls).distance, 3 - 0.76f, 1e-4f);
  // The parent's scale of 2 makes the world radius 2, so the near edge is at 3 - 2 = 1.
  ball->SetRadius(1);
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls).distance, 1, 1e-4f);
  // The centre rises from 3 to 4 and the edge, with world radius 2, from 1 to 2.
  ball->SetOffset({0, 0.5f});  // scaled: 1 unit up
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls).distance, 2, 1e-4f);
}

TEST_F(Physics2DTest, WallsMovedBeforeEveryRayAreHitWhereTheyStand) {
  auto* left = Wall("Left", {-3.5f, 0}, {0.2f, 20});
  // The wall is 0.2 wide, so moving its centre out by half of that puts the inner face exactly at
  // -3.5.
  left->transform()->SetPosition({-3.5f - 0.1f, 0, 0});
  auto hit = Physics2D::Raycast({0, 0}, {-1, 0}, 20, bubblesAndWalls);
  EXPECT_NEAR(hit.point.x, -3.5f, 1e-4f);
  // No step runs between the move and the next ray, which must still meet the wall at its new
  // place.
  left->transform()->SetPosition({-3.8f - 0.1f, 0, 0});
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {-1, 0}, 20, bubblesAndWalls).point.x, -3.8f, 1e-4f);
}

TEST_F(Physics2DTest, ARotatedBoxIsHitOnItsTurnedFace) {
  auto* box = Wall("diamond", {0, 3}, {1, 1});
  box->transform()->SetEulerAngles({0, 0, 45});
  // Turned by 45 degrees, the unit box points a corner at the ray. Half its diagonal is sqrt(0.5),
  // about 0.707, so the hit is at about 2.293 instead of 2.5.
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls).distance, 3 - std::sqrt(0.5f), 1e-4f);
}

TEST_F(Physics2DTest, ARayStartingInsideAColliderDoesNotHitIt) {
  Ball("around the origin", {0, 0}, 1);
  Ball("ahead", {0, 4});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls).gameObject()->name(), "ahead");
}

TEST_F(Physics2DTest, RaysWithoutDirectionOrLengthArePointPicks) {
  // Given a touch collider on Default under a ball on Bubble
  auto* board = Wall("board", {0, 0}, {7.2f, 12.8f});
  board->gameObject()->SetLayer(Layers::kDefault);
  Ball("ball", {1, 1});
  // Inverting the mask leaves Default in, so the board can be picked while the ball on Bubble, at
  // the same point, cannot.
  uint32_t exceptBoard = ~Layers::GetMask("Bubble", "Wall", "Ignore Raycast");

  // When the game casts a ray of zero direction over 2^31 units (Box2D would abort on it)
  auto pick = Physics2D::Raycast({1, 1}, {0, 0}, 2147483648.0f, exceptBoard);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick.collider, board);
  EXPECT_EQ(pick.distance, 0);
  // A length of zero is a pick at the origin even when a direction is given.
  EXPECT_EQ(Physics2D::Raycast({1, 1}, {0, 1}, 0, bubblesAndWalls).gameObject()->name(), "ball");
  // The board reaches only 3.6 across and 6.4 up from its centre, so (9, 9) lies off it.
  EXPECT_FALSE(Physics2D::Raycast({9, 9}, {0, 0}, 1, exceptBoard));
  EXPECT_EQ(Physics2D::RaycastAll({1, 1}, {0, 0}, 1, Physics2D::kAllLayers).size(), 2u);
}

TEST_F(Physics2DTest, PointPicksPreferTheSmallestZ) {
  auto* back = Ball("back", {0, 0}, 1);
  // Ball places everything on z 0, so the depth is set afterwards. Both circles cover the picked
  // point and only z tells them apart.
  back->transform()->SetPosition({0, 0, 1});
  auto* front = Ball("front", {0, 0}, 1);
  front->transform()->SetPosition({0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, bubblesAndWalls), front);
  // Asks this one collider, so the other ball in front of it does not matter.
  EXPECT_TRUE(back->OverlapPoint({0.9f, 0}));
  EXPECT_FALSE(back->OverlapPoint({1.1f, 0}));
  EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0}, bubblesAndWalls).size(), 2u);
}

TEST_F(Physics2DTest, AnUnboundedRayKeepsItsPrecision) {
  Ball("ball", {0, 5});
  // Uses the default length and mask. The distance must stay accurate to 1e-4 although the length
  // is unbounded, and the fraction of such a length is expected to be 0.
  auto hit = Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 5 - 0.38f, 1e-4f);
  EXPECT_EQ(hit.fraction, 0);
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveTheWorld) {
  auto* ball = Ball("ball", {0, 3});
  engine::Destroy(ball->gameObject());
  // The ray is cast only after a whole step, so this does not show whether a collider leaves at
  // the moment of Destroy.
  engine().Step();
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls));
  auto* zero = Ball("zero scale", {0, 3});
  // A scale of zero leaves the circle no extent, and the ray must pass without a hit.
  zero->transform()->SetLocalScale({0, 0, 0});
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 20, bubblesAndWalls));
}
