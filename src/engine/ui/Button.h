#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that runs its click listeners when clicked with the primary button or submitted
// (Return while selected), while it is active and interactable. The listener list keeps order;
// a listener added twice runs twice; Set replaces them all.
//
//   button->onClick().Add([this] { Close(); });
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<>& onClick() { return onClick_; }
  // Runs the listeners when the button is active and interactable.
  void Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(PointerEventData& data) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
