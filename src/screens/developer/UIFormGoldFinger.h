#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class InputField;
class Toggle;
}  // namespace engine

namespace qb {

// The developer panel of a development build, for trying levels in the play scene: coins and
// boosters, level moves, the shot count, the level controller's test switches, the drilling
// fuel and one shot of the auto-player. Edited fields queue their kind and act once when the
// panel closes, in the order first edited; buttons and toggles act at once.
class UIFormGoldFinger : public UI_WindowBase {
 public:
  enum class GoldFingerArg {
    AddGold = 0,
    GotoLevel = 1,
    TopLevel = 2,
    AddPreProps = 3,
    AddProps = 4,
    StepUp = 5,
    StepDown = 6,
    AutoAttackEnable = 7
  };
  static constexpr int32_t kFullGas = 30;

  std::string GetWindowName() const override { return "UIFormGoldFinger"; }
  void ClearUIComponents() override;
  void Init() override;
  static void ShowLog(std::string_view content);

  // Applies one queued change from its field's text.
  void SwithGoldFingerArg(GoldFingerArg arg);
  // A field's text as a whole decimal number; none for anything else.
  static std::optional<int32_t> WholeNumber(std::string_view text);
  const std::vector<GoldFingerArg>& Changes() const { return hasChanges; }

  engine::Handle<engine::InputField> gold, goto_level, top, preprops, props, stepup, stepdown;
  engine::Handle<engine::Button> last, next, replay, btn_close, FullGas;
  engine::Handle<engine::Toggle> onestep_toggle, onetarget, bomb_toggle, rocket, unlock_all, autoattack;

 protected:
  // Fields: the widgets above by their paths.
  void Deserialize(const engine::Fields& fields) override;
  // After the base: every queued change once.
  void OnClose() override;

 private:
  void Queue(GoldFingerArg arg);
  void BindFields();
  void BindButtons();
  void BindToggles();
  engine::InputField* FieldOf(GoldFingerArg arg) const;
  void AutoAttack();

  std::vector<GoldFingerArg> hasChanges;
};

}  // namespace qb
