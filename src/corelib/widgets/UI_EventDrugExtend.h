/*
 * Forwards each stage of a drag straight to its callback, with the event data passed by reference;
 * a stage with no callback is ignored.
 */
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace qb {

// Hands the object's begin-drag, drag and end-drag events to callbacks.
class UI_EventDrugExtend : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  using DragDelegate = std::function<void(const engine::PointerEventData&)>;
  void OnBeginDrag(engine::PointerEventData& data) override {
    if (OnDragEnter) OnDragEnter(data);
  }
  void OnDrag(engine::PointerEventData& data) override {
    if (OnDragging) OnDragging(data);
  }
  void OnEndDrag(engine::PointerEventData& data) override {
    if (OnDragEnd) OnDragEnd(data);
  }

  // Each slot holds one callable, so assigning again replaces the earlier one. OnDragEnter runs
  // when a drag begins.
  DragDelegate OnDragEnter, OnDragEnd, OnDragging;
};

}  // namespace qb
