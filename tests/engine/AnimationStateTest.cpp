#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"
#include "engine/anim/Skeleton.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::TrackEntry;
using enginetest::kFrame;
using enginetest::NoticeLog;
using enginetest::TestSkeleton;
using Lines = std::vector<std::string>;

class AnimationStateTest : public ::testing::Test {
 protected:
  // Runs frames of 1/60 s, numbering them from 1 on.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++log.frame;
      state.Update(kFrame);
    }
  }
  std::shared_ptr<const engine::SkeletonData> data = TestSkeleton();
  AnimationState state{data};
  NoticeLog log{state};
};

TEST_F(AnimationStateTest, EventsAndCompletionFireInTheFrameThatReachesTheirTime) {
  // Given "die" (0.5 s, "hit" at 0.25, "last" at 0.5) set before the first frame
  auto entry = state.SetAnimation(0, "die", false);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->animationName(), "die");
  EXPECT_EQ(entry->duration(), 0.5f);
  // When 60 frames run
  Frames(60);
  // Then "hit" fires in frame 15, "last" and the one completion in frame 30, and the entry stays
  EXPECT_EQ(log.lines, (Lines{"0:die.start", "15:die.event.hit", "30:die.event.last", "30:die.complete"}));
  EXPECT_EQ(state.GetCurrent(0), entry);
  EXPECT_TRUE(entry->isComplete());
}

TEST_F(AnimationStateTest, ALoopingEntryCompletesAtEveryLoopAndRepeatsItsEvents) {
  // Given the 0.1 s "tick" loop with its event at 0
  state.SetAnimation(0, "tick", true);
  // When 13 frames run
  Frames(13);
  // Then the event fires in the first frame and after each loop's completion (frames 6 and 12)
  EXPECT_EQ(log.lines, (Lines{"0:tick.start", "1:tick.event.tick", "6:tick.complete", "6:tick.event.tick",
                              "12:tick.complete", "12:tick.event.tick"}));
}

TEST_F(AnimationStateTest, AQueuedEntryTakesOverAtTheEndOfThePreviousOne) {
  // Given "die" with "tick" queued behind it without delay
  state.SetAnimation(0, "die", false);
  auto queued = state.AddAnimation(0, "tick", true, 0);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "die");
  // When 36 frames run
  Frames(36);
  // Then in frame 30 "die" completes and ends, and "tick" starts and fires its first event;
  // "tick" completes its first loop six frames later
  EXPECT_EQ(log.lines, (Lines{"0:die.start", "15:die.event.hit", "30:die.event.last", "30:die.complete", "30:die.end",
                              "30:tick.start", "30:tick.event.tick", "36:tick.complete", "36:tick.event.tick"}));
  EXPECT_EQ(state.GetCurrent(0), queued);
}

TEST_F(AnimationStateTest, QueueDelaysCountFromThePreviousEndOrFromNowOnAnEmptyTrack) {
  // Given "die" with "blink" queued 0.1 s after it, and "tick" queued on empty track 1 after 0.25 s
  state.SetAnimation(0, "die", false);
  state.AddAnimation(0, "blink", false, 0.1f);
  auto later = state.AddAnimation(1, "tick", false, 0.25f);
  // Then the empty track starts its entry at once, holding it during the delay
  EXPECT_EQ(state.GetCurrent(1), later);
  EXPECT_LT(later->trackTime(), 0);
  // When 36 frames run
  Frames(36);
  // Then track 1's event at 0 fires when its delay is over (frame 15), and "blink" starts at 0.6 s
  EXPECT_EQ(log.lines, (Lines{"0:die.start", "0:tick.start", "15:die.event.hit", "15:tick.event.tick",
                              "21:tick.complete", "30:die.event.last", "30:die.complete", "36:die.end",
                              "36:blink.start", "36:blink.complete"}));
}

TEST_F(AnimationStateTest, ALoopingEntryHandsOverAtTheEndOfTheLoopItIsIn) {
  // Given "tick" looping for 8 frames (into its second loop), then "blink" queued
  state.SetAnimation(0, "tick", true);
  Frames(8);
  log.lines.clear();
  state.AddAnimation(0, "blink", false, 0);
  // When the loop runs on
  Frames(5);
  // Then "blink" takes over where the second loop ends (0.2 s, frame 12)
  EXPECT_EQ(log.lines, (Lines{"12:tick.complete", "12:tick.end", "12:blink.start", "12:blink.complete"}));
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesAndAJumpPassesEachMomentOnce) {
  state.SetAnimation(0, "tick", true);
  // When the state is frozen, frames pass nothing
  state.SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(log.lines, (Lines{"0:tick.start"}));
  EXPECT_EQ(state.GetCurrent(0)->trackTime(), 0);
  // When it moves again by one jump of ten seconds
  state.SetTimeScale(1);
  state.Update(10);
  // Then the loop completes once and its event fires once: 10 s is a whole number of loops, so
  // the last loop's end comes before the next loop's start
  EXPECT_EQ(log.lines, (Lines{"0:tick.start", "20:tick.complete", "20:tick.event.tick"}));
  // And a doubled time scale halves the frames to the next loop end
  state.SetTimeScale(2);
  log.lines.clear();
  Frames(3);
  EXPECT_EQ(log.lines, (Lines{"23:tick.complete", "23:tick.event.tick"}));
}

