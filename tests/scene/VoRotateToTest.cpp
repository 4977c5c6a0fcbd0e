#include "scene/actions/transform/VoRotateTo.h"

#include "ActionFixture.h"
#include "engine/core/Time.h"
#include "scene/actions/transform/VoRotateToTest.h"

using qb::VoRotateTo;
using VoRotateToTest = scenetest::ActionTest;

TEST_F(VoRotateToTest, EndsOnTheTargetRotation) {
  auto state = Start(std::make_shared<VoRotateTo>(1.0f, 0, 0, 90));
  state->Update(0.5f);
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 45, 1e-2f);
  state->Update(1);
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 90, 1e-3f);
  EXPECT_THROW(std::make_shared<VoRotateTo>(1.0f, 0, 0, 90)->Reverse(), std::logic_error);
}

TEST_F(VoRotateToTest, ByAnglesTurnsWithoutWrapOnItsOwnClock) {
  // given an object at 350 degrees turned to 10 over one second
  object->transform()->SetLocalEulerAngles({0, 0, 350});
  auto state = Start(std::make_shared<qb::VoRotateToTest>(1.0f, engine::Vec3{0, 0, 10}));
  // when updated in frames: the first update leaves the start in place
  engine_->Step();
  state->Update(0);
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 350, 1e-3f);
  for (int frame = 0; frame < 30; ++frame) {
    engine_->Step();
    state->Update(0);
  }
  // then half a second later it is half-way back through 180, not across 0
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 180, 0.1f);
  EXPECT_THROW(std::make_shared<qb::VoRotateToTest>(1.0f, engine::Vec3{})->Reverse(), std::logic_error);
}

TEST_F(VoRotateToTest, ByAnglesOfNoTimeIsAtItsEndAtOnce) {
  auto state = Start(std::make_shared<qb::VoRotateToTest>(0.0f, engine::Vec3{0, 0, 90}));
  state->Update(0);
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 90, 1e-3f);
}
