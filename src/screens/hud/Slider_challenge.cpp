/*
 * Fills the coin bar from the gold value still on the board: InitWith works out the total,
 * SetScore turns what is left into what is collected, and Update draws the movement.
 */
#include "screens/hud/Slider_challenge.h"

#include <vector>

#include "board/model/LevelMeta.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace qb {

void Slider_challenge::Deserialize(const engine::Fields& fields) {
  SrcType = gameObject()->GetComponent<engine::Slider>();
  FillArea = fields.ComponentRef<engine::RectTransform>("FillArea");
}

void Slider_challenge::InitWith(const LevelMeta& levelMeta) {
  std::vector<int32_t> counts = levelMeta.Count(std::span(goal.begin(), goal.size()));
  int32_t total = bar_.maxScore;
  // Index i holds coin kind i + 1: three coins of kind 1 and two of kind 2 add 3 + 4 = 7 to the
  // bar's present maximum.
  for (size_t i = 0; i < counts.size(); ++i) total += counts[i] * static_cast<int32_t>(i + 1);
  bar_.SetMax(total, static_cast<float>(total));
}

void Slider_challenge::SetScore(int32_t score, bool immediately) {
  // The immediate 0 resets the bar at the level's start; a 0 later means no gold is left.
  int32_t value = score == 0 && immediately ? 0 : immediately ? bar_.maxScore : bar_.maxScore - score;
  // With a maximum of 7, 2 left gives 5 collected; 9 left would give -2 and is ignored.
  if (value < 0 || value > bar_.maxScore) return;
  if (immediately) {
    bar_.Jump(value);
    bar_.Show(SrcType.Get(), static_cast<float>(value));
    return;
  }
  bar_.MoveTo(value);
}

void Slider_challenge::Update() {
  auto step = bar_.Advance();
  if (step && step->shown) bar_.Show(SrcType.Get(), step->value);
}

void Slider_challenge::Clear() {
  bar_.Reset();
  if (SrcType) SrcType->SetValue(0);
}

}  // namespace qb
