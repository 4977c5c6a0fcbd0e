#pragma once
#include <memory>
#include <string>
#include <vector>

#include "play/PlayComponents.h"
#include "play/piece/Bubble.h"
#include "play/piece/Cover.h"
#include "scene/AssetManager.h"
#include "scene/NodeFixture.h"
#include "scene/SkeletonFixture.h"
#include "scene/TempResources.h"

namespace qb::testing {

// A running engine with the shipped art loaded and one more skeletal template, "tester" (a
// looping animation "loop", a one-shot "once" with the event "half"); the kinds' skeleton caches
// start empty.
class PieceTest : public scenetest::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    RegisterPlayComponents();
    resources_ = std::make_unique<scenetest::TempResources>("piece");
    resources_->Write("Skeletons/tester", scenetest::kTesterSkeleton);
    resources_->Write("Prefabs/Marrow/tester", scenetest::SkeletalTemplate("tester", "SkeletonAnimation", "CCMarrow"));
    AssetManager::ResetForTests();
    AssetManager::GetInstance().Load();
    Bubble::ResetForTests();
    Cover::ResetForTests();
  }
  void TearDown() override {
    Bubble::ResetForTests();
    Cover::ResetForTests();
    AssetManager::ResetForTests();
    resources_.reset();
    NodeTest::TearDown();
  }
  std::unique_ptr<scenetest::TempResources> resources_;
};

}  // namespace qb::testing
