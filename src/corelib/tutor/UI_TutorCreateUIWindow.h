#pragma once
#include <string>

#include "corelib/tutor/UI_TutorStep.h"

namespace qb {

// Opens a window by its register name into a layer, then moves on at once.
class UI_TutorCreateUIWindow : public UI_TutorStep {
 public:
  void OnBeginTutor(UI_TutorLayer* l) override;
  void OnEndTutor(UI_TutorLayer*) override {}
  std::unique_ptr<UI_TutorAtomBaseData> Clone() const override { return CloneOf(*this); }
  static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorCreateUIWindow>(); }
  static std::string GetShowInMenuName() { return "弹出UI界面"; }

  std::string WindowName;
  std::string LayerName;
};

}  // namespace qb
