#pragma once
#include "engine/core/Object.h"
#include "events/challenge/ChallengeCalendar.h"
#include "screens/mainmenu/MainMenuItemCellView.h"

namespace engine {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace engine

namespace qb {

// The challenge page of the main-menu pager: the calendar, or the locked view before the
// challenge opens; on the first visit at the opening level the lock slides away, the calendar
// pops in and its tutorial runs.
class UIFormDailyChallenge : public MainMenuItemCellView, public ChallengeCalendar::Host {
 public:
  static constexpr const char* kWindowName = "UIFormDailyChallenge";
  static constexpr const char* kLayer = "Common";
  static constexpr const char* kTeach = "teach_lv20";

  void Init(int curIndx, MainScrollerController* pager) override;
  void EnterForm() override;
  // The play button's action, for the tutorial's layout.
  void TeachClick();

  void SetInputEnabled(bool enabled) override;
  float CompletionDelay() const override { return flyActionDelay; }
  float BigCoinFlightTime() const override { return 0.8f; }
  bool ReportsVideoOffer() const override { return isEnterScreen; }
  void ShowTrophyButton(engine::Button& button) override;

  MainScrollerController* mainScrollerController = nullptr;
  bool isEnterScreen = false;
  float flyActionDelay = 0.5f;

  engine::Handle<ChallengeCalendar> calendar;
  engine::Handle<engine::GameObject> lockBg, baseRoot, teach_lv20;
  engine::Handle<engine::Graphic> comingsoon;
  engine::Handle<engine::RectTransform> challenge_lock_img, boardTop, boardData;

 protected:
  // Fields: "calendar", "lockBg", "baseRoot", "comingsoon", "challenge_lock_img", "boardTop",
  // "boardData", "teach_lv20" (paths), "flyActionDelay".
  void Deserialize(const engine::Fields& fields) override;

 private:
  void PlayUnlock();
};

}  // namespace qb
