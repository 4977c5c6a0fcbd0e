#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/record/ItemType.h"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;

// The gift-code window: the typed code goes to the game server's redeem endpoint, and a reply
// that lists goods grants them through the reward window. A result banner tells the player how
// it went; the window takes no input from the submit until the banner has played, and closes
// after a successful redeem.
class UIFormCDKey : public UI_WindowBase {
 public:
  // The banner's states.
  enum TipState { kSucceeded = 0, kFailed = 1, kPullFailed = 2 };
  static constexpr const char* kRedeemPath = "/api/redcode/authRedCode";
  static constexpr std::chrono::milliseconds kTimeout{5000};

  struct ItemData {
    ItemType goods_type = ItemType::Golds;
    ItemType goods_id = ItemType::Golds;
    int32_t goods_num = 0;
  };
  struct CDKeyData {
    int32_t status = -1;
    std::string msg;
    std::vector<ItemData> data;
  };

  // The reply read, none when it is not a JSON object. Goods of an unknown kind or with a count
  // below one are dropped (and logged): granting them would corrupt the player record.
  static std::optional<CDKeyData> ReadReply(std::string_view text);

  std::string GetWindowName() const override { return "UIFormCDKey"; }
  void ClearUIComponents() override;
  void Init() override;
  engine::Routine CommitBtnCallback();
  void PraseCDCodeInfo(std::string_view text);
  void ShowNetTips(int state, std::function<void()> then = {});
  static void ShowLog(std::string_view content);

  engine::Handle<engine::CanvasGroup> root;
  engine::Handle<engine::Button> btn_close, btn_submit;
  engine::Handle<engine::InputField> inputfield;
  engine::Handle<UI_Base> tips_cdkey, panel;
  engine::Handle<engine::Text> tb_succeed, tb_failed, tb_pull_failed;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void Grant(const std::vector<ItemData>& goods);
};

}  // namespace qb
