// One tracked finger on an object's collider, from synthetic touches of a 720 x 1280 screen.
#include "play/input/TouchSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/UIFixture.h"
#include "scene/NodeFixture.h"

namespace qb::testing {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

// The pixel of a world point under the design camera (100 pixels a unit, origin at the centre).
Vec2 Pixel(float x, float y) { return {360 + 100 * x, 640 + 100 * y}; }

// Builds one touch from a world point, converted to the screen pixels that real touches carry. The
// default dt is one frame at 60 per second; tests of the long press pass a larger one, because the
// time at rest is added up from it.
Touch At(int finger, TouchPhase phase, Vec2 world, float dt = 1.0f / 60) {
  Touch touch;
  touch.fingerId = finger;
  touch.phase = phase;
  touch.position = Pixel(world.x, world.y);
  touch.deltaTime = dt;
  return touch;
}

class TouchSimulatorTest : public scenetest::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    // Touches come in pixels and colliders live in world space, so a camera is needed to relate
    // the two.
    engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // A 4 x 4 collider centred at world (1, 0): local positions are 1 left of world ones.
    engine::GameObject* object = engine::GameObject::Create("GameLayer");
    object->transform()->SetPosition({1, 0, 0});
    // The collider spans x from -1 to 3 and y from -2 to 2 in world units.
    object->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    touch_ = object->AddComponent<TouchSimulator>();
    // The handlers go in the order began, moved, ended, long press. Only began returns a value:
    // whether the touch is accepted.
    touch_->RegisterEventHandler(
        [this](Vec2 p) {
          Log("began", p);
          return acceptBegan_;
        },
        [this](Vec2 p) { Log("moved", p); }, [this](Vec2 p) { Log("ended", p); }, [this](Vec2 p) { Log("long", p); });
  }
  // Logs local positions in whole tenths, so events compare as exact strings: world (2.5, 0) is
  // local (1.5, 0) and reads "15,0".
  void Log(const char* what, Vec2 p) { events_.push_back(std::string(what) + " " + std::to_string(std::lround(p.x * 10)) + "," + std::to_string(std::lround(p.y * 10))); }
  // One call stands for one frame, and the list holds every finger down in it.
  void Step(std::vector<Touch> touches) { touch_->DoTouchLogic(touches); }

  TouchSimulator* touch_ = nullptr;
  std::vector<std::string> events_;
  bool acceptBegan_ = true;
};

TEST_F(TouchSimulatorTest, ARestOfSixTenthsRaisesOneLongPressAndAMoveStartsTheCountAgain) {
  Step({At(0, TouchPhase::Began, {1, 1})});
  Step({At(0, TouchPhase::Stationary, {1, 1}, 0.3f)});
  EXPECT_EQ(events_, (std::vector<std::string>{"began 0,10"})) << "0.3 s is not yet a long press";
  Step({At(0, TouchPhase::Stationary, {1, 1}, 0.3f)});
  // The second rest reached 0.6 s and raised the press; this third one must not raise another.
  Step({At(0, TouchPhase::Stationary, {1, 1}, 0.3f)});
  // The move sets the count back to zero, so the next press again takes two rests of 0.3 s.
  Step({At(0, TouchPhase::Moved, {2, 1})});
  Step({At(0, TouchPhase::Stationary, {2, 1}, 0.3f)});
  Step({At(0, TouchPhase::Stationary, {2, 1}, 0.3f)});
  Step({At(0, TouchPhase::Ended, {2, 1})});
  EXPECT_EQ(events_, (std::vector<std::string>{"began 0,10", "long 0,10", "moved 10,10", "long 10,10", "ended 10,10"}));
  EXPECT_FALSE(touch_->Tracking());
}

TEST_F(TouchSimulatorTest, SlidingOffEndsWithTheLastPositionInsideAndSlidingBackDoesNotResume) {
  Step({At(0, TouchPhase::Began, {0, 0})});
  Step({At(0, TouchPhase::Moved, {2.5f, 0})});
  // The finger is dropped here, and the ended event carries local 1.5 from the step before, not
  // the point outside. The two steps that follow raise nothing, not even for the real lift.
  Step({At(0, TouchPhase::Moved, {3.5f, 0})});  // off the collider, which ends at x = 3
  Step({At(0, TouchPhase::Moved, {2.5f, 0})});
  Step({At(0, TouchPhase::Ended, {2.5f, 0})});
  EXPECT_EQ(events_, (std::vector<std::string>{"began -10,0", "moved 15,0", "ended 15,0"}));
}

