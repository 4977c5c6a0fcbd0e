#include "scene/actions/composite/VoTargetedAction.h"

#include "ActionFixture.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/VoMoveBy.h"

using qb::VoTargetedAction;
using VoTargetedActionTest = scenetest::ActionTest;

TEST_F(VoTargetedActionTest, AMemberOfASequenceAnimatesTheForcedObject) {
  // given a sequence on A whose second member moves B
  engine::GameObject* b = engine::GameObject::Create("b");
  auto sequence = std::make_shared<qb::VoSequence>(
      std::make_shared<qb::VoMoveBy>(1.0f, 1, 0),
      std::make_shared<VoTargetedAction>(b, std::make_shared<qb::VoMoveBy>(1.0f, 0, 5)));
  auto state = Start(sequence);
  StepUntilDone(*state, 0.25f);
  // then A made only its own move and B the targeted one
  scenetest::ExpectNear(LocalPosition(), {1, 0, 0});
  scenetest::ExpectNear(b->transform()->localPosition(), {0, 5, 0});
}

TEST_F(VoTargetedActionTest, ReverseKeepsTheForcedObject) {
  engine::GameObject* b = engine::GameObject::Create("b");
  auto targeted = std::make_shared<VoTargetedAction>(b, std::make_shared<qb::VoMoveBy>(1.0f, 0, 5));
  auto reversed = std::dynamic_pointer_cast<VoTargetedAction>(targeted->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->ForcedTarget(), b);
}
