#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corelib/sound/SoundManagerEx.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/piece/Bubble.h"
#include "play/piece/Cover.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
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
    SoundManagerEx::ResetForTests();
  }
  void TearDown() override {
    Bubble::ResetForTests();
    Cover::ResetForTests();
    AssetManager::ResetForTests();
    resources_.reset();
    NodeTest::TearDown();
  }
  std::unique_ptr<scenetest::TempResources> resources_;

  // Frames of 1/60 s for at least that long.
  void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.999f)); }
  static std::string Playing(CCMarrow* node, int track = 0) {
    std::shared_ptr<engine::TrackEntry> entry = node ? node->GetCurrent(track) : nullptr;
    return entry ? entry->animationName() : std::string();
  }
  static std::string SkinOf(CCMarrow* node) {
    const engine::Skeleton* skeleton = node ? node->skeletonAnimation()->skeleton() : nullptr;
    return skeleton && skeleton->skin() ? skeleton->skin()->name : std::string();
  }
  // The atlas sprite on a piece's main sprite node.
  static std::string SpriteOf(TileNode* piece) {
    CCSprite* sprite = piece ? piece->GetConfig().sprite.node.Get() : nullptr;
    const auto& art = sprite ? sprite->spriteRenderer()->sprite() : nullptr;
    return art ? art->name() : std::string();
  }
  static bool Sounded(const std::string& name) { return SoundManagerEx::PlayedLately(name); }
  template <class T = CCNode>
  static T* Child(CCNode* parent, std::string_view name) {
    return parent ? parent->GetChildByName<T>(name) : nullptr;
  }
  // The stages an argument's callback reported.
  struct Reports {
    ITileNode::Argument Argument() {
      return ITileNode::Argument().Set([this](int state) { states.push_back(state); });
    }
    std::vector<int> states;
  };
  // A play layer that a piece's argument can carry: game is the layer, seam what the argument
  // holds.
  struct Layers {
    GameLayer* game;
    IGameLayer* seam;
  };
  static Layers MakeLayer() {
    GameLayer* layer = GameLayer::Create();
    return {layer, layer};
  }
  // Removes a skeletal template from the cache, as if its art were missing.
  static void DropTemplate(std::string_view name) { AssetManager::GetInstance().RemoveTemplateForTests(name); }
};

// Pieces made on a board node of their own.
class BoardPieceTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    board = MakeNode("board");
  }
  Bubble* Make(BallType type) {
    Bubble* ball = Bubble::Create(type);
    board->AddChild(ball);
    return ball;
  }
  Bubble* Make(int type) { return Make(static_cast<BallType>(type)); }
  Cover* Make(Property p, int32_t branch) {
    Cover* cover = Cover::Create(p, branch);
    board->AddChild(cover);
    return cover;
  }
  CCNode* board = nullptr;
};

}  // namespace qb::testing
