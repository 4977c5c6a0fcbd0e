/*
 * Runs the instant actions that call a function, in their forms without arguments, with the
 * target, with target and data, and with data alone. Starting an action makes a run but calls
 * nothing; the call comes with the run's first Step or Update. The tests capture what the callback
 * received and compare it after that step.
 */
#include "scene/actions/instant/PelCallFunc.h"

#include <any>

#include "ActionFixture.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFuncN.h"
#include "scene/actions/instant/PelCallFuncND.h"
#include "scene/actions/instant/PelCallFuncO.h"
#include "scene/actions/move/VoMoveTo.h"

using namespace qb;
using PelCallFuncTest = scenetest::ActionTest;

TEST_F(PelCallFuncTest, EachRunCallsBackOnceAtItsFirstUpdate) {
  int calls = 0;
  auto call = std::make_shared<PelCallFunc>([&] { ++calls; });
  auto state = Start(call);
  EXPECT_EQ(calls, 0);  // not when the run is made
  state->Step(0);
  // The step above has already made the call, so a further update of the same run must not raise
  // the count to 2.
  state->Update(1);
  EXPECT_EQ(calls, 1);
  Start(call)->Step(0);  // a new run calls again
  EXPECT_EQ(calls, 2);
}

TEST_F(PelCallFuncTest, WithoutACallbackItCompletesWithoutEffect) {
  auto state = Start(std::make_shared<PelCallFunc>());
  state->Step(0);
  EXPECT_TRUE(state->IsDone());
  // Reversing needs no callback either and still gives an action.
  EXPECT_TRUE(std::make_shared<PelCallFuncN>()->Reverse());
}

TEST_F(PelCallFuncTest, AfterAMoveToItCallsBackInTheFrameTheMoveEnds) {
  std::vector<engine::Vec3> seen;
  auto sequence = std::make_shared<VoSequence>(std::make_shared<VoMoveTo>(0.5f, 3, 0),
                                               std::make_shared<PelCallFunc>([&] { seen.push_back(LocalPosition()); }));
  auto state = Start(sequence);
  // A move of 0.5 s takes steps at progress 0, 0.5 and 1. Two steps leave it half way, so the
  // callback must not have run yet.
  StepTimes(*state, 2, 0.25f);
  EXPECT_TRUE(seen.empty());
  state->Step(0.25f);
  // The recorded position shows the order inside the third step: the move writes its end first,
  // then the callback reads it.
  EXPECT_EQ(seen, (std::vector<engine::Vec3>{{3, 0, 0}}));
}

TEST_F(PelCallFuncTest, ArgumentFormsPassTheTargetAndTheirData) {
  SceneObject gotTarget, gotTargetND;
  int gotData = 0, gotObject = 0;
  Start(std::make_shared<PelCallFuncN>([&](SceneObject target) { gotTarget = target; }))->Step(0);
  Start(std::make_shared<PelCallFuncND>(
            [&](SceneObject target, const std::any& data) {
              gotTargetND = target;
              gotData = std::any_cast<int>(data);
            },
            std::any(7)))
      ->Step(0);
  Start(std::make_shared<PelCallFuncO>([&](const std::any& o) { gotObject = std::any_cast<int>(o); }, std::any(9)))
      ->Step(0);
  EXPECT_EQ(gotTarget, object);
  EXPECT_EQ(gotTargetND, object);
  EXPECT_EQ(gotData, 7);
  EXPECT_EQ(gotObject, 9);
}

TEST_F(PelCallFuncTest, ItCallsBackEvenWhenTheTargetIsGone) {
  bool called = false;
  bool targetAlive = true;
  auto state = Start(std::make_shared<PelCallFuncN>([&](SceneObject target) {
    called = true;
    targetAlive = static_cast<bool>(target);
  }));
  // The target goes between the start and the first step. The run still calls back, but the handle
  // it passes tests false, so callbacks have to check their target.
  engine::DestroyImmediate(object);
  state->Step(0);
  EXPECT_TRUE(called);
  EXPECT_FALSE(targetAlive);
}
