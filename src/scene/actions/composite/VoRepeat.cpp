#include "scene/actions/composite/VoRepeat.h"

#include <cmath>
#include <utility>

#include "scene/actions/CustomActionInstant.h"

namespace qb {

namespace {
bool IsInstant(const std::shared_ptr<VoFiniteTimeAction>& action) {
  return dynamic_cast<const CustomActionInstant*>(action.get()) != nullptr;
}
}  // namespace

VoRepeat::VoRepeat(std::shared_ptr<VoFiniteTimeAction> action, uint32_t times)
    : VoFiniteTimeAction(action->Duration() * static_cast<float>(times)),
      actionInstant_(IsInstant(action)),
      times_(actionInstant_ && times > 0 ? times - 1 : times),
      innerAction_(std::move(action)) {}

std::shared_ptr<CustomActionState> VoRepeat::StartAction(SceneObject target) const {
  return std::make_shared<VoRepeatState>(Self<VoRepeat>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRepeat::Reverse() {
  auto inner = innerAction_->Reverse();
  return inner ? std::make_shared<VoRepeat>(std::move(inner), times_) : nullptr;
}

VoRepeatState::VoRepeatState(std::shared_ptr<const VoRepeat> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      actionInstant_(action->ActionInstant()),
      innerAction_(action->InnerAction()),
      innerActionState_(innerAction_->StartTimedAction(target)),
      times_(action->Times()),
      total_(action->Total()) {
  nextDt_ = Share();
}

void VoRepeatState::Stop() {
  innerActionState_->Stop();
  VoFiniteTimeActionState::Stop();
}

void VoRepeatState::Update(float t) {
  if (!(t >= nextDt_)) {
    innerActionState_->Update(std::fmod(static_cast<float>(times_) * t, 1.0f));
    return;
  }
  // The comparison is strict: at exactly the end of an inner run it wraps on the next update.
  while (t > nextDt_ && total_ < times_) {
    innerActionState_->Update(1);
    ++total_;
    innerActionState_->Stop();
    // The end of the last run can round to just below 1; wrapping there would start one run
    // too many, which step 5 below would then play to its end as well.
    if (total_ == times_ && !actionInstant_) return;
    innerActionState_ = innerAction_->StartTimedAction(Target());
    nextDt_ = Share() * static_cast<float>(total_ + 1);
  }
  if (t >= 1 && total_ < times_) ++total_;
  if (actionInstant_) return;
  if (total_ == times_) {
    // The repeat's own Stop stops this last run once more.
    innerActionState_->Update(1);
    innerActionState_->Stop();
    return;
  }
  innerActionState_->Update(t - (nextDt_ - Share()));
}

}  // namespace qb
