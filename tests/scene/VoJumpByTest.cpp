/*
 * Checks a relative jump, its variant with a fixed end, and its reverse. A jump adds a row of
 * equal parabolic hops to a straight move, so its position depends on progress, height and hop
 * count together. Update takes a progress directly, while Step takes seconds and spends its first
 * call on progress 0.
 */
#include "scene/actions/move/VoJumpBy.h"

#include "ActionFixture.h"
#include "scene/actions/move/VoJumpTo.h"
#include "scene/actions/move/VoMoveBy.h"

using engine::Vec3;
using qb::VoJumpBy;
using qb::VoJumpTo;
using scenetest::ExpectNear;
using VoJumpByTest = scenetest::ActionTest;

TEST_F(VoJumpByTest, HopsAreParabolasAboveTheStraightLine) {
  struct Case {
    uint32_t jumps;
    float t, expectedY;
  };
  // height 2 over a displacement of (12, 0): y = 2 × 4 f (1 - f) with f the part of the hop
  const Case cases[] = {{3, 1 / 6.0f, 2}, {3, 1 / 3.0f, 0}, {1, 0.5f, 2}, {1, 0.25f, 1.5f}, {0, 0.5f, 0}, {3, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.t);
    // The cases share one object and a jump starts from where the object is, so each case goes
    // back to the origin first.
    object->transform()->SetLocalPosition({});
    auto state = Start(std::make_shared<VoJumpBy>(1.0f, Vec3{12, 0, 0}, 2.0f, c.jumps));
    state->Update(c.t);
    // Three jumps at 1/6 are half-way through the first hop, so x = 2 and y = 2 × 4 × 0.5 × 0.5 =
    // 2. With no jumps the object stays on the line.
    ExpectNear(LocalPosition(), {12 * c.t, c.expectedY, 0});
  }
}

TEST_F(VoJumpByTest, JumpToLandsOnItsEndAndJumpByStacksWithAMove) {
  object->transform()->SetLocalPosition({1, 1, 0});
  auto jump = Start(std::make_shared<VoJumpTo>(1.0f, Vec3{5, 1, 0}, 3.0f, 2));
  auto move = Start(std::make_shared<qb::VoMoveBy>(1.0f, 0, 10));
  // Five steps, as the first counts as 0 and four of 0.25 s make up the second.
  for (int i = 0; i < 5; ++i) {
    jump->Step(0.25f);
    move->Step(0.25f);
  }
  // the jump's own end plus the move's shift
  ExpectNear(LocalPosition(), {5, 11, 0});
}

TEST_F(VoJumpByTest, ReverseHopsBackWithTheSameHeightAndCount) {
  // Reverse negates the displacement alone, since the hops rise the same way in both directions.
  auto reversed = std::dynamic_pointer_cast<VoJumpBy>(std::make_shared<VoJumpBy>(1.0f, Vec3{1, 2, 3}, 4, 5)->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->Position(), (Vec3{-1, -2, -3}));
  EXPECT_EQ(reversed->Height(), 4);
  EXPECT_EQ(reversed->Jumps(), 5u);
}
