/*
 * Shows one of three network texts and leaves through a fade. Deserialize finds the layout objects
 * and binds the close button to FadeOut, the opener then calls SetTipsType, and the end of the
 * fade closes the window.
 */
#include "screens/shell/UIFormTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace qb {

void UIFormTips::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormTips:]{}", content); }

void UIFormTips::SetTipsType(TipsType tipsType) {
  engine::Text* text = nullptr;
  switch (tipsType) {
    case TipsType::Nowifi: text = tb_nowifi.Get(); break;
    case TipsType::PlayNowifi: text = tb_nowifi_play.Get(); break;
    case TipsType::RewardNowifi: text = tb_nowifi_reward.Get(); break;
  }
  // Nothing here hides a text, so for a single one to show, the layout must start with all three
  // inactive and the opener must pick one kind only.
  if (text) text->gameObject()->SetActive(true);
}

void UIFormTips::ClearUIComponents() {
  tips_nowifi.Reset();
  tb_nowifi.Reset();
  tb_nowifi_play.Reset();
  tb_nowifi_reward.Reset();
  btn_close.Reset();
}

void UIFormTips::Deserialize(const engine::Fields& fields) {
  tips_nowifi = fields.ComponentRef<engine::CanvasGroup>("tips_nowifi");
  tb_nowifi = fields.ComponentRef<engine::Text>("tb_nowifi");
  tb_nowifi_play = fields.ComponentRef<engine::Text>("tb_nowifi_play");
  tb_nowifi_reward = fields.ComponentRef<engine::Text>("tb_nowifi_reward");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  if (btn_close) btn_close->onClick().Add([this] { FadeOut(); });
}

void UIFormTips::FadeOut() {
  // A second tap would start a second fade and close the window twice.
  if (fading_) return;
  // Not reset afterwards: a window fades out once.
  fading_ = true;
  if (btn_close) btn_close->SetInteractable(false);
  // Without a canvas group there is nothing to fade, so the window closes at once instead of
  // waiting for a tween.
  if (!tips_nowifi) {
    Close(true);
    return;
  }
  engine::Tweens::Fade(tips_nowifi.Get(), 0, kFadeSeconds)->SetTarget(this).OnComplete([this] { Close(true); });
}

}  // namespace qb
