/*
 * Drives one touch from press to release and turns it into a swap, a shot or a failed shot. The
 * press decides whether the touch is accepted and whether it is a swap; moves and the release act
 * only on an accepted touch and check again that the turn is still waiting. Each aiming step
 * updates the launcher first, then the ghost and the board preview, which both read the launcher's
 * aim line. The release settles the preview, hands the angle to the turn and then clears the
 * ghost.
 */
#include "play/input/AimInput.h"

#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Layers.h"
#include "play/GameLayer.h"
#include "play/effects/ProjectionNode.h"
#include "play/input/TouchSimulator.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "play/piece/Bubble.h"

namespace qb {

void AimInput::Attach(TouchSimulator& touches) {
  touches_ = &touches;
  touches.SetEnabled(true);
  touches.RegisterEventHandler([this](engine::Vec2 p) { return OnTouchBegan(p); }, [this](engine::Vec2 p) { OnTouchMoved(p); },
                               [this](engine::Vec2 p) { OnTouchEnded(p); }, nullptr);
  touches.SetEnableLayerMask(true);
  touches.SetLayerMask(~engine::Layers::GetMask("Bubble", "Wall", "Ignore Raycast"));
  SetMaskUIPointer(true);
}

void AimInput::SetMaskUIPointer(bool mask) {
  if (TouchSimulator* touches = touches_.Get()) touches->SetMaskUIPointer(mask);
}

bool AimInput::Waiting() const {
  const BoardContext* board = layer_.Board();
  return layer_.TouchEnabled() && board && board->gameState == GameStateEnum::eWaiting;
}

bool AimInput::OnTouchBegan(engine::Vec2 point) {
  // Cleared before the checks, so that a refused press also makes the later moves and the release
  // of that touch return early.
  touching_ = false;
  Battery* battery = layer_.GetBattery();
  if (!Waiting() || !battery) return false;
  touching_ = true;
  isTouchSwap_ = battery->IsTouchSwap(point);
  if (isTouchSwap_) return true;
  layer_.StopTeach();
  // The top board dims and the booster tips go while the player aims.
  if (IGameHud* hud = layer_.GameHud()) {
    hud->HideTitle();
    hud->ClearPropTips();
  }
  Aim(point);
  SetMaskUIPointer(false);
  return true;
}

void AimInput::Aim(engine::Vec2 point) {
  Battery* battery = layer_.GetBattery();
  // The launcher must take the new point first: the ghost and the preview below work from the aim
  // line data it holds.
  battery->OnTouchMoved(point);
  ShowProjectionBubble(battery->GetMainBall());
  preview_.OnAimBegan();
}

void AimInput::OnTouchMoved(engine::Vec2 point) {
  Battery* battery = layer_.GetBattery();
  if (!touching_ || !Waiting() || !battery) return;
  if (isTouchSwap_) {
    // A finger that leaves the swap control aims from its next move on.
    isTouchSwap_ = battery->IsTouchSwap(point);
    return;
  }
  layer_.StopTeach();
  Aim(point);
}

void AimInput::OnTouchEnded(engine::Vec2 point) {
  Battery* battery = layer_.GetBattery();
  bool began = touching_;
  touching_ = false;
  if (!began || !Waiting() || !battery) return;
  // A swap needs a touch that began on the control and is still on it at the release; otherwise
  // the release goes on as an aim.
  if (isTouchSwap_ && battery->IsTouchSwap(point)) {
    battery->OnSwapTouch(point);
    return;
  }
  isTouchSwap_ = false;
  // During the lesson the aim jumps to the release point first.
  if (layer_.Teach().basicTeach()) battery->OnTouchMoved(point);
  layer_.StopTeach();
  // Settled before the turn gets the shot, so cannons that this aim does not turn are back to
  // their own kind when it fires.
  preview_.OnAimEnded();
  AimLine* aim = battery->GetAimLine();
  // With no balls left the release neither fires nor counts as a failed shot, but the title, ghost
  // and launcher below are still put back.
  if (layer_.Board()->remainingbubble > 0 && aim) {
    const IAimLine::AimLineData& data = aim->GetAimLineData();
    if (data.path.empty()) {
      layer_.Turn().OnShootFail();
      layer_.Teach().OnShootFail();
    } else {
      layer_.Turn().OnTouchEnded(data.angle);
    }
  }
  if (IGameHud* hud = layer_.GameHud()) hud->ShowTitle();
  HideProjectionBubble();
  battery->OnTouchEnded(point);
  SetMaskUIPointer(true);
}

void AimInput::ShowProjectionBubble(IBubble* ball) {
  Battery* battery = layer_.GetBattery();
  AimLine* aim = battery ? battery->GetAimLine() : nullptr;
  if (!useTargetBubbleTip || !ball || !aim || !aim->GetExtensionCord()) return;
  BallType type = ball->GetTypeId();
  if (type == BallType::ePropFlame || type == BallType::ePropFreeFlame) return;
  const IAimLine::AimLineData& data = aim->GetAimLineData();
  // The path is tested for emptiness first because its last point is read right after.
  IntCoord landing = data.path.empty() ? IntCoord::NPOS : layer_.AdjustPlaceCoord(data.hitCoord, data.turningPoint, data.path.back());
  if (landing == IntCoord::NPOS) {
    HideProjectionBubble();
    return;
  }
  ProjectionNode* preview = projection_.Get();
  // While the aim stays on the same landing cell the ghost is kept as it is.
  if (preview && preview->GetLocation() == landing) return;
  if (preview) {
    preview->SetLocation(landing);
    preview->SetTypeId(type);
  } else {
    // A ghost is created only when none is alive; later cells reuse it by moving it.
    preview = ProjectionNode::Create(type, landing);
    layer_.bubbleLayer()->AddChild(preview, 0, -1, GameSortingLayers::AimLineLayer);
    projection_ = preview;
  }
  preview->SetPosition(layer_.ConvertToLocalPosition(landing));
}

void AimInput::HideProjectionBubble() {
  if (ProjectionNode* preview = projection_.Get()) preview->RemoveFromParent();
  // The handle is emptied too, so the next aim creates a new ghost.
  projection_ = nullptr;
}

}  // namespace qb
