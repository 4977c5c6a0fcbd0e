/*
 * Sets up a web piece from its stage, the outer ones sharing one drawing, and moves the piece to
 * the bubble layer before it breaks.
 */
#include "play/covers/CobwebCover.h"

#include "board/seams/GameSortingLayers.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"

namespace qb {

namespace {
constexpr int32_t kFirstOuter = 2;
constexpr int32_t kLastOuter = 7;
}  // namespace

bool CobwebCover::Init() {
  Config& config = GetConfig();
  bool centre = branch == kCentre;
  config.marrow.name = "zhizhuwang";
  config.marrow.animation = centre ? "stand_zhong" : "stand_wai_2";
  config.dieMarrow.animation = centre ? "dead_zhong" : "dead_wai_2";
  config.zorder = kLayer2;
  Cover::Init();
  CCMarrow* web = config.marrow.node.Get();
  // Stage 3 keeps the drawing unturned; stage 2 turns it by 60, stage 7 by -240, so the six pieces
  // stand 60 degrees apart.
  if (web && branch >= kFirstOuter && branch <= kLastOuter) web->SetRotation(static_cast<float>(180 - 60 * branch));
  return true;
}

void CobwebCover::SetBranch(const Argument& argument) {
  // Tested before EndsAt, while the stage still tells which piece this is.
  if (branch == kSoundingPiece) PlaySound("sounds/zhizhuwang");
  EndsAt(argument);
}

void CobwebCover::Die(const Argument& argument) {
  GameLayer* layer = LayerOrRunning(argument);
  if (layer && layer->bubbleLayer()) layer->bubbleLayer()->AddChild(this, 0, 0, GameSortingLayers::EffectLayer, true);
  HideAll();
  Cover::Die(argument);
}

}  // namespace qb
