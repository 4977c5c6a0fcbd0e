#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/AllocationCount.h"

using engine::LoopType;
using engine::Tweens;

namespace {
class TweenManagerTest : public enginetest::TweenTest {};

// Notes the x of its object in Update and in LateUpdate.
class Watcher : public engine::Component {
 public:
  float inUpdate = -1, inLateUpdate = -1;

 protected:
  void Update() override { inUpdate = transform()->localPosition().x; }
  void LateUpdate() override { inLateUpdate = transform()->localPosition().x; }
};
}  // namespace

TEST_F(TweenManagerTest, TweensStepAfterUpdateAndBeforeLateUpdate) {
  auto* moved = Object();
  auto* watcher = moved->gameObject()->AddComponent<Watcher>();
  MoveX(moved, 1, 0.5f);
  Frames(1);
  Frames(1);
  EXPECT_NEAR(watcher->inUpdate, 1 / 30.0f, 1e-5f);
  EXPECT_NEAR(watcher->inLateUpdate, 2 / 30.0f, 1e-5f);
}

TEST_F(TweenManagerTest, CallbacksMayKillCompleteAndCreateTweensMidStep) {
  // given, in this order: a tween whose tenth update acts on the others, a victim, one to be
  // completed, and one that completes itself from its own update
  auto* killer = Object("killer");
  auto* victim = Object("victim");
  auto* finished = Object("finished");
  auto* self = Object("self");
  auto* spawned = Object("spawned");
  int victimUpdates = 0, finishedCompletions = 0, selfCompletions = 0, killerCompletions = 0;
  std::shared_ptr<engine::Tween> victimTween, finishedTween, spawnedTween;
  int killerUpdates = 0;
  MoveX(killer)
      ->OnUpdate([&](float) {
        if (++killerUpdates != 10) return;
        victimTween->Kill();
        finishedTween->Complete();
        spawnedTween = MoveX(spawned);
        Tweens::Kill(killer);
      })
      .OnComplete([&] { ++killerCompletions; });
  victimTween = MoveX(victim);
  victimTween->OnUpdate([&](float) { ++victimUpdates; });
  finishedTween = MoveX(finished);
  finishedTween->OnComplete([&] { ++finishedCompletions; });
  int selfUpdates = 0;
  MoveX(self)
      ->OnUpdate([&](float) {
        if (++selfUpdates == 10) Tweens::Complete(self);
      })
      .OnComplete([&] { ++selfCompletions; });
  // when the tenth frame has run
  Frames(10);
  // then the victim missed that frame's step, the completed one ended once, the killer ended
  // without completing, the self-completing one completed once, and the new tween waits
  EXPECT_EQ(victimUpdates, 9);
  EXPECT_EQ(finished->localPosition().x, 1);
  EXPECT_EQ(finishedCompletions, 1);
  EXPECT_EQ(killerCompletions, 0);
  EXPECT_EQ(self->localPosition().x, 1);
  EXPECT_EQ(selfCompletions, 1);
  EXPECT_EQ(spawned->localPosition().x, 0);
  // and in later frames only the new tween moves, from its own start
  Frames(1);
  EXPECT_NEAR(spawned->localPosition().x, 1 / 60.0f, 1e-6f);
  Frames(100);
  EXPECT_EQ(victimUpdates, 9);
  EXPECT_EQ(finishedCompletions, 1);
  EXPECT_EQ(selfCompletions, 1);
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillingEverythingFromACallbackStopsTheWholePass) {
  auto* first = Object("first");
  auto* second = Object("second");
  MoveX(first)->OnUpdate([](float) { Tweens::KillAll(); });
  MoveX(second);
  Frames(5);
  EXPECT_GT(first->localPosition().x, 0);
  EXPECT_EQ(second->localPosition().x, 0);
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, CompletingAllEndsEveryTweenThatCanEnd) {
  auto* moved = Object("moved");
  auto* spun = Object("spun");
  int completions = 0;
  MoveX(moved)->OnComplete([&] { ++completions; });
  Tweens::DelayedCall(5, [&] { ++completions; });
  auto endless = MoveX(spun);
  endless->SetLoops(-1);
  Frames(1);
  EXPECT_EQ(Tweens::CompleteAll(), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(moved->localPosition().x, 1);
  EXPECT_TRUE(endless->IsPlaying());
}

TEST_F(TweenManagerTest, KeysFindTweensByTargetTheTargetsObjectOrId) {
  // given tweens of an object's transform and canvas group, a sequence with the object as id,
  // a tween with an id of its own, and a tween of another object nested in the sequence
  auto* owner = Object("owner");
  auto* group = owner->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* other = Object("other");
  static const int kId = 0;
  int completions = 0;
  auto move = MoveX(owner);
  auto fade = Tweens::Fade(group, 0, 1);
  auto sequence = Tweens::NewSequence();
  sequence->Append(MoveX(other)).SetId(owner->gameObject());
  auto byId = MoveX(Object("byId"));
  byId->SetId(&kId).OnComplete([&] { ++completions; });
  // when they are completed by id and killed by the owner's transform, object, and the other
  Frames(1);
  EXPECT_EQ(Tweens::Complete(&kId), 1);
  EXPECT_EQ(Tweens::Kill(owner), 1);
  EXPECT_EQ(Tweens::Kill(other), 0);
  EXPECT_EQ(Tweens::Kill(owner->gameObject()), 2);
  // then each key found its own tweens only
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(Tweens::Kill(static_cast<const void*>(nullptr)), 0);
}

TEST_F(TweenManagerTest, AnEndingEngineDropsItsTweensWithoutCallbacks) {
  // given a tween whose callback holds a resource
  auto resource = std::make_shared<int>(7);
  bool completed = false;
  MoveX(Object())->OnComplete([resource, &completed] { completed = true; });
  Frames(5);
  // when the engine ends
  engine_.reset();
  // then the tween is gone, uncompleted, with what it held
  EXPECT_FALSE(completed);
  EXPECT_EQ(resource.use_count(), 1);
  EXPECT_EQ(manager().ActiveCount(), 0u);
  // and the next engine steps tweens again
  engine_ = std::make_unique<engine::Engine>();
  auto* moved = Object();
  MoveX(moved);
  Frames(30);
  EXPECT_NEAR(moved->localPosition().x, 0.5f, 1e-4f);
}

#ifdef QB_COUNTS_ALLOCATIONS
TEST_F(TweenManagerTest, AStepAllocatesNothingInTheSteadyState) {
  // given 100 objects, each with endless tweens of every kind and an endless sequence
  auto material = std::make_shared<engine::Material>("shared");
  float value = 0;
  for (int i = 0; i < 100; ++i) {
    auto* target = Object("bubble");
    auto* sprite = target->gameObject()->AddComponent<engine::SpriteRenderer>();
    MoveX(target)->SetLoops(-1, LoopType::Yoyo);
    Tweens::Rotate(target, {0, 0, 400}, 0.7f, engine::RotateMode::Beyond360)->SetLoops(-1, LoopType::Incremental);
    Tweens::Path(target, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 0.9f, engine::PathType::CubicBezier)->SetLoops(-1);
    Tweens::Shake(target, 0.8f, {0.1f, 0.1f, 0})->SetLoops(-1);
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 0.6f)->SetLoops(-1, LoopType::Yoyo);
    Tweens::Fade(material, 0, 0.5f)->SetLoops(-1, LoopType::Yoyo);
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Scale(target, 2.0f, 0.3f))
        .Join(Tweens::Fade(sprite, 0, 0.3f))
        .AppendCallback([] {})
        .AppendInterval(0.1f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  Frames(3);  // warm: every tween has started
  // when more frames pass
  testsupport::AllocationCount::Start();
  Frames(120);
  // then nothing was allocated
  EXPECT_EQ(testsupport::AllocationCount::Stop(), 0);
}
#endif  // QB_COUNTS_ALLOCATIONS
