/*
 * Brings the mask to its end alpha, at once or by a fade, then hides the layer and ends the run
 * under this step's own stamp.
 */
#include "corelib/tutor/UI_TutorEnd.h"

#include "corelib/tutor/UI_TutorLayer.h"

namespace qb {

void UI_TutorEnd::OnBeginTutor(UI_TutorLayer* l) {
  Arm();
  engine::Handle<UI_TutorLayer> layer(l);
  auto finish = [this, layer] {
    // The layer is hidden before the run ends, because the end callback may chain a tutorial that
    // shows it again.
    if (auto* live = layer.Get()) live->gameObject()->SetActive(false);
    if (auto* manager = UI_TutorManager::GetInstance()) manager->EndCurrentTutorFrom(stamp());
  };
  if (FadeInTime_ <= 0) {
    if (l) l->SetMaskAlpha(EndAlpha_);
    finish();
    return;
  }
  FadeMask(l, EndAlpha_, FadeInTime_, [this, finish] {
    if (StillRunning()) finish();
  });
}

bool UI_TutorEnd::FadeOutTimeCheck(float v, std::string& message) {
  if (v >= 0) return true;
  message = "遮挡层渐隐时间不能为负数!";
  return false;
}

}  // namespace qb