TEST_F(AnimationStateTest, EntryListenersHearOnlyTheirEntryAndBeforeTheStateListeners) {
  auto first = state.SetAnimation(0, "die", false);
  Lines heard;
  auto token = first->onComplete().Add([&](TrackEntry& e) { heard.push_back("entry:" + e.animationName()); });
  first->onEvent().Add([&](TrackEntry&, const engine::SkeletonEvent& ev) { heard.push_back("entry:" + ev.name() + "@" + ev.audioPath()); });
  state.onComplete().Add([&](TrackEntry& e) { heard.push_back("state:" + e.animationName()); });
  auto other = state.SetAnimation(1, "blink", false);
  // When both complete
  Frames(30);
  // Then the die entry's listeners hear its notices first, the blink entry's completion only the state
  EXPECT_EQ(heard, (Lines{"state:blink", "entry:hit@sounds/hit.wav", "entry:last@", "entry:die", "state:die"}));
  // And an unsubscribed listener is not called again
  EXPECT_TRUE(first->onComplete().Remove(token));
  first->SetTrackTime(0);
  heard.clear();
  Frames(30);
  EXPECT_EQ(heard, (Lines{"entry:hit@sounds/hit.wav", "entry:last@", "state:die"}));
}

TEST_F(AnimationStateTest, AListenerThatSetsTheNextAnimationIsHeardInTheSameUpdate) {
  // Given a completion listener that starts "tick" when "die" completes
  state.SetAnimation(0, "die", false)->onComplete().Add([&](TrackEntry&) { state.SetAnimation(0, "tick", true); });
  // When "die" completes
  Frames(30);
  // Then the replacement's start follows in the same frame, after the old entry's end
  EXPECT_EQ(Lines(log.lines.end() - 4, log.lines.end()),
            (Lines{"30:die.event.last", "30:die.complete", "30:die.end", "30:tick.start"}));
  // And the new entry fires its own first event in the next frame
  Frames(1);
  EXPECT_EQ(log.lines.back(), "31:tick.event.tick");
}

TEST_F(AnimationStateTest, ReplacingAnEntryEndsItWithoutCompletionAndDropsTheQueue) {
  auto first = state.SetAnimation(0, "die", false);
  auto queued = state.AddAnimation(0, "tick", true, 0);
  Frames(10);
  // When another animation replaces it
  state.SetAnimation(0, "blink", false);
  Frames(40);
  // Then "die" only ends, and the queued entry never starts
  EXPECT_EQ(log.lines, (Lines{"0:die.start", "10:die.end", "10:blink.start", "11:blink.complete"}));
  EXPECT_TRUE(first->hasEnded());
  EXPECT_FALSE(first->isComplete());
  EXPECT_FALSE(queued->hasEnded());
  // And clearing the track ends the current entry
  state.ClearTrack(0);
  EXPECT_EQ(log.lines.back(), "50:blink.end");
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, SettingTheTrackTimeSkipsTheMomentsBetween) {
  auto entry = state.SetAnimation(0, "die", false);
  // When the entry jumps to 0.3 s before its first frame
  entry->SetTrackTime(0.3);
  Frames(12);
  // Then "hit" (0.25) never fires, while the end at 0.5 still comes after 12 more frames
  EXPECT_EQ(log.lines, (Lines{"0:die.start", "12:die.event.last", "12:die.complete"}));
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksGiveNoEntry) {
  EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "fly", false, 0), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "die", false), nullptr);
  EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "die", false), nullptr);
  EXPECT_EQ(state.GetCurrent(7), nullptr);
  EXPECT_EQ(log.lines, Lines{});
}

TEST_F(AnimationStateTest, PosesStartFromTheSetUpPoseWithHigherTracksOver) {
  Skeleton skeleton(data);
  // Given "die" on track 0 at 0.25 s
  state.SetAnimation(0, "die", false)->SetTrackTime(0.25);
  state.Apply(skeleton);
  // Then the body moved half way over its set-up position, the arm is half faded and hidden
  const engine::Bone* body = skeleton.FindBone("body");
  EXPECT_NEAR(body->x, 0.5, 1e-5);
  EXPECT_NEAR(body->y, 0.5, 1e-5);
  EXPECT_NEAR(body->rotation, 90, 1e-4);
  EXPECT_NEAR(skeleton.FindSlot("arm")->color.a, 0.5, 1e-5);
  EXPECT_EQ(skeleton.FindSlot("arm")->attachment(), nullptr);
  // When "spin" plays on track 1 at 0.75 s
  state.SetAnimation(1, "spin", false)->SetTrackTime(0.75);
  state.Apply(skeleton);
  // Then it turns the arm over its set-up 90 degrees and scales it (stepped to 4 since 0.5 s),
  // while track 0 still moves the body
  const engine::Bone* arm = skeleton.FindBone("arm");
  EXPECT_NEAR(arm->rotation, 90 + 270, 1e-3);
  EXPECT_NEAR(arm->scaleX, 0.5 * 4, 1e-5);
  EXPECT_NEAR(body->rotation, 90, 1e-4);
  // And once both tracks are cleared the set-up pose is back
  state.ClearTracks();
  state.Apply(skeleton);
  EXPECT_EQ(arm->rotation, 90);
  EXPECT_EQ(body->x, 0);
  EXPECT_NE(skeleton.FindSlot("arm")->attachment(), nullptr);
}

}  // namespace
