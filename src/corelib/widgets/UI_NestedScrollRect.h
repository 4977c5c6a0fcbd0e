#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

namespace qb {

// Shares the drags of a scroll view with another (by default the nearest enclosing one): a
// mostly sideways drag goes to the view that scrolls sideways, a mostly vertical one to the view
// that scrolls up and down; the end of a drag enables both again.
class UI_NestedScrollRect : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  engine::ScrollRect* anotherScrollRect() const;
  void SetAnotherScrollRect(engine::ScrollRect* view);
  bool thisIsUpAndDown = true;

  // Fields: "thisIsUpAndDown", "anotherScrollRect" (a path).
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  // Enables the inner view and disables the other, or the reverse.
  void EnableThis(bool thisOne);

  engine::Handle<engine::ScrollRect> anotherScrollRect_;
  engine::Handle<engine::ScrollRect> thisScrollRect_;
};

}  // namespace qb
