/*
 * Timeline clips steer a clip player by setting its override data: the director evaluates the
 * tracks at a given time, and the next engine step shows the result. Evaluating alone changes only
 * the override, so the tests can check it before any step. Where no clip has full weight, the
 * override is withdrawn and the player goes on with its own action.
 */
#include <gtest/gtest.h>

#include "ClipAnimationFixture.h"
#include "corelib/clipanim/ClipAnimationFlipTrack.h"
#include "corelib/clipanim/ClipAnimationPlayActionTrack.h"
#include "engine/timeline/PlayableDirector.h"

using cliptest::ClipBinary;
using qb::ClipAnimation;

namespace {

class ClipAnimationTracksTest : public cliptest::ClipAnimationTest {
 protected:
  void SetUp() override {
    ClipBinary b = cliptest::ThreeFrames();
    // The long durations make a tick easy to tell from a sequence index: tick 15 lies in frame 1,
    // while index 15 does not exist.
    b.actions.push_back({{10, 0}, {10, 1}, {10, 2}});  // action 2: ten ticks a frame
    player = Player(cliptest::MakeAsset(b));
    director = engine::GameObject::Create("director")->AddComponent<engine::PlayableDirector>();
    timeline = std::make_shared<engine::TimelineAsset>();
    // The frame rate turns clip time into ticks, so half a second is 15 ticks.
    timeline->SetFrameRate(30);
    timeline->SetFixedDuration(10);
    actions = timeline->CreateTrack<qb::ClipAnimationPlayActionTrack>("actions");
    director->SetGenericBinding(actions, player);
  }

  engine::TimelineClip& ActionClip(double start, double end, int action, ClipAnimation::PlayType type, int sequence = 0) {
    auto asset = std::make_shared<qb::ClipAnimationPlayActionTimelineClip>();
    asset->template_.ActionID_ = action;
    asset->template_.PlayType_ = type;
    asset->template_.SequenceID_ = sequence;
    engine::TimelineClip clip;
    clip.start = start;
    clip.duration = end - start;
    clip.asset = asset;
    return actions->AddClip(clip);
  }

  void EvaluateAt(double time) {
    // The time is set first, as Evaluate works on the director's current time.
    director->SetTime(time);
    director->Evaluate();
  }

  qb::ClipAnimation* player = nullptr;
  engine::PlayableDirector* director = nullptr;
  std::shared_ptr<engine::TimelineAsset> timeline;
  qb::ClipAnimationPlayActionTrack* actions = nullptr;
};

}  // namespace

TEST_F(ClipAnimationTracksTest, LoopingClipAsksForTheTickSinceItsStart) {
  ActionClip(2, 10, 2, ClipAnimation::eCircle);
  director->SetPlayableAsset(timeline);
  EvaluateAt(2.5);
  EXPECT_EQ(player->OverrideActionID(), 2);
  // The time inside the clip is 2.5 - 2 = 0.5 seconds, or 15 ticks at 30 a second. For a looping
  // clip the override's sequence field carries this tick; for a held clip it carries the sequence
  // index.
  EXPECT_EQ(player->OverrideSequenceID(), 15);
  EXPECT_EQ(player->OverridePlayType(), ClipAnimation::eCircle);
  engine_->Step();
  EXPECT_EQ(player->GetShownFrameID(), 1);  // tick 15 of ten-tick frames
}

TEST_F(ClipAnimationTracksTest, HeldClipShowsItsSequenceAndTheLaterFullClipWins) {
  ActionClip(0, 4, 1, ClipAnimation::eCircle);
  ActionClip(1, 3, 2, ClipAnimation::eHold, 2);
  director->SetPlayableAsset(timeline);
  // Both clips cover this time at full weight. At 3.5 the second has ended, so the first takes
  // over again.
  EvaluateAt(2);
  EXPECT_EQ(player->OverrideActionID(), 2);
  EXPECT_EQ(player->OverrideSequenceID(), 2);
  EvaluateAt(3.5);
  EXPECT_EQ(player->OverrideActionID(), 1);
}

TEST_F(ClipAnimationTracksTest, DuringABlendAndOutsideTheClipsThePlayerRunsItsOwnAction) {
  ActionClip(0, 3, 1, ClipAnimation::eCircle);
  ActionClip(2, 5, 2, ClipAnimation::eCircle);
  // The blends match the overlap from 2 to 3 and are set before the timeline is handed to the
  // director.
  actions->clips()[0].blendOutDuration = 1;
  actions->clips()[1].blendInDuration = 1;
  director->SetPlayableAsset(timeline);
  EvaluateAt(1);
  EXPECT_EQ(player->OverrideActionID(), 1);
  // Halfway through the overlap neither clip has full weight, so no override is set and both
  // fields read -1.
  EvaluateAt(2.5);
  EXPECT_EQ(player->OverrideActionID(), -1);
  EXPECT_EQ(player->OverrideSequenceID(), -1);
  // A tick may change the sequence or only the time spent in it, so both are compared.
  auto state = [&] { return std::pair(player->GetCurrentSequenceID(), player->GetCurrentSequenceDuration()); };
  auto before = state();
  engine_->Step();
  EXPECT_NE(state(), before);  // its own ticks run on
  EvaluateAt(7);
  EXPECT_EQ(player->OverrideActionID(), -1);
}

TEST_F(ClipAnimationTracksTest, FlipClipMirrorsUntilTheGraphStops) {
  auto* flips = timeline->CreateTrack<qb::ClipAnimationFlipTrack>("flips");
  director->SetGenericBinding(flips, player);
  auto flip = std::make_shared<qb::ClipAnimationFlipTimelineClip>();
  // The clip asks for the opposite of the player's own flip, so the two settings cannot be
  // confused.
  flip->FlipY_ = false;
  engine::TimelineClip clip;
  clip.duration = 10;
  clip.asset = flip;
  flips->AddClip(clip);
  player->SetFlipY(true);
  director->Play(timeline);
  EXPECT_TRUE(player->UsesOverrideFlip());  // the first frame too
  EXPECT_FALSE(player->GetOverrideFlipY());
  // Stopping withdraws the override only; the player's own flip was never overwritten and applies
  // again.
  director->Stop();
  EXPECT_FALSE(player->UsesOverrideFlip());
  EXPECT_TRUE(player->IsFlipY());
}
