#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "services/seams/IUIFormTips.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace qb {

// The tip that something needs the network. The opener picks the kind of text right after
// opening it; the close button fades the tip out, and the window then leaves "Popup", so that
// nothing waiting for that layer to empty (the home page's pop-up queue) waits for ever.
class UIFormTips : public UI_WindowBase, public IUIFormTips {
 public:
  enum class TipsType : int32_t { Nowifi = 0, PlayNowifi = 1, RewardNowifi = 2 };
  static constexpr float kFadeSeconds = 0.2f;

  // Shows the text of that kind (a kind outside the list shows nothing); texts shown before stay.
  void SetTipsType(TipsType tipsType);
  // The same kind as the services name it.
  void SetTipsType(IUIFormTips::TipsType tipsType) override { SetTipsType(static_cast<TipsType>(tipsType)); }

  std::string GetWindowName() const override { return "UIFormTips"; }
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  engine::Handle<engine::CanvasGroup> tips_nowifi;
  engine::Handle<engine::Text> tb_nowifi;
  engine::Handle<engine::Text> tb_nowifi_play;
  engine::Handle<engine::Text> tb_nowifi_reward;
  engine::Handle<engine::Button> btn_close;

 protected:
  // Reads the layout objects and binds the close button.
  void Deserialize(const engine::Fields& fields) override;

 private:
  void FadeOut();

  bool fading_ = false;
};

}  // namespace qb
