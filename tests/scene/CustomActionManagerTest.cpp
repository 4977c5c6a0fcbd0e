#include "scene/CustomActionManager.h"

#include "ManagerFixture.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoRepeat.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/composite/VoSpawn.h"
#include "scene/actions/ease/VoCurveEase.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoMoveBy.h"
#include "support/AllocationCount.h"

using namespace qb;
using engine::GameObject;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using Events = std::vector<std::string>;
using CustomActionManagerTest = scenetest::ManagerTest;

namespace {
std::shared_ptr<PelCallFunc> Call(std::function<void()> f) { return std::make_shared<PelCallFunc>(std::move(f)); }
}  // namespace

TEST_F(CustomActionManagerTest, ARunIsSteppedOnceAFrameStoppedThenDroppedWithItsEntry) {
  // given a probe of 2 frames' time
  ProbeLog log;
  manager->AddAction(std::make_shared<ProbeAction>(2 / 60.0f, &log), object, false);
  EXPECT_EQ(Running(object), 1);
  // when three frames pass
  Frame(2);
  EXPECT_EQ(log.updates.size(), 2u);
  EXPECT_EQ(log.updates[0], 0);  // the first step of a run gives 0 whatever the frame time
  Frame();
  // then it got 0, 1/2, 1, was stopped in the frame of its last step, and its entry is gone
  EXPECT_EQ(log.events.back(), "p.S");
  EXPECT_FLOAT_EQ(log.updates[1], 0.5f);
  EXPECT_EQ(log.updates[2], 1);
  EXPECT_EQ(Running(object), 0);
}

TEST_F(CustomActionManagerTest, ARunThatStopsItselfIsNotStoppedAndTheNextOneStillSteps) {
  ProbeLog log;
  std::shared_ptr<CustomActionState> self;
  self = manager->AddAction(Call([&] { manager->RemoveAction(self); }), object, false);
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log), object, false);
  Frame();
  EXPECT_EQ(log.updates, (std::vector<float>{0}));
  EXPECT_EQ(Running(object), 1);
}

TEST_F(CustomActionManagerTest, RemovingAnEarlierRunDuringAStepSkipsNoRun) {
  // given runs a, b (which removes a), c
  ProbeLog log;
  auto a = manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "a"), object, false);
  manager->AddAction(Call([&] { manager->RemoveAction(a); }), object, false);
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "c"), object, false);
  Frame();
  // then c is still stepped in the same pass
  EXPECT_EQ(log.events, (Events{"a.U:0", "c.U:0"}));
  EXPECT_EQ(Running(object), 1);
}

TEST_F(CustomActionManagerTest, ARunStartedFromAStepOnTheSameTargetStepsInTheSameFrame) {
  ProbeLog log;
  GameObject* other = GameObject::Create("other");
  manager->AddAction(Call([&] {
                       manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "same"), object, false);
                       manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "new"), other, false);
                     }),
                     object, false);
  Frame();
  // the run on a target without an entry starts in the next pass
  EXPECT_EQ(log.events, (Events{"same.U:0"}));
  Frame();
  EXPECT_EQ(log.events.back(), "new.U:0");
}

TEST_F(CustomActionManagerTest, ADestroyedTargetsRunsGetOneLastStepThenTheEntryGoes) {
  // given a probe and a callback on an object that other code destroys
  ProbeLog log;
  int calls = 0;
  SceneObject handle(object);
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log), object, false);
  manager->AddAction(Call([&] { ++calls; }), object, false);
  engine::Destroy(object);
  manager->RemoveAllActionsFromTarget(object);  // not yet destroyed: removes both runs
  EXPECT_EQ(Running(object), 0);
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log), object, false);
  manager->AddAction(Call([&] { ++calls; }), object, false);
  Frame();  // the pass steps them (the object dies at the end of this frame)
  EXPECT_FALSE(handle);
  // when the next pass runs on the destroyed object
  manager->RemoveAllActionsFromTarget(handle);  // does nothing for a destroyed object
  Frame();
  // then the callback (done, stopped) stayed listed until the whole entry was dropped
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.runs, 2);
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 0);
}

