#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "services/seams/IUIFormLoading.h"

namespace engine {
class SkeletonGraphic;
}

namespace qb {

// The busy spinner shown while the game waits for the platform SDK or a server. Its opener
// closes or removes it, or gives it an end callback that runs two seconds later.
class UIFormLoading : public UI_WindowBase, public IUIFormLoading {
 public:
  static constexpr float kEndSeconds = 2;

  // kEndSeconds later: callback (when given), then the spinner closes. Dropped when the spinner
  // is removed before then.
  void SetEndCallBack(std::function<void()> callback) override;
  // Closes the spinner at once.
  void RunOutAction();

  std::string GetWindowName() const override { return "UIFormLoading"; }
  void ClearUIComponents() override { loading.Reset(); }
  static void ShowLog(std::string_view content);

  engine::Handle<engine::SkeletonGraphic> loading;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
