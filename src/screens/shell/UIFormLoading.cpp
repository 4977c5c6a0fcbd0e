/*
 * Shows the busy spinner and ends it through RunOutAction, either at once or from a delayed call
 * that first runs the caller's callback.
 */
#include "screens/shell/UIFormLoading.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace qb {

void UIFormLoading::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormLoading:]{}", content); }

void UIFormLoading::Deserialize(const engine::Fields& fields) {
  loading = fields.ComponentRef<engine::SkeletonGraphic>("loading");
}

void UIFormLoading::SetEndCallBack(std::function<void()> callback) {
  // The call captures this, so it is tied to the window as its target and must not outlive it.
  engine::Tweens::DelayedCall(kEndSeconds, [this, callback = std::move(callback)] {
    if (callback) callback();
    RunOutAction();
  })->SetTarget(this);
}

void UIFormLoading::RunOutAction() { Close(true); }

}  // namespace qb
