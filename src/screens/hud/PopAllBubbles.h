#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "scene/CCNode.h"

namespace engine {
class Text;
}

namespace qb {

class CCMarrow;

// The all-bubbles banner as a scene node: a skeleton whose "text" slot a label follows, played
// once after a short wait; on the animation's "fade_out" the node fades, calls back and removes
// itself. An animation without that event leaves the banner up and never calls back.
class PopAllBubbles : public CCNode {
 public:
  static constexpr float kTextFadeSeconds = 0.17f;
  static constexpr float kFadeOutSeconds = 0.33f;

  void Play(std::function<void()> callBack);
  void PlayMarrow();

  engine::Handle<CCMarrow> marrow;
  engine::Handle<engine::Text> tb;
  float delay_time = 0.5f;
  float oldPositionY = 0;
  std::function<void()> endCallBack;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  // The follower: the label takes the slot's scale and place at the end of every frame.
  void LateUpdate() override;

 private:
  void UpdateMarrow();

  bool following_ = false;
  bool fading_ = false;
};

}  // namespace qb
