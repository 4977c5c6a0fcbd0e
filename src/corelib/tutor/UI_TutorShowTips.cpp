/*
 * Shows an optional hint on top of the layer and sets up to two ways to move on, a timer and a tap
 * on the mask. Both carry this step's stamp, so the later of the two does nothing.
 */
#include "corelib/tutor/UI_TutorShowTips.h"

#include "corelib/tutor/UI_TutorClick.h"
#include "corelib/tutor/UI_TutorLayer.h"
#include "corelib/tutor/UI_TutorShowObject.h"

namespace qb {

void UI_TutorShowTips::ForgetRun() {
  UI_TutorStep::ForgetRun();
  ShowObject_.Reset();
  ControlObject_.Reset();
}

void UI_TutorShowTips::OnBeginTutor(UI_TutorLayer* l) {
  Arm();
  ShowObject_.Reset();
  ControlObject_.Reset();
  if (TemplateShowObject_ && l) {
    engine::GameObject* shown = TemplateShowObject_->Instantiate(l->transform());
    shown->transform()->SetAsLastSibling();
    ShowObject_ = shown;
    UI_TutorShowObject::EnterAll(shown);
  }
  // A time of 0 or less means no automatic move.
  if (AutoGoNextTutorTime > 0) After(AutoGoNextTutorTime, GoNextCall());
  if (!CanTouchGoNextTutor) return;
  engine::Handle<UI_TutorLayer> layer(l);
  // With a touch delay of 1 s and an automatic time of 3 s, a tap counts only between second 1 and
  // second 3.
  if (TouchGoNextTutorDelayTime > 0)
    After(TouchGoNextTutorDelayTime, [this, layer] {
      // The step may have ended during the delay; without this check a tap receiver would be left
      // on the mask.
      if (StillRunning()) ListenForTap(layer.Get());
    });
  else
    ListenForTap(l);
}

void UI_TutorShowTips::ListenForTap(UI_TutorLayer* l) {
  engine::Image* mask = l ? l->MaskLayer() : nullptr;
  if (!mask) return;
  auto* click = mask->GetComponent<UI_TutorClick>();
  if (!click) click = mask->gameObject()->AddComponent<UI_TutorClick>();
  // Remembered whether found or added, so OnEndTutor destroys the receiver in both cases.
  ControlObject_ = click;
  click->OnClick.Add(GoNextCall());
}

void UI_TutorShowTips::OnEndTutor(UI_TutorLayer*) {
  UI_TutorShowObject::LeaveAll(ShowObject_.Get(), templateShowObjectAutoDestory_);
  CancelTimers();
  if (auto* click = ControlObject_.Get()) engine::Destroy(click);
}

bool UI_TutorShowTips::TimeCheck(float v, std::string& message) {
  if (v >= 0) return true;
  message = "时间不能为负数!";
  return false;
}

}  // namespace qb
