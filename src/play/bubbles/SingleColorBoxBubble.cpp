/*
 * Keeps the box's colour inside its type id and shows it through one of three kinds of art. Init
 * picks the art, and Dye and Die then ask which kind is live. A plain sprite serves when neither
 * animated art exists.
 */
#include "play/bubbles/SingleColorBoxBubble.h"

#include <array>
#include <fmt/format.h>

#include "scene/CCMarrow.h"

namespace qb {

namespace {
// By colour 0 (none) to 6.
constexpr std::array<const char*, 7> ANIMATION_NAMES = {
    "dyeing_grey_stand",   "dyeing_blue_stand",  "dyeing_purple_stand", "dyeing_skyblue_stand",
    "dyeing_yellow_stand", "dyeing_green_stand", "dyeing_red_stand"};
constexpr std::array<const char*, 7> PARTICLE_NAMES = {
    "",  "dyeing_blue_boom", "dyeing_purple_boom", "dyeing_skyblue_boom", "dyeing_yellow_boom", "dyeing_green_boom",
    "dyeing_red_boom"};
constexpr int32_t kBurstZOrder = 10;

// Anything outside 0 to 6 counts as 0, so the result can index both seven-entry tables: 4 stays 4,
// 7 becomes 0.
int32_t ColorIndex(BallType color) {
  int32_t c = ToInt(color);
  return c >= 0 && c <= 6 ? c : 0;
}
}  // namespace

bool SingleColorBoxBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "color_000";
  if (HasMarrow("change_color")) {
    config.marrow.name = "change_color";
    config.marrow.animation = "stand";
    config.dieMarrow.animation = "boom";
    config.dieParticle.name = "ranseqiu_boom";
    config.dieParticle.zorder = kBurstZOrder;
  } else if (HasMarrow("ball_effect", ANIMATION_NAMES[0])) {
    config.marrow.name = "ball_effect";
    config.marrow.animation = ANIMATION_NAMES[0];
    config.dieMarrow.animation = "ranseqiu_boom";
  }
  config.marrow.skin = std::string(BallTypeName(static_cast<BallType>(ColorIndex(GetBallColor()))));
  Bubble::Init();
  // Dye looks for the live art node, so it has to follow the base Init.
  if (GetBallColor() != BallType::eNull) Dye(ToInt(GetBallColor()));
  return true;
}

void SingleColorBoxBubble::Dye(int32_t color) {
  color = ColorIndex(static_cast<BallType>(color));
  // The id is the uncoloured id plus the colour: colour 3 is stored as kUncoloured + 3, and
  // GetBallColor subtracts to get 3 back.
  SetTypeId(static_cast<BallType>(ToInt(kUncoloured) + color));
  Config& config = GetConfig();
  if (HasChangeArt()) {
    config.marrow.SetSkin(BallTypeName(static_cast<BallType>(color)));
  } else if (HasEffectArt()) {
    config.marrow.animation = ANIMATION_NAMES[color];
    config.marrow.node.Get()->SetAnimation(0, config.marrow.animation, true);
  } else {
    config.sprite.name = fmt::format("color_00{}", color);
    UpdateSprite();
  }
}

void SingleColorBoxBubble::Die(const Argument& argument) {
  // The answer depends on the art node, so it is taken before HideAll touches the art.
  bool effectArt = HasEffectArt();
  HideAll();
  if (effectArt) {
    PlaySound("sounds/colorball");
    PlayParticle(PARTICLE_NAMES[ColorIndex(GetBallColor())], kBurstZOrder);
  } else {
    PlaySound("sounds/pop_colorchange");
  }
  Bubble::Die(argument);
  SetLocalZOrder(GetLocalZOrder() + 2);
}

}  // namespace qb