TEST_F(CustomActionManagerTest, AStepThatDestroysItsTargetLeavesAHandleThatTestsAsNone) {
  // given a sequence that moves, removes its object, waits a frame and calls back
  int calls = 0;
  bool aliveAtCallback = true;
  SceneObject handle(object);
  manager->AddAction(std::make_shared<VoSequence>(VoActionList{std::make_shared<VoMoveBy>(1 / 60.0f, 1, 0),
                                                               std::make_shared<VoRemoveSelf>(),
                                                               std::make_shared<VoDelayTime>(1 / 60.0f), Call([&] {
                                                                 ++calls;
                                                                 aliveAtCallback = static_cast<bool>(handle);
                                                               })}),
                     object, false);
  Frame(2);
  // then the object is gone at the end of the frame of the removal
  EXPECT_FALSE(handle);
  // and the pass after that steps its runs once more (the callback runs, seeing none) and drops
  // the entry
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(aliveAtCallback);
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 0);
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(CustomActionManagerTest, RemovingEverythingFromACallbackMidPassIsSafe) {
  // given three objects with runs, the second of which removes every action in the manager
  ProbeLog log;
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  GameObject* gone = GameObject::Create("gone");
  manager->AddAction(std::make_shared<ProbeAction>(1 / 120.0f, &log, "gone"), gone, false);  // ends at frame 2
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "a"), object, false);
  manager->AddAction(std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(1 / 60.0f), Call([&] {
                                                    manager->RemoveAllActions();
                                                    manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "b2"),
                                                                       b, false);
                                                  })),
                     b, false);
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "c"), c, false);
  Frame(2);
  // then the pass ends cleanly: c's run was removed before its turn, and b keeps its new run,
  // added to b's own entry during its turn (its first step comes next frame, as it took the
  // place already stepped)
  EXPECT_EQ(Running(object), 0);
  EXPECT_EQ(Running(c), 0);
  EXPECT_EQ(Running(b), 1);
  EXPECT_EQ(log.events, (Events{"gone.U:0", "a.U:0", "c.U:0", "gone.U:1", "gone.S", "a.U:0.0166667"}));
  Frame();
  EXPECT_EQ(log.events.back(), "b2.U:0");
}

TEST_F(CustomActionManagerTest, TwoRunsOfOneTemplateAndTagQueriesFindTheFirstAdded) {
  ProbeLog log;
  auto probe = std::make_shared<ProbeAction>(1.0f, &log);
  probe->SetTag(5);
  auto first = manager->AddAction(probe, object, false);
  auto second = manager->AddAction(probe, object, false);
  EXPECT_EQ(manager->GetActionState(5, object), first);
  EXPECT_EQ(manager->GetAction(5, object), probe);
  manager->RemoveAction(std::shared_ptr<const CustomAction>(probe), object);
  EXPECT_EQ(manager->GetActionState(5, object), second);
  // tags are read from the template at the time of the query
  probe->SetTag(6);
  EXPECT_EQ(manager->GetAction(5, object), nullptr);
  manager->RemoveAction(6, object);
  EXPECT_EQ(Running(object), 0);
}

TEST_F(CustomActionManagerTest, PauseFlagsBelongToEntries) {
  ProbeLog log;
  GameObject* pausedBefore = GameObject::Create("pausedBefore");
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "a"), object, false);
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "b"), pausedBefore, true);
  // a paused add to an entry that runs does not pause it
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log, "a2"), object, true);
  Frame();
  EXPECT_EQ(log.events, (Events{"a.U:0", "a2.U:0"}));
  // pausing everything answers only the entries it paused itself
  std::vector<SceneObject> paused = manager->PauseAllRunningActions();
  ASSERT_EQ(paused.size(), 1u);
  EXPECT_EQ(paused[0], object);
  Frame();
  EXPECT_EQ(log.events.size(), 2u);
  manager->ResumeTargets(paused);
  Frame();
  EXPECT_EQ(log.events.size(), 4u);
  manager->ResumeTarget(pausedBefore);
  Frame();
  EXPECT_EQ(log.events.size(), 7u);
}

