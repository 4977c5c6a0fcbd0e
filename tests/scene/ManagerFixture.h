#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "ActionFixture.h"
#include "scene/CustomActionManager.h"

namespace scenetest {

// An engine with the action manager running: each Frame() is one engine frame of 1/60 s, in
// which the manager makes its pass.
class ManagerTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    manager = qb::CustomActionManager::GetInstance();
    engine_->Step();  // the manager starts with this frame; its passes run from the next one
  }
  void TearDown() override {
    ActionTest::TearDown();
    qb::CustomActionManager::ResetForTests();
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  int Running(engine::GameObject* target) const { return manager->NumberOfRunningActionsInTarget(target); }

  qb::CustomActionManager* manager = nullptr;
};

}  // namespace scenetest
