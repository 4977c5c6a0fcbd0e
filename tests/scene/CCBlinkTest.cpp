/*
 * Drives CCBlink through the display fixture, either by setting the state's progress directly or
 * by stepping it in time, and reads the result from the sprite's enabled flag.
 */
#include "scene/actions/display/CCBlink.h"

#include "DisplayFixture.h"

using namespace qb;
using CCBlinkTest = scenetest::DisplayTest;

TEST_F(CCBlinkTest, EachSliceIsHiddenInItsFirstHalf) {
  // two blinks over one second
  engine::SpriteRenderer* sprite = Sprite(object);
  auto state = Start(std::make_shared<CCBlink>(1.0f, 2));
  struct Sample {
    float t;
    bool visible;
  };
  // Two blinks split the run into slices of 0.5: 0.55 is 0.05 into the second slice and hidden,
  // 0.8 is 0.3 into it and shown.
  for (Sample s :
       {Sample{0, false}, {0.1f, false}, {0.3f, true}, {0.45f, true}, {0.55f, false}, {0.7f, false}, {0.8f, true}}) {
    state->Update(s.t);
    EXPECT_EQ(sprite->enabled(), s.visible) << s.t;
  }
}

TEST_F(CCBlinkTest, TheVisibilityOfTheStartComesBackAtTheEnd) {
  for (bool startVisible : {true, false}) {
    SCOPED_TRACE(startVisible);
    engine::GameObject* target = engine::GameObject::Create("blinker");
    engine::SpriteRenderer* sprite = Sprite(target);
    sprite->SetEnabled(startVisible);
    auto state = std::make_shared<CCBlink>(1.0f, 3)->StartAction(target);
    StepUntilDone(*state, 0.1f);
    state->Stop();
    EXPECT_EQ(sprite->enabled(), startVisible);
    EXPECT_FALSE(state->Target());
  }
}

TEST_F(CCBlinkTest, NoBlinksKeepsItHiddenUntilTheEnd) {
  engine::SpriteRenderer* sprite = Sprite(object);
  auto state = Start(std::make_shared<CCBlink>(1.0f, 0));
  // Four steps of 0.25 add up to the whole duration, yet the sprite must still be hidden after the
  // fourth.
  for (int i = 0; i < 4; ++i) {
    state->Step(0.25f);
    EXPECT_FALSE(sprite->enabled());
  }
  state->Step(0.25f);
  state->Stop();
  EXPECT_TRUE(sprite->enabled());
}
