#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace qb {

class CCMarrow;
class CCNode;

// The play layer's short skeletal tips (shots-left warnings, booster-ready notices, star
// flights), played one at a time over the board: a tip waits in the queue until the one before
// it has finished its main animation.
class TipsEffectQueue {
 public:
  // One queued tip.
  struct EffectData {
    EffectData(engine::Handle<CCNode> parentNode, std::string marrowName, std::string animationName,
               std::string endAnimationName, engine::Vec3 position, std::string name, int32_t zOrder,
               std::string sortingLayerName, std::function<void(CCMarrow*)> callBack = {},
               std::function<void()> startCallBack = {});
    std::string marrowName;
    std::string animationName;
    // Played once after the main animation, the node then stays; empty: the node goes.
    std::string endAnimationName;
    engine::Handle<CCNode> parentNode;
    // A parent that is not a node (a HUD mark) when parentNode is none: the tip hangs on it
    // at its world size.
    engine::Handle<engine::GameObject> parentObject;
    // Added to the node's world position once it hangs from its parent.
    engine::Vec3 position;
    std::string name;
    int32_t zOrder = 0;
    std::string sortingLayerName;
    // With the node, when the main animation completes.
    std::function<void(CCMarrow*)> callBack;
    std::function<void()> startCallBack;
  };

  // The notices that lose their point once the level is won or lost.
  static bool IsDroppedAtLevelEnd(std::string_view animationName);

  void Push(EffectData effectData) { effectDatas_.push_back(std::move(effectData)); }
  // One timer step: plays the first tip when none is playing, then, once the level is over,
  // drops the notices that no longer apply. True when the queue is empty (the timer stops).
  bool UpDate(bool levelOver);
  // Plays one tip now; a tip whose skeleton or animation does not exist is dropped (logged).
  void Show(const EffectData& effectData);
  bool IsRunning() const { return *running_; }
  const std::vector<EffectData>& effectDatas() const { return effectDatas_; }
  void Clear() { effectDatas_.clear(); }

 private:
  std::vector<EffectData> effectDatas_;
  // Shared with the playing tip's completion, which may come after the queue is gone.
  std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

}  // namespace qb
