#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonGraphic;
}

namespace qb {

// The cloud curtain: "cloudin" closes the clouds over the screen, "cloudout" opens them. A scene
// switch closes one curtain over the old scene and opens another away from the new one; a level
// restart closes and opens the same curtain with the rebuild in between.
class UIFormCloud : public UI_WindowBase {
 public:
  static constexpr std::string_view kCloseAnimation = "cloudin";
  static constexpr std::string_view kOpenAnimation = "cloudout";

  // Plays "cloudin" (isClose) or "cloudout" once; at its end the window closes itself after
  // "cloudout", then callback runs (when given).
  void InitWith(bool isClose, std::function<void()> callback);
  // Plays "cloudin" then "cloudout"; callback runs once at the end of "cloudin" (the screen
  // covered), and the window closes itself at the end of "cloudout".
  void InitWithReplay(std::function<void()> callback);

  std::string GetWindowName() const override { return "UIFormCloud"; }
  void ClearUIComponents() override { cloud.Reset(); }
  static void ShowLog(std::string_view content);

  engine::Handle<engine::SkeletonGraphic> cloud;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  // The curtain's skeleton, ready to play; null (logged) when the layout holds none.
  engine::SkeletonGraphic* Curtain();
};

}  // namespace qb