TEST_F(TouchSimulatorTest, ASecondFingerOnTheColliderEndsTheFirstAndIsFollowed) {
  Step({At(0, TouchPhase::Began, {0, 0})});
  Step({At(0, TouchPhase::Stationary, {0, 0}), At(1, TouchPhase::Began, {5, 0})});  // off the collider: ignored
  // World (2, 1) is on the collider, so finger 0 ends at its last place, local (-1, 0), before
  // finger 2 begins at (1, 1).
  Step({At(0, TouchPhase::Stationary, {0, 0}), At(2, TouchPhase::Began, {2, 1})});
  // Finger 0 is no longer followed although it is still down; only the move of finger 2 is raised.
  Step({At(0, TouchPhase::Moved, {0.5f, 0}), At(2, TouchPhase::Moved, {2, 0})});
  EXPECT_EQ(events_, (std::vector<std::string>{"began -10,0", "ended -10,0", "began 10,10", "moved 10,0"}));
}

TEST_F(TouchSimulatorTest, ARefusedBeganKeepsTheFingerButSkipsTheRestOfItsFrame) {
  acceptBegan_ = false;
  Step({At(0, TouchPhase::Began, {0, 0})});
  // Refusing began does not release the finger, so later frames still deliver its moves.
  EXPECT_TRUE(touch_->Tracking());
  acceptBegan_ = true;
  Step({At(0, TouchPhase::Moved, {1, 0})});
  // Cancelling raises ended at the last known position, here local (0, 0), and stops the tracking.
  touch_->CancelTouch();
  EXPECT_EQ(events_, (std::vector<std::string>{"began -10,0", "moved 0,0", "ended 0,0"}));
  EXPECT_FALSE(touch_->Tracking());
}

TEST_F(TouchSimulatorTest, TheLayerMaskPicksTheObjectThroughTheBallsAboveIt) {
  engine::GameObject* ball = engine::GameObject::Create("ball");
  // The smaller z puts the ball in front of the layer's collider at the same point.
  ball->transform()->SetPosition({1, 0, -1});
  ball->SetLayer(engine::Layers::kBubble);
  ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  EXPECT_FALSE(touch_->ColliderTouched(Pixel(1, 0))) << "the ball is nearer";
  touch_->SetEnableLayerMask(true);
  // Every layer except that of the balls: the mask sets all bits and clears theirs.
  touch_->SetLayerMask(~(1u << engine::Layers::kBubble));
  EXPECT_TRUE(touch_->ColliderTouched(Pixel(1, 0)));
  // The mask does not widen the collider, whose right edge is at x = 3.
  EXPECT_FALSE(touch_->ColliderTouched(Pixel(4, 0)));
}

// The frame's own touches through the engine, with a UI panel over part of the collider.
class TouchSimulatorUiTest : public enginetest::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("GameLayer");
    object->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    touch_ = object->AddComponent<TouchSimulator>();
    // Began counts and accepts each touch; the other three handlers may be left null.
    touch_->RegisterEventHandler([this](Vec2) { return ++began_ > 0; }, nullptr, nullptr, nullptr);
    // A panel of 100 pixels is one unit wide, so it covers x from -0.5 to 0.5 of a collider that
    // reaches from -2 to 2.
    Panel("hud", {Pixel(0, 0).x - 50, Pixel(0, 0).y - 50, 100, 100});
  }
  TouchSimulator* touch_ = nullptr;
  int began_ = 0;
};

TEST_F(TouchSimulatorUiTest, WhileMaskedATouchOverTheHudRaisesNothing) {
  Press(Pixel(0, 0));
  Lift(Pixel(0, 0));
  EXPECT_EQ(began_, 0);
  Press(Pixel(1.5f, 0));
  Lift(Pixel(1.5f, 0));
  EXPECT_EQ(began_, 1) << "beside the panel the collider is touched";
  // With the mask off, the same press over the panel reaches the collider and is counted.
  touch_->SetMaskUIPointer(false);
  Press(Pixel(0, 0));
  Lift(Pixel(0, 0));
  EXPECT_EQ(began_, 2);
}

}  // namespace
}  // namespace qb::testing
