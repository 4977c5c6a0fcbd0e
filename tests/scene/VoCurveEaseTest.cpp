/*
 * Checks the eases that bend the progress of an inner action by a fixed curve. Most tests wrap a
 * probe, which logs the progress it receives, or a real move, whose position shows the effect.
 */
#include "scene/actions/ease/VoCurveEase.h"

#include "ActionFixture.h"
#include "scene/actions/move/VoMoveBy.h"

using namespace qb;
using scenetest::EasedBy;
using scenetest::EaseOfProbe;
using scenetest::ProbeLog;
using VoCurveEaseTest = scenetest::ActionTest;

TEST_F(VoCurveEaseTest, InnerActionReceivesTheCurveOfItsFamily) {
  ProbeLog quad, sine, bounce;
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseQuadIn>(quad), quad, object, {0.5f}), (std::vector<float>{0.25f}));
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseSineInOut>(sine), sine, object, {0.5f}),
            (std::vector<float>{VoEaseMath::SineInOut(0.5f)}));
  // The value falls in the third stage of the bounce: 7.5625 × (0.5 - 1.5 / 2.75)² + 0.75 =
  // 0.015625 + 0.75.
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseBounceOut>(bounce), bounce, object, {0.5f}), (std::vector<float>{0.765625f}));
}

TEST_F(VoCurveEaseTest, ReverseSwapsInAndOutAndKeepsInOut) {
  ProbeLog log;
  auto move = std::make_shared<VoMoveBy>(1.0f, 10, 0);
  EXPECT_TRUE(std::dynamic_pointer_cast<VoEaseBackOut>(std::make_shared<VoEaseBackIn>(move)->Reverse()));
  EXPECT_TRUE(std::dynamic_pointer_cast<VoEaseCircIn>(std::make_shared<VoEaseCircOut>(move)->Reverse()));
  EXPECT_TRUE(std::dynamic_pointer_cast<VoEaseQuintInOut>(std::make_shared<VoEaseQuintInOut>(move)->Reverse()));
  // Reversing works on both layers: the ease changes its direction and the action inside is
  // reversed too, so the move by 10 becomes a move by -10.
  auto reversed = std::dynamic_pointer_cast<CustomActionEase>(std::make_shared<VoEaseSineIn>(move)->Reverse());
  auto inner = std::dynamic_pointer_cast<VoMoveBy>(reversed->InnerAction());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->PositionDelta(), (engine::Vec3{-10, 0, 0}));
}

TEST_F(VoCurveEaseTest, BackEaseCarriesAMoveBeyondItsEndAndBack) {
  auto state = Start(std::make_shared<VoEaseBackOut>(std::make_shared<VoMoveBy>(1.0f, 10, 0)));
  state->Update(0.5f);
  // The curve is about 1.088 at half time, which puts the move near x 10.88. Progress handed to an
  // inner action can therefore leave the range 0 to 1.
  EXPECT_GT(LocalPosition().x, 10);
  state->Update(1);
  scenetest::ExpectNear(LocalPosition(), {10, 0, 0});
}
