#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;

// The nickname editor: the name shown on the player's own leaderboard rows. Only ASCII letters
// and digits can be typed; any other character is refused with a notice. Confirming a non-empty
// name saves it and tells the shown own rows to switch to it; closing any other way changes
// nothing.
class UIFormRename : public UI_WindowBase {
 public:
  // The counter is written for this limit; the field's own limit is set in the layout.
  static constexpr int kMaxLength = 10;
  // How far the panel lifts while the player types, and how long the lift takes.
  static constexpr float kLift = 30;
  static constexpr float kLiftSeconds = 0.2f;

  // Whether one typed character may stand in a nickname.
  static bool IsAllowed(char32_t c);

  std::string GetWindowName() const override { return "UIFormRename"; }
  void ClearUIComponents() override;
  void Init() override;
  static void ShowLog(std::string_view content);

  engine::Handle<UI_Base> root;
  engine::Handle<engine::Button> btn_close, btn_confirm;
  engine::Handle<engine::InputField> inputfield;
  engine::Handle<engine::Text> placeholder, char_num;
  engine::Handle<UI_Base> desc_not_supported;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void ShowCount(const std::string& text);
  void MoveRoot(float y);
  void Confirm();

  engine::Vec2 restPosition_{};
};

}  // namespace qb
