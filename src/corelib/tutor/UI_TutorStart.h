#pragma once
#include "corelib/tutor/UI_TutorStep.h"

namespace qb {

// Shows the layer and fades the mask in, then moves on after a wait.
class UI_TutorStart : public UI_TutorStep {
 public:
  void OnBeginTutor(UI_TutorLayer* l) override;
  std::unique_ptr<UI_TutorAtomBaseData> Clone() const override { return CloneOf(*this); }
  static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorStart>(); }
  static std::string GetShowInMenuName() { return "遮挡层控制"; }
  static bool TimeCheck(float v) { return v >= 0; }
  bool ShowStartAlpha() const { return !KeepStartAlpha_; }

  float FadeInTime_ = 0.5f;
  bool KeepStartAlpha_ = false;
  float StartAlpha_ = 0;
  float EndAlpha_ = 0.8f;
  float GoNextTutorTime_ = 0;
};

}  // namespace qb
