/*
 * Draws a mouth whose type, counted from 128, holds its direction in the quotient by 3 and its way
 * of turning in the remainder. Face applies both the angle and the flip, so they stay in step
 * after a type change. Active loops the eating animation until Stand brings back the idle one.
 */
#include "play/bubbles/ChompyBubble.h"

#include "scene/CCMarrow.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

namespace {
// Three types a direction: clockwise, anticlockwise, non-spinning.
enum Turning { kClockwise = 0, kAnticlockwise = 1, kStill = 2 };

// These are the turns that cross the flip border between directions 1 and 2 or 4 and 5. For
// example, 131 is direction 1 clockwise, and 135 is direction 2 anticlockwise.
bool FlipsOnTurnFrom(int32_t type) { return type == 131 || type == 135 || type == 140 || type == 144; }
}  // namespace

bool ChompyBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "bigmouth";
  config.marrow.animation = "bigmouth_stand";
  config.activeMarrow.animation = "bigmouth_show";
  config.dieMarrow.animation = "bigmouth_dead";
  config.foregroundMarrow = Config::Marrow(true);
  int32_t turning = (ToInt(GetTypeId()) - 128) % 3;
  config.foregroundMarrow.name = turning == kStill ? "" : "rotate_sign";
  config.foregroundMarrow.animation = turning == kClockwise ? "shun" : "ni";
  Bubble::Init();
  Face();
  return true;
}

void ChompyBubble::UpdateFlip() {
  int32_t d = Direction();
  if (CCMarrow* art = GetConfig().marrow.node.Get()) art->SetSkeletonFlipY(d >= 2 && d <= 4);
}

void ChompyBubble::Face() {
  if (CCMarrow* art = GetConfig().marrow.node.Get()) art->SetRotation(static_cast<float>(GetBallRotation()));
  UpdateFlip();
}

void ChompyBubble::Stand() {
  Config::Marrow& main = GetConfig().marrow;
  if (CCMarrow* art = main.node.Get()) art->SetAnimation(0, main.animation, true);
}

void ChompyBubble::Active(const Argument& argument) {
  SetTypeId(argument.ballType);
  Face();
  if (CCMarrow* art = GetConfig().marrow.node.Get()) art->SetAnimation(0, GetConfig().activeMarrow.animation, true);
  PlaySound("sounds/bigmouth_eat");
}

void ChompyBubble::Spin(const Argument& argument) {
  int32_t previous = ToInt(GetTypeId());
  SetTypeId(argument.ballType);
  CCMarrow* art = GetConfig().marrow.node.Get();
  Argument::Callback report = argument.callback;
  auto done = [report] {
    if (report) report(0);
  };
  // A turn still running would fight the new one over the angle.
  if (art) art->StopAllAction();
  if (art && !FlipsOnTurnFrom(previous)) return TurnTo(art, static_cast<float>(GetBallRotation()), kTurnSeconds, done);
  // A flipping turn, or a mouth without art, takes its new pose at once. The delay then runs on
  // the bubble itself, so the callback comes after the same 0.1 s as in an animated turn.
  Face();
  RunAction(std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(kTurnSeconds), std::make_shared<PelCallFunc>(done)));
}

void ChompyBubble::Die(const Argument& argument) {
  Vanish();
  PlaySound("sounds/bigmouth_dead");
  Bubble::Die(argument);
}

}  // namespace qb
