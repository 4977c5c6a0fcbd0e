#include "screens/hud/FillingBar.h"

#include "engine/ui/Slider.h"

namespace qb {

void FillingBar::Reset() { *this = FillingBar{}; }

void FillingBar::SetMax(int32_t max, float speedBase) {
  maxScore = max;
  nowSpeed = speedBase / SPEED_PROGRESS;
}

void FillingBar::Jump(int32_t value) { score_ = value; }

void FillingBar::MoveTo(int32_t value) {
  int32_t old = score_;
  score_ = value;
  if (isProgressing) return;
  startProgressScore_ = static_cast<float>(old);
  isProgressing = true;
}

std::optional<FillingBar::Step> FillingBar::Advance() {
  if (!isProgressing) return std::nullopt;
  // A bar without a speed would never arrive.
  startProgressScore_ = nowSpeed > 0 ? startProgressScore_ + nowSpeed : static_cast<float>(score_) + 1;
  Step step{startProgressScore_, startProgressScore_ <= static_cast<float>(score_)};
  if (!step.shown) {
    isProgressing = false;
    startProgressScore_ = static_cast<float>(score_);
  }
  return step;
}

float FillingBar::Fraction(float value) const {
  // Both divisions in floating point: a bar without a full value stays empty.
  return maxScore > 0 ? value / static_cast<float>(maxScore) : 0.0f;
}

void FillingBar::Show(engine::Slider* slider, float value) const {
  if (slider) slider->SetValue(Fraction(value));
}

}  // namespace qb
