#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/EaseMath.h"
#include "engine/ui/CanvasGroup.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {
class SequenceTest : public enginetest::TweenTest {
 protected:
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
  }
  std::vector<std::string> events;
};
}  // namespace

TEST_F(SequenceTest, ChildrenAndCallbacksRunAtTheirPlaces) {
  // given [move 1 s | fade 0.5 s joined], an interval of 0.5 s, a callback, a scale inserted
  // at 0.25 s and a callback inserted at 0.2 s
  auto* target = Object();
  auto* group = target->gameObject()->AddComponent<engine::CanvasGroup>();
  auto sequence = Tweens::NewSequence();
  sequence->Append(MoveX(target, 1, 1))
      .Join(Tweens::Fade(group, 0, 0.5f)->SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback(Note("appended"))
      .Insert(0.25f, Tweens::Scale(target, 2.0f, 0.5f)->SetEase(Ease::Linear))
      .InsertCallback(0.2f, Note("inserted"));
  sequence->OnComplete(Note("complete"));
  EXPECT_EQ(sequence->Duration(), 1.5f);
  // when half a second passes, each child stands at its own time
  Frames(30);
  EXPECT_NEAR(target->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(group->alpha(), 0, 1e-4f);
  EXPECT_NEAR(target->localScale().x, 1.5f, 1e-4f);
  // then the callbacks run at their times and the sequence ends after its interval
  Frames(60);
  EXPECT_EQ(events, (std::vector<std::string>{"inserted@12", "appended@90", "complete@90"}));
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(SequenceTest, AnIntervalAloneRunsItsStartAndEndCallbacksAroundIt) {
  auto sequence = Tweens::NewSequence();
  sequence->AppendInterval(0.1f).OnStart(Note("start")).OnComplete(Note("end"));
  Frames(10);
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "end@6"}));
}

TEST_F(SequenceTest, LoopsReplayRewindGoBackOrAddUp) {
  // given [wait 0.5 s, move x by 1 in 0.5 s, callback], looped three times each way
  struct Case {
    LoopType type;
    float atQuarterOfSecondLoop;
    float atEnd;
    int callbacks;
  };
  const Case cases[] = {
      {LoopType::Restart, 0, 1, 3},
      {LoopType::Yoyo, 0.5f, 1, 2},
      {LoopType::Incremental, 1, 3, 3},
  };
  std::vector<engine::Transform*> moved;
  std::vector<int> callbacks(3, 0);
  int completions = 0;
  for (size_t i = 0; i < 3; ++i) {
    moved.push_back(Object());
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.5f).Append(MoveX(moved.back(), 1, 0.5f)).AppendCallback([&, i] { ++callbacks[i]; });
    sequence->SetLoops(3, cases[i].type).OnComplete([&] { ++completions; });
  }
  Frames(75);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(moved[i]->localPosition().x, cases[i].atQuarterOfSecondLoop, 1e-4f) << i;
  Frames(105);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(moved[i]->localPosition().x, cases[i].atEnd, 1e-4f) << i;
    // callbacks run going forwards only: a yoyo's middle loop plays back past them
    EXPECT_EQ(callbacks[i], cases[i].callbacks) << i;
  }
  EXPECT_EQ(completions, 3);
}

TEST_F(SequenceTest, ANestedSequenceStartsAtItsTimeWhateverCameBefore) {
  // given a parent whose first child lasts 1 s and a nested sequence inserted at 0.5 s
  auto* first = Object("first");
  auto* second = Object("second");
  auto nested = Tweens::NewSequence();
  nested->Append(MoveX(second, 1, 0.5f)).OnStart(Note("nested start"));
  auto parent = Tweens::NewSequence();
  parent->Append(MoveX(first, 1, 1)).Insert(0.5f, nested).OnComplete(Note("parent end"));
  // when the parent plays
  Frames(45);
  // then the nested sequence began at 0.5 s and the parent ends with its longest child
  EXPECT_NEAR(second->localPosition().x, 0.5f, 1e-4f);
  Frames(20);
  EXPECT_EQ(events, (std::vector<std::string>{"nested start@30", "parent end@60"}));
  EXPECT_TRUE(nested->IsNested());
}

TEST_F(SequenceTest, ItsEaseReshapesTheWholeTimeline) {
  auto* moved = Object();
  auto sequence = Tweens::NewSequence();
  sequence->Append(MoveX(moved, 1, 1)).SetEase(Ease::InOutSine);
  Frames(15);
  EXPECT_NEAR(moved->localPosition().x, engine::EaseMath::SineInOut(0.25f), 1e-4f);
}

TEST_F(SequenceTest, ItRefusesTweensThatCannotJoin) {
  // given a sequence holding one tween, and a running sequence
  enginetest::ErrorLines errors;
  auto* moved = Object();
  auto held = MoveX(moved, 1, 1);
  auto first = Tweens::NewSequence();
  first->Append(held);
  auto running = Tweens::NewSequence();
  running->AppendInterval(1);
  Frames(1);
  // when the tween joins a second sequence, a sequence joins itself, the running one is added to
  auto second = Tweens::NewSequence();
  second->Append(held).Append(*second);
  running->Append(MoveX(moved, 1, 1)).AppendCallback([] {});
  // then nothing joined and each refusal was logged
  EXPECT_EQ(second->ChildCount(), 0u);
  EXPECT_EQ(running->ChildCount(), 0u);
  EXPECT_EQ(errors.lines.size(), 4u);
}

TEST_F(SequenceTest, AChildThatDiesDropsOutAndTheRestPlays) {
  // given a sequence moving one object and another, then calling back
  auto* doomed = Object("doomed");
  auto* kept = Object("kept");
  auto* killed = Object("killed");
  auto killedTween = MoveX(killed, 1, 1);
  auto sequence = Tweens::NewSequence();
  sequence->Append(MoveX(doomed, 1, 1)).Join(MoveX(kept, 1, 1)).Join(killedTween).AppendCallback(Note("after"));
  // when one target is destroyed and one child killed half-way
  Frames(30);
  engine::Destroy(doomed->gameObject());
  killedTween->Kill();
  Frames(40);
  // then the others played on and the callback ran
  EXPECT_EQ(kept->localPosition().x, 1);
  EXPECT_NEAR(killed->localPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"after@60"}));
}

TEST_F(SequenceTest, CompletingItRunsTheCallbacksOnTheWay) {
  auto* moved = Object();
  auto sequence = Tweens::NewSequence();
  sequence->AppendCallback(Note("first"))
      .Append(MoveX(moved, 2, 1))
      .AppendCallback(Note("second"))
      .OnComplete(Note("complete"));
  sequence->Complete();
  EXPECT_EQ(moved->localPosition().x, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"first@0", "second@0", "complete@0"}));
  EXPECT_FALSE(sequence->IsActive());
}
