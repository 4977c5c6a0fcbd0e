#pragma once
#include "engine/io/KindTable.h"
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace qb {

class UI_TutorLayer;

// One step of a tutorial. A step object lives in the tutorial data and is reused by every run;
// its run-time state is overwritten at each begin.
class UI_TutorAtomBaseData {
 public:
  virtual ~UI_TutorAtomBaseData() = default;
  // The step starts; it calls UI_TutorManager::GoNextTutor when it is done.
  virtual void OnBeginTutor(UI_TutorLayer* /*l*/) {}
  // The step is left for the next one.
  virtual void OnEndTutor(UI_TutorLayer* /*l*/) {}
  // A new step with the same editor-set fields.
  virtual std::unique_ptr<UI_TutorAtomBaseData> Clone() const { return std::make_unique<UI_TutorAtomBaseData>(); }
  static std::string GetShowInMenuName() { return "UI_TutorAtomBaseData"; }

  // The step kinds by their "$type" (a step kind's class name).
  static const engine::KindTable<UI_TutorAtomBaseData>& Kinds();
};

}  // namespace qb
