#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "corelib/tutor/UI_TutorAtomBaseData.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "engine/tween/Tween.h"

namespace qb {

// What the step kinds share: moving the tutorial on from their own step only, and timers and
// fades that run in real time, so that a paused game (time scale 0) never freezes a tutorial.
// The timers a step starts are cancelled (killed, not completed) when the step ends.
class UI_TutorStep : public UI_TutorAtomBaseData {
 protected:
  // A copy with the editor-set fields and none of the run-time state.
  template <class Step>
  static std::unique_ptr<UI_TutorAtomBaseData> CloneOf(const Step& step) {
    auto copy = std::make_unique<Step>(step);
    static_cast<UI_TutorStep*>(copy.get())->ForgetRun();
    return copy;
  }
  // Drops what a run left (the kinds with objects on screen forget those too).
  virtual void ForgetRun() {
    stamp_ = {};
    timers_.clear();
  }
  // The running step, taken when the step begins.
  void Arm();
  void GoNext() const;
  std::function<void()> GoNextCall() const;
  // Calls call after seconds of real time, while this step still runs.
  void After(float seconds, std::function<void()> call);
  // Tweens the layer mask's alpha to alpha over seconds of real time, then calls done.
  void FadeMask(UI_TutorLayer* l, float alpha, float seconds, std::function<void()> done);
  void CancelTimers();
  bool StillRunning() const;
  UI_TutorManager::StepStamp stamp() const { return stamp_; }

 private:
  UI_TutorManager::StepStamp stamp_;
  std::vector<std::shared_ptr<engine::Tween>> timers_;
};

}  // namespace qb
