/*
 * Draws a bow whose type number holds both its facing and its way of turning. Counting from 96,
 * the quotient by 4 picks the art and the remainder picks the angle. Spin turns the art after a
 * type change, and Die sends the death art off as the arrow.
 */
#include "play/bubbles/ArcheryBubble.h"

#include <array>
#include <cmath>
#include <numbers>

#include "board/seams/GameSortingLayers.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "scene/CCMarrow.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoMoveBy.h"

namespace qb {

namespace {
// By group: clockwise, anticlockwise, non-spinning.
constexpr std::array<const char*, 3> kStand = {"stand_laser_2", "stand_laser_3", "stand_laser_1"};
constexpr std::array<const char*, 3> kShow = {"show_laser_2", "show_laser_3", "show_laser_1"};
constexpr float kPastFullTurn = 270;
}  // namespace

bool ArcheryBubble::Init() {
  Config& config = GetConfig();
  config.zorder = 1;
  // A group outside 0 to 2 falls back to the non-spinning art, which keeps the array index in
  // range.
  int32_t group = Group() >= 0 && Group() < 3 ? Group() : 2;
  config.marrow.name = "archery";
  config.marrow.animation = kStand[group];
  config.dieMarrow.name = "archery";
  config.dieMarrow.animation = kShow[group];
  Bubble::Init();
  if (CCMarrow* art = config.marrow.node.Get()) art->SetRotation(GetRotationByLevel());
  return true;
}

void ArcheryBubble::Spin(const Argument& argument) {
  SetTypeId(argument.ballType);
  CCMarrow* art = GetConfig().marrow.node.Get();
  if (!art) return;
  bool past = GetTypeId() == BallType::eArcheryRightAnticlockwise;
  // This one type turns to 270 degrees as given; the others take the shortest way to their own
  // angle.
  float angle = past ? kPastFullTurn : GetRotationByLevel();
  engine::Tweens::Rotate(art->transform(), {0, 0, angle}, kTurnSeconds,
                         past ? engine::RotateMode::Beyond360 : engine::RotateMode::Shortest, engine::Space::Local);
}

void ArcheryBubble::Die(const Argument& argument) {
  Vanish();
  Bubble::Die(argument);
  PlaySound("sounds/archery");
  CCMarrow* arrow = GetConfig().dieMarrow.node.Get();
  if (!arrow) return;
  float a = GetRotationByLevel();
  // The art's angle becomes a flight line: 90 gives 0 radians and a move of (-10, 0), to the left;
  // 30 gives -60 degrees and about (-5, 8.7), up and left.
  float rad = (a - 90) * std::numbers::pi_v<float> / 180;
  arrow->SetRotation(a);
  PlayParticle("free_item_gas", arrow, 0);
  // Under the bow's parent, the arrow flies on its own and no longer follows the bow.
  if (CCNode* parent = GetParent()) parent->AddChild(arrow, 0, 0, GameSortingLayers::EffectLayer, true);
  arrow->RunAction(std::make_shared<VoSequence>(
      std::make_shared<VoMoveBy>(kArrowSeconds, -kArrowReach * std::cos(rad), -kArrowReach * std::sin(rad)),
      std::make_shared<VoRemoveSelf>()));
}

}  // namespace qb
