/*
 * Plays the curtain's animations on track 0 and hangs the window's closing and the caller's
 * callback on their completion events. Both entry points get the skeleton from Curtain and, when
 * nothing can be played, do the same work at once, so a caller waiting for its callback is not
 * left hanging.
 */
#include "screens/shell/UIFormCloud.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace qb {

void UIFormCloud::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormCloud:]{}", content); }

void UIFormCloud::Deserialize(const engine::Fields& fields) {
  if (auto* graphic = fields.ComponentRef<engine::SkeletonGraphic>("cloud")) cloud = graphic;
}

engine::SkeletonGraphic* UIFormCloud::Curtain() {
  engine::SkeletonGraphic* graphic = cloud.Get();
  if (!graphic || !graphic->valid()) {
    ShowLog(" no cloud skeleton: the curtain is skipped");
    return nullptr;
  }
  return graphic;
}

void UIFormCloud::InitWith(bool isClose, std::function<void()> callback) {
  // Shared by the completion event and the immediate path. After "cloudin" the window stays open,
  // since it is what covers the screen.
  auto finish = [this, isClose, callback = std::move(callback)] {
    if (!isClose) Close(true);
    if (callback) callback();
  };
  engine::SkeletonGraphic* graphic = Curtain();
  auto entry = graphic ? graphic->state()->SetAnimation(0, isClose ? kCloseAnimation : kOpenAnimation, false) : nullptr;
  // Without an animation to wait for, the switch must still go on.
  if (!entry) {
    finish();
    return;
  }
  entry->onComplete().Add([finish](engine::TrackEntry&) { finish(); });
}

void UIFormCloud::InitWithReplay(std::function<void()> callback) {
  engine::SkeletonGraphic* graphic = Curtain();
  auto closing = graphic ? graphic->state()->SetAnimation(0, kCloseAnimation, false) : nullptr;
  // Queued behind "cloudin" on the same track, so the clouds open only after they have closed.
  auto opening = closing ? graphic->state()->AddAnimation(0, kOpenAnimation, false, 0) : nullptr;
  if (!opening) {
    // The callback goes first, as in the animated path, so its work is done before the curtain
    // goes.
    if (callback) callback();
    Close(true);
    return;
  }
  closing->onComplete().Add([callback = std::move(callback)](engine::TrackEntry&) {
    if (callback) callback();
  });
  opening->onComplete().Add([this](engine::TrackEntry&) { Close(true); });
}

}  // namespace qb
