/*
 * Draws a cannon turned by its type and, on its death, plays a separate shell over it. The shell's
 * "shoot" event, not the base death, tells the caller when the shot leaves.
 */
#include "play/bubbles/CannonBubble.h"

#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"

namespace qb {

bool CannonBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "cannon";
  config.marrow.name = "cannon";
  config.marrow.animation = "cannon_stand";
  config.dieMarrow.animation = "cannon_dead_1";
  Bubble::Init();
  if (CCNode* art = MainArt()) art->SetRotation(static_cast<float>(GetBallRotation()));
  return true;
}

// Each next type number turns the art 60 degrees less: 84 would give 5130 - 5040 = 90, and 85
// gives 30.
int32_t CannonBubble::GetBallRotation() const { return 5130 - 60 * ToInt(GetTypeId()); }

void CannonBubble::Spin(const Argument& argument) {
  SetTypeId(argument.ballType);
  TurnTo(MainArt(), static_cast<float>(GetBallRotation()), kTurnSeconds);
}

void CannonBubble::Die(const Argument& argument) {
  Vanish();
  // Only the layer is passed on, so that the base cannot call the callback meant for "shoot".
  Bubble::Die(Argument().Set(argument.layer));
  if (!GetConfig().marrow.node.Get()) return;
  CCMarrow* shell = CCMarrow::Create("cannon");
  if (!shell) return;
  shell->SetRotation(static_cast<float>(GetBallRotation()));
  AddChild(shell, 100);
  std::shared_ptr<engine::TrackEntry> entry = shell->SetAnimation(0, "cannon_dead_2", false);
  if (entry) {
    // The listener runs after this call has returned, so it keeps its own copy of the callback.
    Argument::Callback report = argument.callback;
    CCMarrow::AddTrackEventNameListener(*entry, [report](engine::TrackEntry&, const engine::SkeletonEvent& e) {
      if (report && e.name() == "shoot") report(1);
    });
    engine::Handle<CCMarrow> self(shell);
    OnComplete(entry, [self] {
      if (CCMarrow* node = self.Get()) node->SetVisible(false);
    });
  }
  if (CCParticle* trail = PlayParticle("cannon_fly")) shell->AddSlotNode(trail, "cannon_fly");
}

}  // namespace qb
