/*
 * Builds one wall brick from a stone kind and a cover kind, and opens it if it is a chest.
 * InitWith maps each kind to a sprite name, and ShowSprite turns a picture on only when its sprite
 * is found. A chest gets an animated child graphic instead of an ore picture, and TryOpenChest
 * later plays it and destroys the brick.
 */
#include "events/drill/BrickNode.h"

#include <string>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "events/drill/DrillSystem.h"
#include "scene/AssetManager.h"
#include "scene/MarrowGraphic_Extend.h"

namespace qb {

namespace {
// Kinds without a picture give null, which ShowSprite takes as nothing to show.
const char* StoneSprite(BrickType type) {
  switch (type) {
    case BrickType::eStone1: return "stone_1";
    case BrickType::eStone2: return "stone_2";
    case BrickType::eStone3: return "stone_3";
    case BrickType::eStone4: return "stone_4";
    default: return nullptr;
  }
}

const char* OreSprite(BrickCoverType cover) {
  switch (cover) {
    case BrickCoverType::eGold1: return "ore_1_1";
    case BrickCoverType::eGold2: return "ore_1_2";
    case BrickCoverType::eGold3: return "ore_1_3";
    case BrickCoverType::eGold4: return "ore_2_1";
    case BrickCoverType::eGold5: return "ore_2_2";
    case BrickCoverType::eGold6: return "ore_2_3";
    default: return nullptr;
  }
}
}  // namespace

void BrickNode::Deserialize(const engine::Fields& fields) {
  block_image = fields.ComponentRef<engine::Image>("block_image");
  gold_image = fields.ComponentRef<engine::Image>("gold_image");
}

void BrickNode::InitWith(int32_t brickType, int32_t coverType, int32_t col) {
  // ShowSprite only ever turns pictures on, so both are hidden first; a brick without ore then
  // keeps its ore picture off.
  for (engine::Image* image : {block_image.Get(), gold_image.Get()})
    if (image) image->gameObject()->SetActive(false);
  _type = static_cast<BrickType>(brickType);
  _coverType = static_cast<BrickCoverType>(coverType);
  // Stored from 1, so the caller's column 0 becomes 1.
  _col = col + 1;
  ShowSprite(block_image.Get(), StoneSprite(_type));
  if (_coverType == BrickCoverType::eChest)
    MakeChest();
  else
    ShowSprite(gold_image.Get(), OreSprite(_coverType));
}

void BrickNode::ShowSprite(engine::Image* image, const char* name) {
  if (!image || !name) return;
  DrillSystem* drill = DrillSystem::GetInstance();
  auto sprite = drill ? drill->GetBlockSprite(name) : nullptr;
  if (!sprite) return;
  // The sprite goes in before SetNativeSize, which takes its size from it.
  image->SetSprite(sprite);
  image->SetNativeSize();
  image->transform()->SetLocalPosition({0, 0, 0});
  image->gameObject()->SetActive(true);
}

void BrickNode::MakeChest() {
  chest_marrow = AssetManager::GetInstance().InstantiateRdModule<MarrowGraphic_Extend>("drill_giftbox");
  if (!chest_marrow) return;
  engine::Transform* chest = chest_marrow->transform();
  chest->SetParent(transform(), false);
  chest->SetLocalScale({1, 1, 1});
  chest->SetLocalPosition({0, 0, 0});
  chest_marrow->SetAnimation(0, "stand", true);
}

// If the brick is gone before the delay ends, neither callback runs.
void BrickNode::TryOpenChest(float deleayTime, std::function<void()> callback, std::function<void()> endCallback) {
  engine::Handle<BrickNode> self(this);
  engine::Tweens::DelayedCall(deleayTime, [self, callback = std::move(callback), endCallback = std::move(endCallback)] {
    if (!self) return;
    if (callback) callback();
    SoundManagerEx::PlaySound(SoundManager::GetInstance(), "sounds/drill_giftbox", 0);
    auto opening = self->chest_marrow ? self->chest_marrow->SetAnimation(0, "open", false) : nullptr;
    // Shared by both ways out, so endCallback and the removal happen with or without an animation.
    auto finish = [self, endCallback] {
      if (endCallback) endCallback();
      // Tested again because endCallback may have removed the brick itself.
      if (self) engine::Destroy(self->gameObject());
    };
    if (!opening) {
      finish();
      return;
    }
    opening->onComplete().Add([finish](engine::TrackEntry&) { finish(); });
  })->SetTarget(this);
}

}  // namespace qb
