/*
 * Draws a ball by its type and the colour-blind mode, repaints it with an animation, and picks its
 * removal effect from the delete type. GetSpriteName feeds Init, SetTypeId and Dye, which store
 * the name in the config before the sprite is drawn. Die marks the ball as died, plays the sounds,
 * then goes through a DieBy method or straight on; every path ends in Bubble::Die with the
 * caller's argument. Dye finishes in callbacks that hold a handle, since the ball may be gone by
 * then.
 */
#include "play/bubbles/NormalBubble.h"

#include <array>
#include <fmt/format.h>

#include "board/rules/GamePlayConfig.h"
#include "board/seams/GameSortingLayers.h"
#include "engine/core/Random.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/CCSprite.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/display/VoFadeIn.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

namespace {
// Colour 1 to 6, then the grey stone; by colour-blind mode 0 to 3.
constexpr std::array<std::array<const char*, 4>, 7> NAMES = {{
    {"blue", "blue_s", "blue_b", "blue_sb"},
    {"purple", "purple_s", "purple_b", "purple_sb"},
    {"skyblue", "skyblue_s", "skyblue_b", "skyblue_sb"},
    {"yellow", "yellow_s", "yellow_b", "yellow_sb"},
    {"green", "green_s", "green_b", "green_sb"},
    {"red", "red_s", "red_b", "red_sb"},
    {"gray", "gray", "gray_b", "gray_b"},
}};
constexpr std::array<const char*, 6> PARTICLE_OLD_NAMES = {"dead_blue",   "dead_purple", "dead_skyblue",
                                                           "dead_yellow", "dead_green",  "dead_red"};
// Indexed by mode and filled with the colour number: colour 3 in mode 2 gives dead_3_b.
constexpr std::array<const char*, 4> PARTICLE_NEW_NAMES = {"dead_{}", "dead_{}", "dead_{}_b", "dead_{}_b"};
constexpr int32_t kShowZOrder = 2;

bool UsesBoldArt(int32_t mode) { return mode >= 2; }
}  // namespace

std::string NormalBubble::GetSpriteName() const {
  if (IsGrey()) return fmt::format("gray_{}", engine::Random::Range(1, 4));
  int32_t type = ToInt(GetTypeId());
  // A type outside the table gets an empty name. Type 4 in mode 2 reads NAMES[3][2], which is
  // yellow_b.
  if (type < 1 || type > 7) return {};
  return NAMES[type - 1][ColorBlindMode()];
}

bool NormalBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = GetSpriteName();
  config.dieMarrow.name = UsesBoldArt(ColorBlindMode()) ? "basic_element_b" : "basic_element";
  config.showMarrow = Config::Marrow(false, kShowZOrder);
  config.showMarrow.name = "change_color";
  config.showMarrow.animation = "boom2";
  config.showMarrow.skin = BallTypeName(GetTypeId());
  return Bubble::Init();
}

void NormalBubble::SetTypeId(BallType type) {
  Bubble::SetTypeId(type);
  GetConfig().sprite.name = GetSpriteName();
  GetConfig().showMarrow.skin = BallTypeName(type);
  UpdateSprite();
}

void NormalBubble::OnShoot(const Argument&) { PlaySound("sounds/ball_shot"); }

void NormalBubble::RemoveSprite(Config::Sprite& slot) {
  if (CCSprite* node = slot.node.Get()) node->RemoveFromParent();
  slot.node = nullptr;
}

void NormalBubble::Dye(int32_t color) {
  // The base setter is called, not this class's override, because the override redraws at once and
  // the old picture has to stay until the animation completes.
  Bubble::SetTypeId(static_cast<BallType>(color));
  Config& config = GetConfig();
  config.sprite.name = GetSpriteName();
  config.showMarrow.skin = BallTypeName(GetTypeId());
  PlaySound("sounds/pop_colorchange");
  CCMarrow* show = CreateMarrow(config.showMarrow);
  if (!show) {
    UpdateSprite();
    return;
  }
  float duration = show->GetAnimationDuration(config.showMarrow.animation);
  config.showSprite.name = config.sprite.name;
  config.showSprite.zorder = config.sprite.zorder;
  // An earlier Dye may still be fading its sprite in, so that one is removed before a new one is
  // made.
  RemoveSprite(config.showSprite);
  CCSprite* fading = CreateSprite(config.showSprite);
  engine::Handle<NormalBubble> self(this);
  if (fading) {
    fading->SetOpacity(0);
    fading->RunAction(std::make_shared<VoSequence>(std::make_shared<VoFadeIn>(duration), std::make_shared<PelCallFunc>([self] {
                                                     if (NormalBubble* ball = self.Get()) ball->RemoveSprite(ball->GetConfig().showSprite);
                                                   })));
  }
  if (Cover* flip = GetCover(Property::eFlip)) {
    flip->PushToSlot(show);
    if (fading) flip->PushToSlot(fading);
  }
  OnComplete(show->GetCurrent(0), [self] {
    NormalBubble* ball = self.Get();
    if (!ball) return;
    // Only here does the ball's own sprite take the name stored at the start of Dye.
    ball->UpdateSprite();
    Config::Marrow& slot = ball->GetConfig().showMarrow;
    if (CCMarrow* node = slot.node.Get()) node->RemoveFromParent();
    slot.node = nullptr;
  });
}

