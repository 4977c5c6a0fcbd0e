/*
 * A step that does nothing but wait: its timer's callback carries this step's stamp, so it moves
 * the tutorial on only while the step is still in force.
 */
#pragma once
#include <string>

#include "corelib/tutor/UI_TutorStep.h"

namespace qb {

// Waits, then moves on.
class UI_TutorDelayTime : public UI_TutorStep {
 public:
  void OnBeginTutor(UI_TutorLayer*) override {
    // Arm comes first, because GoNextCall copies the stamp at the moment it is called.
    Arm();
    After(DelayTime_, GoNextCall());
  }
  std::unique_ptr<UI_TutorAtomBaseData> Clone() const override { return CloneOf(*this); }
  static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorDelayTime>(); }
  static std::string GetShowInMenuName() { return "延迟"; }
  static bool TimeCheck(float v, std::string& message) {
    if (v >= 0) return true;
    message = "延迟时间不能为负数!";
    return false;
  }

  float DelayTime_ = 0.5f;
};

}  // namespace qb
