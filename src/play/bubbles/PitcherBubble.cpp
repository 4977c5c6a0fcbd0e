#include "play/bubbles/PitcherBubble.h"

#include <string>

#include "scene/CCMarrow.h"

namespace qb {

namespace {
constexpr const char* kThrowSlot = "q_fire";
}

bool PitcherBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "pachinko";
  config.marrow.animation = "pachinko_stand";
  config.showMarrow.animation = "pachinko_stand_1";
  config.activeMarrow.animation = "pachinko_show";
  config.dieMarrow.animation = "pachinko_dead";
  // The colour it throws shows as a ball in the pot's belly, drawn as the player's colour-blind
  // mode draws the balls.
  config.marrow.skin = ColourSkin();
  if (!Bubble::Init()) return false;
  // An open pitcher stands open from the start.
  if (IsOpen()) Show(Argument());
  return true;
}

std::string PitcherBubble::ColourSkin() const {
  int32_t colour = ToInt(GetBallColor());
  return colour > 0 ? std::to_string(colour) + ColorBlindSuffix() : "default";
}

void PitcherBubble::Show(const Argument&) {
  if (CCMarrow* art = GetConfig().marrow.node.Get()) art->SetAnimation(0, GetConfig().showMarrow.animation, true);
}

void PitcherBubble::Active(const Argument& argument) {
  PlaySound("sounds/pachinko_show");
  CCMarrow* art = GetConfig().marrow.node.Get();
  std::shared_ptr<engine::TrackEntry> entry;
  if (art) {
    if (Bubble* ball = Bubble::Create(GetBallColor())) art->AddSlotNode(ball, kThrowSlot);
    entry = PlayThenLoop(art, GetConfig().activeMarrow.animation, GetConfig().marrow.animation);
  }
  engine::Handle<PitcherBubble> self(this);
  BallType next = argument.ballType;
  auto thrown = [self, next] {
    PitcherBubble* pitcher = self.Get();
    if (!pitcher || next == BallType::eNull) return;
    pitcher->SetTypeId(next);
    if (CCMarrow* node = pitcher->GetConfig().marrow.node.Get()) {
      node->RemoveSlotNodes(kThrowSlot);
      node->SetSkin(pitcher->ColourSkin());
    }
  };
  if (!entry) {
    // Without the art the throw is over at once, so whoever waits for it goes on.
    thrown();
    argument.CallBack(1);
    argument.CallBack(0);
    return;
  }
  Argument::Callback report = argument.callback;
  auto pending = std::make_shared<bool>(true);
  CCMarrow::AddTrackEventNameListener(*entry, [thrown, report, pending](engine::TrackEntry&, const engine::SkeletonEvent&) {
    if (!*pending) return;
    *pending = false;
    thrown();
    if (report) report(1);
  });
  OnComplete(entry, [report] {
    if (report) report(0);
  });
}

void PitcherBubble::Die(const Argument& argument) {
  Vanish();
  PlaySound("sounds/pachinko_dead");
  Bubble::Die(argument);
}

}  // namespace qb
