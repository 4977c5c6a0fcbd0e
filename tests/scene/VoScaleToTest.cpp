/*
 * Checks scaling to a fixed end, scaling by a factor of the start scale, and scaling the start
 * size of particle systems below the object. Only scaling by a factor can be reversed; the other
 * two throw. The transform scales change the object itself, while the particle scale changes a
 * value on the components it finds.
 */
#include "scene/actions/transform/VoScaleTo.h"

#include "ActionFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "scene/actions/transform/VoScaleBy.h"
#include "scene/actions/transform/VoScaleParticleTo.h"

using engine::Vec3;
using qb::VoScaleBy;
using qb::VoScaleTo;
using scenetest::ExpectNear;
using VoScaleToTest = scenetest::ActionTest;

TEST_F(VoScaleToTest, ScaleToZeroIsHalfTheStartAtHalfTime) {
  object->transform()->SetLocalScale({2, 4, 1});
  // The single value is the end scale for all three axes, so each axis falls from its own start:
  // (2, 4, 1) is (1, 2, 0.5) at half time.
  auto state = Start(std::make_shared<VoScaleTo>(1.0f, 0.0f));
  state->Update(0.5f);
  ExpectNear(object->transform()->localScale(), {1, 2, 0.5f});
  state->Update(1);
  ExpectNear(object->transform()->localScale(), {0, 0, 0});
}

TEST_F(VoScaleToTest, ScaleByMultipliesTheStartScale) {
  object->transform()->SetLocalScale({1, 0.5f, 1});
  auto state = Start(std::make_shared<VoScaleBy>(1.0f, 2.0f));
  StepUntilDone(*state, 0.25f);
  // Each axis is multiplied by 2, so the uneven start (1, 0.5, 1) keeps its proportions.
  ExpectNear(object->transform()->localScale(), {2, 1, 2});
}

TEST_F(VoScaleToTest, OnlyScaleByReverses) {
  auto reversed = std::dynamic_pointer_cast<VoScaleBy>(std::make_shared<VoScaleBy>(1.0f, 2.0f, 4.0f, 0.5f)->Reverse());
  ASSERT_TRUE(reversed);
  // Reverse takes the reciprocal of each factor: 1 / 2, 1 / 4 and 1 / 0.5 = 2.
  EXPECT_EQ(reversed->EndScaleX(), 0.5f);
  EXPECT_EQ(reversed->EndScaleY(), 0.25f);
  EXPECT_EQ(reversed->EndScaleZ(), 2.0f);
  EXPECT_THROW(std::make_shared<VoScaleTo>(1.0f, 2.0f)->Reverse(), std::logic_error);
}

TEST_F(VoScaleToTest, ParticleScaleDoublesTheFoundStartSizeOverItsDuration) {
  // given a particle system of start size 0.3 below the object
  auto* particles = engine::GameObject::Create("fx", object->transform())->AddComponent<engine::ParticleSystem>();
  // Set before the run starts, as this is the size that the factors 1 and 2 are applied to.
  particles->SetStartSize(0.3f);
  auto state = Start(std::make_shared<qb::VoScaleParticleTo>(0.5f, 1.0f, 2.0f));
  // when it runs for half a second
  int steps = StepUntilDone(*state, 0.125f);
  // then it lasted its duration and ended on twice the size
  EXPECT_EQ(steps, 5);
  // 0.3 × 2 = 0.6. The five steps are the first, which counts as 0, and four of 0.125 s.
  EXPECT_FLOAT_EQ(particles->startSize(), 0.6f);
  EXPECT_THROW(std::make_shared<qb::VoScaleParticleTo>(1.0f, 1, 2)->Reverse(), std::logic_error);
}

TEST_F(VoScaleToTest, ParticleScaleWithoutParticleSystemsSetsNothing) {
  auto* plain = engine::GameObject::Create("plain", object->transform());
  auto state = Start(std::make_shared<qb::VoScaleParticleTo>(0.5f, 1.0f, 2.0f));
  // The run must still reach its end with nothing to scale.
  StepUntilDone(*state, 0.125f);
  // Nor may the action add a particle system of its own to the child.
  EXPECT_EQ(plain->GetComponent<engine::ParticleSystem>(), nullptr);
}
