/*
 * Checks actions that have no duration. They differ in when they act: a placement takes effect as
 * soon as its run is made, while removal waits for a step and then for the end of the engine's
 * frame. The removal test therefore looks at the object after each of these stages.
 */
#include "scene/actions/instant/VoPlace.h"

#include "ActionFixture.h"
#include "scene/actions/instant/VoDestroy.h"
#include "scene/actions/instant/VoRemoveSelf.h"

using engine::Vec3;
using qb::VoPlace;
using scenetest::ExpectNear;
using VoPlaceTest = scenetest::ActionTest;

TEST_F(VoPlaceTest, PlacesWhenTheRunIsMade) {
  // No Step or Update follows: starting the action is enough to place the object.
  Start(std::make_shared<VoPlace>(3, 4, 5));
  EXPECT_EQ(LocalPosition(), (Vec3{3.0f, 4.0f, 5.0f}));
}

TEST_F(VoPlaceTest, AWorldPlacementUnderAnOffsetParent) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  object->transform()->SetParent(parent->transform(), false);
  Start(std::make_shared<VoPlace>(Vec3{1, 1, 0}, true));
  ExpectNear(object->transform()->position(), {1, 1, 0});
  // The reverse of a placement is still an instant action.
  EXPECT_TRUE(std::dynamic_pointer_cast<qb::CustomActionInstant>(std::make_shared<VoPlace>(Vec3{})->Reverse()));
}

TEST_F(VoPlaceTest, RemoveSelfAndDestroyEndTheObjectAtTheEndOfTheFrame) {
  for (bool removeSelf : {true, false}) {
    SCOPED_TRACE(removeSelf);
    // Each pass destroys its target, so it needs a new one.
    engine::GameObject* target = engine::GameObject::Create("doomed");
    engine::GameObject* child = engine::GameObject::Create("child", target->transform());
    // The handles turn false once their objects are gone, so they can be tested after the frame
    // where the raw pointers must not be used.
    qb::SceneObject handle(target), childHandle(child);
    std::shared_ptr<qb::CustomAction> action;
    if (removeSelf) {
      action = std::make_shared<qb::VoRemoveSelf>(false);
    } else {
      // Even with 2.0f passed, the object is gone after the single engine step below.
      action = std::make_shared<qb::VoDestroy>(2.0f);
    }
    auto state = action->StartAction(target);
    EXPECT_TRUE(handle);  // nothing happens when the run is made
    state->Step(0);
    EXPECT_TRUE(handle);  // still there until the frame ends
    engine_->Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
  }
}
