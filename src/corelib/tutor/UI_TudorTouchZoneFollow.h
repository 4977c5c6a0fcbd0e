#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace qb {

class UI_TutorLayer;

// Keeps a tutorial hole, its hint object and the touch rectangle on a control that moves; the
// rectangle opens after a delay of real time.
class UI_TudorTouchZoneFollow : public engine::Component {
 public:
  void Init(UI_TutorLayer* l, engine::RectTransform* rt, engine::Canvas* wc, engine::GameObject* so, float dt,
            std::function<void()> ac);

 protected:
  void Update() override;

 private:
  engine::Handle<UI_TutorLayer> mUI_TutorLayer_;
  engine::Handle<engine::RectTransform> mDestControlRT_;
  engine::Handle<engine::Canvas> mWorldCanvas_;
  engine::Handle<engine::GameObject> mShowObject_;
  float mSetIgnoreZoneDelayTime_ = 0;
  std::function<void()> mAfterIgnoreZoneTimeAction_;
  bool mWillDelayCallAction_ = false;
};

}  // namespace qb
