/*
 * Checks a move to a fixed end position, in local space and, with the last argument true, in world
 * space.
 */
#include "scene/actions/move/VoMoveTo.h"

#include "ActionFixture.h"

using engine::Vec3;
using qb::VoMoveTo;
using scenetest::ExpectNear;
using VoMoveToTest = scenetest::ActionTest;

TEST_F(VoMoveToTest, MovesAllThreeAxesToTheEndPosition) {
  object->transform()->SetLocalPosition({2, 2, 4});
  auto state = Start(std::make_shared<VoMoveTo>(1.0f, Vec3{6, 0, 0}));
  // This step only uses up the first call, which gives progress 0, so the next one counts in full.
  state->Step(0);
  state->Step(0.5f);
  // Half-way from (2, 2, 4) to (6, 0, 0).
  ExpectNear(LocalPosition(), {4, 1, 2});
  state->Step(0.5f);
  ExpectNear(LocalPosition(), {6, 0, 0});
}

TEST_F(VoMoveToTest, AWorldMoveEndsOnItsWorldPositionUnderAnOffsetParent) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->transform()->SetLocalPosition({100, 0, 0});
  object->transform()->SetParent(parent->transform(), false);
  auto state = Start(std::make_shared<VoMoveTo>(1.0f, 1, 2, 0, true));
  StepUntilDone(*state, 0.25f);
  ExpectNear(object->transform()->position(), {1, 2, 0});
  // World x = 1 under a parent at x = 100 is local 1 - 100 = -99.
  ExpectNear(LocalPosition(), {-99, 2, 0});
}
