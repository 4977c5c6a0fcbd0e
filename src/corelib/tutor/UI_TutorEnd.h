#pragma once
#include <string>

#include "corelib/tutor/UI_TutorStep.h"

namespace qb {

// Fades the mask to its end alpha, hides the layer and ends the tutorial.
class UI_TutorEnd : public UI_TutorStep {
 public:
  void OnBeginTutor(UI_TutorLayer* l) override;
  std::unique_ptr<UI_TutorAtomBaseData> Clone() const override { return CloneOf(*this); }
  static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorEnd>(); }
  static std::string GetShowInMenuName() { return "结束教学"; }
  static bool FadeOutTimeCheck(float v, std::string& message);

  float FadeInTime_ = 0.5f;
  float EndAlpha_ = 0.8f;
};

}  // namespace qb
