/*
 * Opens a tutorial's display by activating the layer and bringing its mask from a set or kept
 * alpha to the end alpha.
 */
#include "corelib/tutor/UI_TutorStart.h"

#include "corelib/tutor/UI_TutorLayer.h"

namespace qb {

void UI_TutorStart::OnBeginTutor(UI_TutorLayer* l) {
  Arm();
  if (!l) return;
  l->gameObject()->SetActive(true);
  if (!KeepStartAlpha_) l->SetMaskAlpha(StartAlpha_);
  // The wait starts only after the fade, so the times add up: 0.5 s and 1 s move on after 1.5 s.
  auto waitThenNext = [this] { After(GoNextTutorTime_, GoNextCall()); };
  if (FadeInTime_ != 0) {
    FadeMask(l, EndAlpha_, FadeInTime_, waitThenNext);
    return;
  }
  l->SetMaskAlpha(EndAlpha_);
  waitThenNext();
}

}  // namespace qb
