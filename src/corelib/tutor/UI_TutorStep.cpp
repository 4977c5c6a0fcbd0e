/*
 * Ties a step's delayed work to the run it belongs to. Arm records the stamp, and GoNext and
 * GoNextCall hand it back to the manager, which ignores it once another step is in force. After
 * and FadeMask keep their tweens in one list, which CancelTimers stops and empties.
 */
#include "corelib/tutor/UI_TutorStep.h"

#include "engine/tween/Tweens.h"

namespace qb {

void UI_TutorStep::Arm() {
  timers_.clear();
  if (auto* manager = UI_TutorManager::GetInstance()) stamp_ = manager->CurrentStep();
}

bool UI_TutorStep::StillRunning() const {
  auto* manager = UI_TutorManager::GetInstance();
  return manager && manager->IsTutoring() && manager->CurrentStep() == stamp_;
}

void UI_TutorStep::GoNext() const {
  if (auto* manager = UI_TutorManager::GetInstance()) manager->GoNextTutorFrom(stamp_);
}

std::function<void()> UI_TutorStep::GoNextCall() const {
  // Captures the stamp by value and not the step, so the call does not depend on the step object's
  // lifetime.
  return [stamp = stamp_] {
    if (auto* manager = UI_TutorManager::GetInstance()) manager->GoNextTutorFrom(stamp);
  };
}

void UI_TutorStep::After(float seconds, std::function<void()> call) {
  timers_.push_back(engine::Tweens::DelayedCall(seconds, std::move(call), true));
}

void UI_TutorStep::FadeMask(UI_TutorLayer* l, float alpha, float seconds, std::function<void()> done) {
  engine::Handle<UI_TutorLayer> layer(l);
  auto fade = engine::Tweens::To([layer] { return layer ? layer->MaskAlpha() : 0.0f; },
                                 [layer](float a) {
                                   // The layer is looked up on each update, so a fade whose layer
                                   // is gone changes nothing.
                                   if (auto* live = layer.Get()) live->SetMaskAlpha(a);
                                 },
                                 alpha, seconds);
  fade->SetIgnoreTimeScale().OnComplete(std::move(done));
  timers_.push_back(fade);
}

void UI_TutorStep::CancelTimers() {
  for (auto& timer : timers_)
    if (timer) {
      timer->Pause();
      // False kills without completing, so a cancelled fade does not call its done function.
      timer->Kill(false);
    }
  timers_.clear();
}

}  // namespace qb