void NormalBubble::Die(const Argument& argument) {
  SetTag(-1);
  SetDied(true);
  // This choice covers sound and shaking only: archery adds nothing, lightning shakes the layer
  // instead of playing the pop, and both still get the matching effect below.
  switch (argument.deleteType) {
    case BallDeleteType::eByArchery:
      break;
    case BallDeleteType::eByLightning:
      if (GameLayer* layer = LayerOf(argument)) layer->Shake(BallType::eLightning, TileNodeCall::eDie);
      break;
    default:
      PlaySound("sounds/ball_dead_1");
  }
  if (IsGrey()) PlaySound("sounds/stone_dead");
  switch (argument.deleteType) {
    case BallDeleteType::eByFlame:
      return DieByFlame(argument);
    case BallDeleteType::eByLava:
      return DieByLava(argument);
    case BallDeleteType::eNone:
    case BallDeleteType::eByCollision:
    case BallDeleteType::eByFall:
    case BallDeleteType::eByBlackHole:
      return Bubble::Die(argument);
    case BallDeleteType::eByBomb:
      // With propBombEffect off, a bombed ball gets just the base break.
      if (!GamePlayConfig::propBombEffect) return Bubble::Die(argument);
      return DieByMatching(argument);
    default:
      return DieByMatching(argument);
  }
}

CCParticle* NormalBubble::PlayEffectParticle(std::string_view name) {
  CCNode* parent = GetParent();
  CCParticle* particle = PlayParticle(name, parent ? parent : this, 0);
  SetLayer(particle, GameSortingLayers::EffectLayer);
  return particle;
}

void NormalBubble::DieByMatching(const Argument& argument) {
  HideAll();
  Config::Marrow burst = GetConfig().dieMarrow;
  burst.animation.clear();
  CCNode* parent = GetParent();
  // The burst is a skeleton of its own, put on the parent where there is one and placed by world
  // position, so it doesn't depend on the ball that HideAll has just been called on. If it can't
  // be made, a coloured ball falls back on the old particle names.
  CCMarrow* skeleton = burst.name.empty() ? nullptr : CCMarrow::Create(burst.name);
  int32_t color = ToInt(GetTypeId());
  std::string particle;
  if (skeleton) {
    (parent ? parent : this)->AddChild(skeleton, 0, 0, GameSortingLayers::EffectLayer);
    skeleton->SetSkin(IsGrey() ? "0" : std::to_string(color));
    skeleton->SetWorldPosition(worldPosition());
    // Range leaves out its upper bound, so this yields 0 or 1, an even pick between the two
    // animations.
    skeleton->SetAnimation(0, engine::Random::Range(0, 2) == 0 ? "dead1" : "dead2", false);
    skeleton->AutoRemove();
    particle = IsGrey() ? "shikuai_boom" : fmt::format(fmt::runtime(PARTICLE_NEW_NAMES[ColorBlindMode()]), color);
  } else if (!IsGrey() && color >= 1 && color <= 6) {
    particle = PARTICLE_OLD_NAMES[color - 1];
  }
  PlayEffectParticle(particle);
  Bubble::Die(argument);
}

void NormalBubble::DieByFlame(const Argument& argument) {
  HideAll();
  PlayEffectParticle("dead_fireball");
  Bubble::Die(argument);
}

void NormalBubble::DieByLava(const Argument& argument) {
  HideAll();
  // A grey stone tries its own particle first and takes the lava one only if that fails; a
  // coloured ball goes straight to the lava one.
  if (!IsGrey() || !PlayEffectParticle("shikuai_boom")) PlayEffectParticle("dead_lave");
  Bubble::Die(argument);
}

}  // namespace qb
