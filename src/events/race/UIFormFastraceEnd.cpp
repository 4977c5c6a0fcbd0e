/*
 * Shows the race's result for the player's place and then hands control back to the window that
 * opened it. Init picks the winning or losing look, plays the medal's entry and, when that
 * completes, switches to its looping pose and starts the closing delay. The delay ends by calling
 * playSettlementAnimation and closing the window, so the opener must have set that callback by
 * then.
 */
#include "events/race/UIFormFastraceEnd.h"

#include <fmt/format.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "events/EventSound.h"
#include "events/EventWindow.h"
#include "events/race/UnicornSystem.h"
#include "scene/MarrowGraphicEx.h"

namespace qb {

void UIFormFastraceEnd::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormFastraceEnd:]{}", content); }

void UIFormFastraceEnd::ClearUIComponents() {
  medal.Reset();
  title.Reset();
  tc_rank_win.Reset();
  tc_rank_lose.Reset();
  win.Reset();
  lose.Reset();
  win_ribbon.Reset();
}

void UIFormFastraceEnd::Deserialize(const engine::Fields& fields) {
  title = fields.ComponentRef<engine::SkeletonGraphic>("title");
  tc_rank_win = fields.ComponentRef<engine::SkeletonGraphic>("tc_rank_win");
  tc_rank_lose = fields.ComponentRef<engine::SkeletonGraphic>("tc_rank_lose");
  win = fields.ObjectRef("win");
  lose = fields.ObjectRef("lose");
  win_ribbon = fields.ObjectRef("win_ribbon");
}

void UIFormFastraceEnd::Init() {
  UnicornSystem* race = UnicornSystem::GetInstance();
  // Without a race system the place falls back to 1, which shows the winning look.
  selfRanking = race ? race->GetRankingWithoutSave(UnicornSystem::kSelfName) : 1;
  bool won = selfRanking >= 1 && selfRanking <= 3;
  medal = won ? tc_rank_win : tc_rank_lose;
  if (win) win->SetActive(won);
  if (lose) lose->SetActive(!won);
  if (title) {
    MarrowGraphicEx::SetAnimation(title.Get(), 0, "show", false);
    // Queued behind "show" on the same track, so the title loops its resting pose once the entry
    // has played.
    MarrowGraphicEx::AddAnimation(title.Get(), 0, "stand", true, 0);
  }
  if (won) {
    EventSound::Play("sounds/tc_boom");
    EventSound::Play("sounds/tc_win");
  } else {
    EventSound::Play("sounds/tc_lose");
  }
  // The clip names use "th" for every place, so place 2 plays "2th_show" and then "2th_stand"; the
  // names in the skeletons must match this pattern.
  std::string stand = fmt::format("{}th_stand", selfRanking);
  auto shown = medal ? MarrowGraphicEx::SetAnimation(medal.Get(), 0, fmt::format("{}th_show", selfRanking), false) : nullptr;
  auto next = [this] {
    engine::Tweens::DelayedCall(kContinueDelay, [this] {
      // The chain goes on before the close, while this window and its callback still exist.
      if (playSettlementAnimation) playSettlementAnimation();
      EventWindow::Close(this);
    })->SetTarget(this);
  };
  // With no medal or no entry animation there is no completion to wait for, so the delay starts at
  // once and the chain cannot stall.
  if (!shown) {
    next();
    return;
  }
  shown->onComplete().Add([this, stand, next](engine::TrackEntry&) {
    if (medal) MarrowGraphicEx::SetAnimation(medal.Get(), 0, stand, true);
    next();
  });
}

}  // namespace qb
