/*
 * Shows a chain either as a skeleton or as a sprite with separate crack effects; the marrow name
 * chosen in Init decides which, and Skeletal reads it back. A stage loss plays the old stage's
 * death animation before UpdateMarrow renames the config for the new stage. On the last stage the
 * sprite form plays its crack first and reaches Cover::Die from the crack's callback.
 */
#include "play/covers/LockCover.h"

#include "board/seams/GameSortingLayers.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb {

namespace {
constexpr int32_t kBurstZOrder = 2;
}

bool LockCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = StageName("chain{}");
  if (HasMarrow(kChain)) {
    config.marrow.name = kChain;
  } else {
    config.dieMarrow.name = "ball_effect";
    config.zorder = kLayer1;
  }
  // Has to follow the naming above, because Skeletal compares the marrow's name to pick the
  // animation pattern.
  UpdateMarrow();
  return Cover::Init();
}

void LockCover::UpdateMarrow() {
  Config& config = GetConfig();
  if (Skeletal()) {
    config.marrow.animation = StageName("stand_0{}");
    config.dieMarrow.animation = StageName("dead_0{}");
  } else {
    config.dieMarrow.animation = StageName("chain{}_dead");
  }
}

void LockCover::PlayCrack(const Argument& argument, Callback done) {
  GameLayer* layer = LayerOf(argument);
  // Works on a copy with no node, so the effect does not take the place of a node kept in the
  // config.
  Config::Marrow crack = GetConfig().dieMarrow;
  crack.node = nullptr;
  CCMarrow* effect = CreateMarrow(crack, layer ? static_cast<CCNode*>(layer) : this);
  if (!effect) {
    CCNode* parent = GetParent();
    PlayParticle("dead_chain1", parent ? parent : this, kBurstZOrder);
    // With no effect there is no completion to wait for, so done runs at once; a caller gets its
    // callback on both paths.
    if (done) done();
    return;
  }
  // The effect may hang on the game layer instead of this cover, so it is placed by world
  // position.
  effect->SetWorldPosition(worldPosition());
  SetLayer(effect, GameSortingLayers::EffectLayer);
  engine::Handle<CCMarrow> self(effect);
  effect->SetCompleteListener([self, done](engine::TrackEntry&) {
    if (CCMarrow* node = self.Get()) {
      SetLayer(node, GameSortingLayers::BubbleLayer);
      node->RemoveFromParent();
    }
    if (done) done();
  });
}

void LockCover::SetBranch(const Argument& argument) {
  PlaySound("sounds/ball_chain_dead");
  if (EndsAt(argument, true)) return;
  Config& config = GetConfig();
  config.sprite.name = StageName("chain{}");
  if (CCMarrow* chain = config.marrow.node.Get()) {
    // The config still holds the animation of the stage just lost; calling UpdateMarrow first
    // would play the new stage's death instead.
    chain->SetAnimation(0, config.dieMarrow.animation, false);
    UpdateMarrow();
    chain->AddAnimation(0, config.marrow.animation, true);
    return;
  }
  UpdateSprite();
  PlayCrack(argument, nullptr);
  UpdateMarrow();
}

void LockCover::Die(const Argument& argument) {
  SetTag(-1);
  if (Skeletal()) return Cover::Die(argument);
  if (CCSprite* sprite = GetConfig().sprite.node.Get()) sprite->SetVisible(false);
  engine::Handle<LockCover> self(this);
  // The callback can run after Die has returned, when the caller's argument may no longer exist,
  // so it keeps a copy.
  Argument kept = argument;
  PlayCrack(argument, [self, kept] {
    LockCover* lock = self.Get();
    if (!lock) return;
    lock->GetConfig().dieMarrow.animation.clear();  // the crack has played
    lock->Cover::Die(kept);
  });
}

}  // namespace qb
