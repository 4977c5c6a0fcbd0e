#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "play/input/AimPreview.h"

namespace qb {

class GameLayer;
class IBubble;
class ProjectionNode;
class TouchSimulator;

// The play layer's touches: a touch on the launcher's swap control swaps the balls, any other
// aims the launcher while the landing cell shows a ghost of the loaded ball and the board shows
// what the aim would do (AimPreview), and the release fires through the turn (or reports a
// failed shot when the aim is not valid). A touch the layer refused at its start (input locked,
// or the turn not waiting) is ignored to its end.
class AimInput {
 public:
  explicit AimInput(GameLayer& layer) : layer_(layer), preview_(layer) {}

  // Registers the handlers with the layer's touch component and lets it pick every physics
  // layer but the balls', the walls' and the ignored ones.
  void Attach(TouchSimulator& touches);
  // Points in world units.
  bool OnTouchBegan(engine::Vec2 point);
  void OnTouchMoved(engine::Vec2 point);
  void OnTouchEnded(engine::Vec2 point);

  // The ghost of `ball` on the landing cell of the current aim; none for a fire ball, without a
  // valid landing cell, or with the preview switched off.
  void ShowProjectionBubble(IBubble* ball);
  void HideProjectionBubble();
  ProjectionNode* projection() const { return projection_.Get(); }
  bool IsTouchSwap() const { return isTouchSwap_; }
  // The cannons and see-through balls of the current aim.
  AimPreview& Preview() { return preview_; }
  // Previews the landing cell (on by default).
  bool useTargetBubbleTip = true;

 private:
  bool Waiting() const;
  void Aim(engine::Vec2 point);
  void SetMaskUIPointer(bool mask);

  GameLayer& layer_;
  AimPreview preview_;
  engine::Handle<TouchSimulator> touches_;
  engine::Handle<ProjectionNode> projection_;
  bool isTouchSwap_ = false;
  bool touching_ = false;
};

}  // namespace qb
