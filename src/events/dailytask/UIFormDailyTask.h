#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

namespace qb {

class MainDailyTask;
class MarrowGraphic_Extend;
class UI_EventExtend;
class UIFormMainMenu;

// The daily-task window: a skeletal board slides in with the day's chain on its slots (its own
// board shows it), a hint on the play button once a day, a close button and a play button that
// starts the top level from the home page. Locked (opened by the board's unlock) play only
// closes it.
class UIFormDailyTask : public UI_WindowBase {
 public:
  static constexpr float kSlideInSeconds = 0.5f;
  static constexpr float kSlideOutSeconds = 0.533f;
  static constexpr float kSlotsDelay = 0.03f;
  static constexpr float kHintDelay = 1;
  static constexpr float kStandbyDelay = 0.55f;

  void SetCloseCallback(bool lock, std::function<void(bool)> action) {
    isLock = lock;
    callback = std::move(action);
  }

  std::string GetWindowName() const override { return "UIFormDailyTask"; }
  void Init() override;
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  engine::Handle<UI_EventExtend> btnClose, btnPlay;
  engine::Handle<MarrowGraphic_Extend> dailyTaskBoard;
  engine::Handle<engine::RectTransform> title, goal, cd, progress, text_1, gift;
  engine::Handle<MainDailyTask> uIFormDailyTask;
  engine::Handle<engine::RectTransform> dailyTask, boardLocation;
  // The home page whose queue this window holds; none when opened elsewhere.
  engine::Handle<UIFormMainMenu> home;
  std::function<void(bool)> callback;
  bool isLock = false;
  bool isTouchEnable = true;
  float py = 0;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void TieSlots();
  void ShowHint();
  void CloseBoard();
  void CloseClick();
  void PlayClick();
  engine::Routine UpdateTime();
};

}  // namespace qb
