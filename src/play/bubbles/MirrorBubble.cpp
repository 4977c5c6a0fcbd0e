/*
 * Shows a colour by keeping a real ball inside the mirror. The mirror's type is kEmpty plus the
 * colour, so Init and Dye can pass the bare colour to ChangeBubble, which makes the inner ball or
 * retypes it. Dye's later steps run from animation callbacks, and Die breaks the inner ball before
 * the mirror.
 */
#include "play/bubbles/MirrorBubble.h"

#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb {

namespace {
constexpr int32_t kInnerZOrder = 5;
}

bool MirrorBubble::Init() {
  Config& config = GetConfig();
  config.sprite = Config::Sprite(9);
  config.sprite.name = "jingzi";
  config.dyeMarrow = Config::Marrow(false, 11);
  config.dyeMarrow.name = "jingzi";
  config.dyeMarrow.animation = "change_jingzi";
  config.shineMarrow = Config::Marrow(false, 10);
  config.shineMarrow.name = "jingzi";
  config.shineMarrow.animation = "stand_jingzi0";
  config.dieMarrow.name = "jingzi";
  config.dieMarrow.animation = "dead_jingzi";
  Bubble::Init();
  if (GetTypeId() != kEmpty) ChangeBubble(ToInt(GetBallColor()));
  return true;
}

void MirrorBubble::ChangeBubble(int32_t color) {
  if (Bubble* inner = bu.Get()) {
    inner->SetTypeId(static_cast<BallType>(color));
    return;
  }
  Bubble* made = Bubble::Create(static_cast<BallType>(color));
  if (!made) return;
  // The inner ball breaks together with the mirror, so it must not pay a score of its own.
  made->SetPaysScore(false);
  AddChild(made, kInnerZOrder);
  bu = made;
}

void MirrorBubble::Dye(int32_t color) {
  Config& config = GetConfig();
  // An empty mirror takes its colour at once, with no change animation. For colour 4 the mirror
  // becomes kEmpty + 4 and the inner ball gets type 4.
  if (GetTypeId() == kEmpty) {
    if (color == 0) return;
    SetTypeId(static_cast<BallType>(ToInt(kEmpty) + color));
    ChangeBubble(color);
    return;
  }
  CCMarrow* dye = CreateMarrow(config.dyeMarrow);
  SetTypeId(static_cast<BallType>(ToInt(kEmpty) + color));
  // The mirror may be gone before the animation ends, so the callbacks hold a handle and check it.
  engine::Handle<MirrorBubble> self(this);
  if (color == 0) {
    if (Bubble* inner = bu.Get()) inner->SetVisible(false);
    if (!dye) return;
    OnComplete(dye->GetCurrent(0), [self] {
      if (MirrorBubble* mirror = self.Get())
        if (CCMarrow* node = mirror->GetConfig().dyeMarrow.node.Get()) node->SetVisible(false);
    });
    return;
  }
  PlaySound("sounds/jingzi_bianse");
  if (!dye) {
    ChangeBubble(color);
    return;
  }
  if (CCSprite* glass = config.sprite.node.Get()) glass->SetVisible(false);
  std::shared_ptr<engine::TrackEntry> entry = dye->GetCurrent(0);
  if (!entry) return;
  // The mirror's type has already changed, but the inner ball waits for the "bianse" event, so the
  // visible colour turns in step with the animation.
  CCMarrow::AddTrackEventNameListener(*entry, [self, color](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.name() != "bianse") return;
    if (MirrorBubble* mirror = self.Get()) mirror->ChangeBubble(color);
  });
  OnComplete(entry, [self] {
    MirrorBubble* mirror = self.Get();
    if (!mirror) return;
    if (CCMarrow* node = mirror->GetConfig().dyeMarrow.node.Get()) node->SetVisible(false);
    if (CCSprite* glass = mirror->GetConfig().sprite.node.Get()) glass->SetVisible(true);
  });
}

void MirrorBubble::Die(const Argument& argument) {
  Vanish();
  if (Bubble* inner = bu.Get()) inner->Die(argument);
  PlaySound("sounds/jingzi_sui");
  Bubble::Die(argument);
}

}  // namespace qb
