#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "events/challenge/ChallengeCalendar.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace qb {

// The challenge calendar as a pop-up, opened from the main menu's side icon; it closes itself
// once it has started a level.
class UIFormChallenge : public UI_WindowBase, public ChallengeCalendar::Host {
 public:
  std::string GetWindowName() const override { return "UIFormChallenge"; }
  void Init() override;
  void ClearUIComponents() override;

  void SetInputEnabled(bool enabled) override;
  float CompletionDelay() const override { return 0.3f; }
  float BigCoinFlightTime() const override { return 1; }
  bool ReportsVideoOffer() const override { return true; }
  void OnLevelStarted() override;

  engine::Handle<ChallengeCalendar> calendar;
  engine::Handle<engine::CanvasGroup> all;
  engine::Handle<engine::Button> btn_close;

 protected:
  // Fields: "calendar", "all", "btn_close" (paths).
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
