#pragma once
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenKinds.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RecyclingScroller;
}

namespace qb {

class MainScrollerController;

// Turns a finished drag on the pager into a snap: a drag further than normalSpace, or a flick
// (shorter than fastTime) further than fastSpace, turns one page; anything less snaps back.
class FlickSnap : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  // The page a drag that moved dx screen pixels in t seconds, starting on page current, ends
  // on (−1 when no page was under the view).
  int TargetPage(int current, float dx, float t) const;

  engine::Handle<engine::RecyclingScroller> scroller;
  engine::Handle<MainScrollerController> mainScrollerController;
  engine::Ease snapTweenType = engine::Ease::OutQuad;
  float snapTweenTime = 0.3f;
  int MaxDataElements = 0;
  float fastTime = 0.2f;
  float fastSpace = 0.2f;
  float normalSpace = 5;
  int screenSpace = 120;
  float width = 0;

 protected:
  // Fields: "scroller", "mainScrollerController" (paths), "snapTweenType" (an ease number),
  // "snapTweenTime", "fastTime", "fastSpace", "normalSpace", "screenSpace".
  void Deserialize(const engine::Fields& fields) override;

 private:
  double startTime = 0;
  bool _isDragging = false;
  engine::Vec2 _dragStartPosition;
  int _currentIndex = -1;
  bool isTouch = true;
};

}  // namespace qb
