/*
 * Plays skeletal tips one after another: UpDate takes the oldest waiting tip while the shared
 * running flag is clear, and Show builds its node, hangs it from its parent and starts the main
 * animation. The completion listener clears the flag, which lets a later UpDate start the next
 * tip. Show does not look at the flag itself, so a direct call plays at once, even over a running
 * tip.
 */
#include "play/score/TipsEffectQueue.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "scene/CCMarrow.h"

namespace qb {

TipsEffectQueue::EffectData::EffectData(engine::Handle<CCNode> parentNode_, std::string marrowName_,
                                        std::string animationName_, std::string endAnimationName_,
                                        engine::Vec3 position_, std::string name_, int32_t zOrder_,
                                        std::string sortingLayerName_, std::function<void(CCMarrow*)> callBack_,
                                        std::function<void()> startCallBack_)
    : marrowName(std::move(marrowName_)),
      animationName(std::move(animationName_)),
      endAnimationName(std::move(endAnimationName_)),
      parentNode(std::move(parentNode_)),
      position(position_),
      name(std::move(name_)),
      zOrder(zOrder_),
      sortingLayerName(std::move(sortingLayerName_)),
      callBack(std::move(callBack_)),
      startCallBack(std::move(startCallBack_)) {}

// The match is on the exact main animation name, so a notice renamed in its skeleton must be
// renamed here too or it survives the level's end.
bool TipsEffectQueue::IsDroppedAtLevelEnd(std::string_view animationName) {
  static constexpr std::array<std::string_view, 3> kDropped = {"rocket_ready", "bomb_ready", "10_shots_left"};
  return std::find(kDropped.begin(), kDropped.end(), animationName) != kDropped.end();
}

bool TipsEffectQueue::UpDate(bool levelOver) {
  if (!effectDatas_.empty() && !*running_) {
    // Moved out and erased before Show, so a start callback that pushes or clears tips cannot
    // disturb the one being started.
    EffectData first = std::move(effectDatas_.front());
    effectDatas_.erase(effectDatas_.begin());
    Show(first);
  }
  // This comes after the start above: a bomb_ready at the front still plays if nothing was
  // running, while one further back is dropped.
  if (levelOver) {
    std::erase_if(effectDatas_, [](const EffectData& tip) { return IsDroppedAtLevelEnd(tip.animationName); });
  }
  // Empty means that nothing waits; the last tip may still be playing, which IsRunning tells.
  return effectDatas_.empty();
}

void TipsEffectQueue::Show(const EffectData& effectData) {
  CCMarrow* node = CCMarrow::Create(effectData.marrowName);
  if (node == nullptr) return;
  if (node->FindAnimation(effectData.animationName) == nullptr) {
    // Without its animation the tip would never complete and would hold the queue forever.
    engine::Log::Warning("GameLayer: the tip \"{}\" of \"{}\" does not exist; dropped", effectData.animationName,
                         effectData.marrowName);
    // The flag has not been set yet, so the next step can go on to the following tip.
    node->RemoveFromParent();
    return;
  }
  *running_ = true;
  if (effectData.startCallBack) effectData.startCallBack();
  std::shared_ptr<engine::TrackEntry> entry = node->SetAnimation(0, effectData.animationName, false);
  if (CCNode* parent = effectData.parentNode.Get()) {
    parent->AddChild(node);
  } else if (engine::GameObject* mark = effectData.parentObject.Get()) {
    engine::Transform* t = node->transform();
    t->SetParent(mark->transform(), false);
    engine::Vec3 scale = mark->transform()->lossyScale();
    // Cancels the mark's own scale: under a mark scaled 0.5 the local scale becomes 2. A zero
    // scale cannot be divided by, so the tip's scale is then left alone.
    if (scale.x != 0 && scale.y != 0) t->SetLocalScale({1 / scale.x, 1 / scale.y, 1});
  }
  node->SetWorldPosition(node->worldPosition() + effectData.position.xy());
  node->gameObject()->SetName(effectData.name);
  node->SetSortingLayerName(effectData.sortingLayerName);
  node->SetSortingOrder(effectData.zOrder);
  engine::Handle<CCMarrow> self(node);
  // The callback and end animation are copied because the tip's data may be gone when the track
  // completes. The flag is cleared before the callback, which therefore finds the queue free.
  CCMarrow::AddTrackCompleteListener(*entry, [self, running = running_, callBack = effectData.callBack,
                                              end = effectData.endAnimationName](engine::TrackEntry&) {
    *running = false;
    CCMarrow* shown = self.Get();
    // Called even when the node is gone, with null, so a callback must check its argument.
    if (callBack) callBack(shown);
    if (shown == nullptr) return;
    if (end.empty()) {
      shown->RemoveFromParent();
    } else {
      // The flag is already clear, so the next tip may start while this end animation plays.
      shown->SetAnimation(0, end, false);
    }
  });
}

}  // namespace qb