TEST_F(CustomActionManagerTest, CompositesOfCompositesRunToTheirEnd) {
  // given a sequence of (a spawn of a move and a sequence of a delay and a repeat of a move),
  // an eased move and a callback
  bool done = false;
  auto inner = std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(0.25f),
                                            std::make_shared<VoRepeat>(std::make_shared<VoMoveBy>(0.25f, 0, 1), 3));
  auto spawn = std::make_shared<VoSpawn>(std::make_shared<VoMoveBy>(0.5f, 2, 0), inner);
  auto sequence = std::make_shared<VoSequence>(VoActionList{
      spawn, std::make_shared<VoEaseSineInOut>(std::make_shared<VoMoveBy>(0.5f, 0, 0, 4)), Call([&] { done = true; })});
  manager->AddAction(sequence, object, false);
  // when about 2 s of frames pass
  Frame(121);
  // then every move arrived exactly and the callback fired once at the end
  EXPECT_TRUE(done);
  scenetest::ExpectNear(LocalPosition(), {2, 3, 4});
  EXPECT_EQ(Running(object), 0);
}

TEST_F(CustomActionManagerTest, TheManagerRunsBeforeOrdinaryComponents) {
  // given a component that reads a flag a callback sets
  struct Reader : engine::Component {
    bool* flag = nullptr;
    bool seenInFirstFrame = false;
    void Update() override { seenInFirstFrame = *flag; }
  };
  bool flag = false;
  auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
  reader->flag = &flag;
  Frame();
  manager->AddAction(Call([&] { flag = true; }), object, false);
  Frame();
  EXPECT_TRUE(reader->seenInFirstFrame);
}

TEST_F(CustomActionManagerTest, AnEntryWhoseRunsAllFinishAsItsTargetDiesIsDeletedOnce) {
  ProbeLog log;
  SceneObject handle(object);
  manager->AddAction(std::make_shared<ProbeAction>(0, &log), object, false);
  manager->AddAction(Call([&] { engine::DestroyImmediate(object); }), object, false);
  Frame(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 0);
}

TEST_F(CustomActionManagerTest, DestroyingTheManagerRemovesEveryRun) {
  ProbeLog log;
  manager->AddAction(std::make_shared<ProbeAction>(1.0f, &log), object, false);
  // By identity, not address: the fresh one may well be made where the old one lay.
  engine::ObjectId old = manager->Id();
  manager->Destory();
  Frame();
  CustomActionManager* fresh = CustomActionManager::GetInstance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->Id(), old);
  EXPECT_EQ(fresh->NumberOfRunningActionsInTarget(object), 0);
  EXPECT_EQ(log.stops, 0);
}

TEST_F(CustomActionManagerTest, StaticRunActionsRunsOnTheManagersOwnObject) {
  int calls = 0;
  auto state = CustomActionManager::RunActions({std::make_shared<VoDelayTime>(1 / 60.0f), Call([&] { ++calls; })});
  ASSERT_TRUE(state);
  EXPECT_EQ(state->OriginalTarget(), manager->gameObject());
  Frame(2);
  EXPECT_EQ(calls, 1);
  auto stopped = CustomActionManager::RunActions({Call([&] { ++calls; })});
  CustomActionManager::StopAction(stopped);
  Frame();
  EXPECT_EQ(calls, 1);
}

#ifdef QB_COUNTS_ALLOCATIONS
TEST_F(CustomActionManagerTest, APassAllocatesNothingInTheSteadyState) {
  // given 200 objects, each running a long move and a long sequence of an eased move and a
  // callback, plus an endless spin
  for (int i = 0; i < 200; ++i) {
    GameObject* target = GameObject::Create("bubble");
    manager->AddAction(std::make_shared<VoMoveBy>(100.0f, 1, 0), target, false);
    manager->AddAction(std::make_shared<VoSequence>(
                           std::make_shared<VoEaseSineOut>(std::make_shared<VoMoveBy>(100.0f, 0, 1)), Call([] {})),
                       target, false);
  }
  Frame(3);  // warm: every run has started and every list has its size
  // when more frames pass
  testsupport::AllocationCount::Start();
  Frame(10);
  // then nothing was allocated
  EXPECT_EQ(testsupport::AllocationCount::Stop(), 0);
}
#endif  // QB_COUNTS_ALLOCATIONS
