#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace qb {

class MarrowGraphic_Extend;

// The race's result: a winning look for places 1 to 3, a losing one below, the title and the
// place's medal played in; 1.5 s after the medal has shown, the chain goes on and it closes.
class UIFormFastraceEnd : public UI_WindowBase {
 public:
  static constexpr float kContinueDelay = 1.5f;

  std::string GetWindowName() const override { return "UIFormFastraceEnd"; }
  void ClearUIComponents() override;
  // Plays the settlement (set playSettlementAnimation first, in the opening frame).
  void Init() override;
  static void ShowLog(std::string_view content);

  int selfRanking = 1;
  engine::Handle<engine::SkeletonGraphic> medal;
  std::function<void()> playSettlementAnimation;

  engine::Handle<engine::SkeletonGraphic> title, tc_rank_win, tc_rank_lose;
  engine::Handle<engine::GameObject> win, lose, win_ribbon;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
