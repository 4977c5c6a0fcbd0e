/*
 * Turns a vertical offset into whole rows, the rows into a duration, and plays the glide as one
 * action sequence on the layer. The lock is opened again by the last action of that sequence, so a
 * sequence cut short never calls lock(true).
 */
#include "play/turn/BoardScroll.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/aim/BoardGeometry.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "scene/CCNode.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/ease/VoCurveEase.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"

namespace qb {

float BoardScroll::TimePerRow(int32_t rows) { return rows <= 3 ? 0.2f : rows <= 6 ? 0.12f : 0.10f; }

int32_t BoardScroll::Rows(float offsetY) { return static_cast<int32_t>(std::lround(offsetY / BoardGeometry::B_HEIGHT)); }

// The shorter time per row applies to the whole move: three rows take 0.6 s, four take 0.48 s.
float BoardScroll::MoveTime(float offsetY) {
  int32_t rows = std::abs(Rows(offsetY));
  return TimePerRow(rows) * static_cast<float>(rows);
}

void BoardScroll::Run(CCNode& layer, float offsetY, const std::function<void(bool)>& lock) {
  lock(false);
  layer.RunAction(std::make_shared<VoSequence>(VoActionList{
      std::make_shared<VoDelayTime>(kDelay), std::make_shared<VoEaseSineInOut>(std::make_shared<VoMoveBy>(MoveTime(offsetY), 0, offsetY)),
      std::make_shared<PelCallFunc>([lock] { lock(true); })}));
  if (Rows(offsetY) <= kWhooshRows) SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(kWhooshSound), 0);
}

}  // namespace qb
