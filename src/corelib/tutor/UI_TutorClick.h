#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace qb {

// A tap receiver: a press and release that moved less than 10 px raises OnClick, once in the
// receiver's life (a drag that ends on it does not count).
class UI_TutorClick : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override { PointDownPos_ = data.position; }
  void OnPointerClick(engine::PointerEventData& data) override;

  engine::Event<> OnClick;
  engine::Event<> OnPointerUpEvent;  // never raised

 private:
  bool mEventUsed = false;
  engine::Vec2 PointDownPos_;
};

}  // namespace qb
