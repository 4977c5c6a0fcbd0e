/*
 * Checks when a control starts a timeline director and which director it chooses. The control's
 * fields are set right after it is added and before the engine runs, so they are in place when the
 * control starts. The tests then step frames and read the directors' states.
 */
#include "corelib/widgets/PlayableDirectorControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"

namespace {

using State = engine::PlayableDirector::State;

class PlayableDirectorControlTest : public enginetest::EngineTest {
 protected:
  // A director of a ten-second timeline on an object of its own.
  static engine::PlayableDirector* Director(const char* name) {
    auto* director = engine::GameObject::Create(name)->AddComponent<engine::PlayableDirector>();
    auto timeline = std::make_shared<engine::TimelineAsset>();
    // The timeline has no content of its own, so a fixed length keeps it playing for far longer
    // than the few frames tested.
    timeline->SetFixedDuration(10);
    director->SetPlayableAsset(timeline);
    return director;
  }
};

}  // namespace

TEST_F(PlayableDirectorControlTest, TheOwnDirectorPlaysAtStartOrAfterTheDelay) {
  struct Case {
    float delay;
    int framesStopped;
  };
  for (Case c : {Case{0, 0}, {-1, 0}, {0.5f, 30}}) {
    SCOPED_TRACE(c.delay);
    engine::PlayableDirector* director = Director("show");
    auto* control = director->gameObject()->AddComponent<qb::PlayableDirectorControl>();
    control->mDelayTime_ = c.delay;
    // Without a delay this is 1 + 0 - 0 = 1 frame, after which the director already plays. With
    // 0.5 s it is 1 + 30 - 2 = 29 frames, just short of the delay, and the four frames below carry
    // it past.
    engine_->Run(1 + c.framesStopped - (c.framesStopped ? 2 : 0));
    EXPECT_EQ(director->state(), c.framesStopped ? State::Stopped : State::Playing);
    engine_->Run(4);
    EXPECT_EQ(director->state(), State::Playing);
  }
}

TEST_F(PlayableDirectorControlTest, ACustomDirectorPlaysInsteadOfTheOwnAndWithoutOneNothingHappens) {
  engine::PlayableDirector* own = Director("own");
  engine::PlayableDirector* custom = Director("custom");
  auto* control = own->gameObject()->AddComponent<qb::PlayableDirectorControl>();
  control->mUseCustomPD_ = true;
  control->mPD_ = custom;
  // This object has no director at all and no custom one assigned, so the run shows that the
  // control copes with finding nothing.
  auto* bare = engine::GameObject::Create("bare")->AddComponent<qb::PlayableDirectorControl>();
  engine_->Run(2);
  EXPECT_EQ(custom->state(), State::Playing);
  EXPECT_EQ(own->state(), State::Stopped);
  EXPECT_FALSE(bare->mPD_);
}
