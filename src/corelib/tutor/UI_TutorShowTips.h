#pragma once
#include <memory>
#include <string>

#include "corelib/tutor/UI_TutorStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace qb {

class UI_TutorClick;

// Shows a hint object and moves on after a time, or on a tap anywhere (the mask covers the
// screen), whichever comes first.
class UI_TutorShowTips : public UI_TutorStep {
 public:
  void OnBeginTutor(UI_TutorLayer* l) override;
  void OnEndTutor(UI_TutorLayer* l) override;
  std::unique_ptr<UI_TutorAtomBaseData> Clone() const override { return CloneOf(*this); }
  static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorShowTips>(); }
  static std::string GetShowInMenuName() { return "教学纯展示"; }
  static bool TimeCheck(float v, std::string& message);
  bool IsCanTouchGoNextTutor() const { return CanTouchGoNextTutor; }
  bool ShowTemplateShowObjectAutoDestory() const { return TemplateShowObject_ != nullptr; }

  float AutoGoNextTutorTime = 0.5f;
  bool CanTouchGoNextTutor = true;
  float TouchGoNextTutorDelayTime = 0;
  std::shared_ptr<engine::Prefab> TemplateShowObject_;
  bool templateShowObjectAutoDestory_ = true;

 protected:
  void ForgetRun() override;

 private:
  void ListenForTap(UI_TutorLayer* l);

  engine::Handle<engine::GameObject> ShowObject_;
  engine::Handle<UI_TutorClick> ControlObject_;
};

}  // namespace qb
