#include "scene/CustomActionExtension.h"

#include "ManagerFixture.h"
#include "scene/actions/composite/VoRepeat.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"

using namespace qb;
using engine::GameObject;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using CustomActionExtensionTest = scenetest::ManagerTest;

TEST_F(CustomActionExtensionTest, OneActionRunsItselfWhileAddActionsAlwaysMakesASequence) {
  ProbeLog log;
  auto probe = std::make_shared<ProbeAction>(1.0f, &log);
  auto state = CustomActionExtension::RunActions(object, {probe});
  ASSERT_TRUE(state);
  EXPECT_EQ(state->Action(), probe);
  CustomActionExtension::AddActions(object, false, {probe});
  auto added = manager->GetActionState(-1, object);  // the first untagged run: the probe's own
  EXPECT_EQ(added, state);
  manager->RemoveAction(state);
  EXPECT_TRUE(std::dynamic_pointer_cast<const VoSequence>(manager->GetAction(-1, object)));
  EXPECT_EQ(CustomActionExtension::RunActions(object, {}), nullptr);
}

TEST_F(CustomActionExtensionTest, TwoOrMoreActionsRunAsOneSequence) {
  auto state = CustomActionExtension::RunActions(
      object, {std::make_shared<VoMoveBy>(1 / 60.0f, 1, 0), std::make_shared<VoMoveBy>(1 / 60.0f, 0, 1)});
  EXPECT_TRUE(std::dynamic_pointer_cast<const VoSequence>(state->Action()));
  EXPECT_EQ(Running(object), 1);
  Frame(4);
  scenetest::ExpectNear(LocalPosition(), {1, 1, 0});
}

TEST_F(CustomActionExtensionTest, AnEndlessRepeatOfOneActionAnswersToThatActionsTag) {
  auto spin = std::make_shared<VoMoveBy>(1.0f, 1, 0);
  spin->SetTag(7);
  CustomActionExtension::RepeatForever(object, spin);
  auto array = CustomActionExtension::RepeatForever(object, VoActionList{spin});
  EXPECT_EQ(array->Action()->Tag(), -1);
  EXPECT_TRUE(std::dynamic_pointer_cast<const VoRepeatForever>(CustomActionExtension::GetAction(object, 7)));
  CustomActionExtension::StopAction(object, 7);
  EXPECT_EQ(Running(object), 1);
  EXPECT_EQ(CustomActionExtension::GetActionState(object, -1), array);
}

TEST_F(CustomActionExtensionTest, RepeatRunsTheActionsTheGivenNumberOfTimes) {
  int calls = 0;
  CustomActionExtension::Repeat(object, 3,
                                {std::make_shared<VoMoveBy>(2 / 60.0f, 1, 0), std::make_shared<PelCallFunc>([&] { ++calls; })});
  CustomActionExtension::Repeat(object, 2, std::make_shared<VoMoveBy>(2 / 60.0f, 0, 1));
  Frame(10);
  EXPECT_EQ(Running(object), 0);
  EXPECT_EQ(calls, 3);
  scenetest::ExpectNear(LocalPosition(), {3, 2, 0});
}

TEST_F(CustomActionExtensionTest, StoppingByStateFindsTheStatesOwnObject) {
  ProbeLog log;
  GameObject* other = GameObject::Create("other");
  auto state = CustomActionExtension::RunAction(other, std::make_shared<ProbeAction>(1.0f, &log));
  CustomActionExtension::StopAction(object, state);
  EXPECT_EQ(Running(other), 0);
}

TEST_F(CustomActionExtensionTest, ComponentFormsWorkOnTheComponentsObject) {
  ProbeLog log;
  const engine::Component* transform = object->transform();
  CustomActionExtension::RunAction(transform, std::make_shared<ProbeAction>(1.0f, &log));
  CustomActionExtension::RunActions(transform, {std::make_shared<ProbeAction>(1.0f, &log)});
  EXPECT_EQ(Running(object), 2);
  CustomActionExtension::StopAllActions(transform);
  EXPECT_EQ(Running(object), 0);
  EXPECT_EQ(CustomActionExtension::RunActions(static_cast<const engine::Component*>(nullptr), {}), nullptr);
}

TEST_F(CustomActionExtensionTest, RunningOnADestroyedObjectHasNoEffect) {
  // given an object destroyed while a handle to it remains
  ProbeLog log;
  SceneObject handle(object);
  engine::DestroyImmediate(object);
  EXPECT_FALSE(CustomActionExtension::IsRunning(handle));
  // when an action is run on it, it is filed paused, and the next pass drops it unstepped
  auto state = CustomActionExtension::RunAction(handle, std::make_shared<ProbeAction>(1.0f, &log));
  ASSERT_TRUE(state);
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 1);
  Frame();
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 0);
  EXPECT_TRUE(log.updates.empty());
  // a none target adds nothing
  EXPECT_EQ(CustomActionExtension::RunAction(SceneObject(), std::make_shared<ProbeAction>(1.0f, &log)), nullptr);
}

TEST_F(CustomActionExtensionTest, OnceTheRunIsQuittingEveryOperationDoesNothing) {
  ProbeLog log;
  engine_->Quit();
  EXPECT_EQ(CustomActionExtension::RunAction(object, std::make_shared<ProbeAction>(1.0f, &log)), nullptr);
  EXPECT_EQ(CustomActionExtension::GetAction(object, -1), nullptr);
  EXPECT_EQ(CustomActionManager::RunActions({std::make_shared<ProbeAction>(1.0f, &log)}), nullptr);
  CustomActionExtension::StopAllActions(object);
  EXPECT_EQ(log.runs, 0);
}
