#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "play/control/ILevelEndWindows.h"
#include "screens/hud/IHudWindows.h"

namespace qb {

// Opens the play scene's pop-ups for the level controller and the HUD: the won, continue and
// failed windows, the pause window and the booster shop. Installed while its object lives in the
// play scene.
class LevelEndWindows : public engine::Component, public ILevelEndWindows, public IHudWindows {
 public:
  static constexpr const char* kChallengeWin = "UIFormChallengeWin";

  void OpenWin(int32_t score, int32_t stars, LevelType type) override;
  void OpenChallengeWin(const LevelMeta& meta) override;
  void OpenPlayOn() override;
  void DeclinePlayOn() override;
  void OpenReplay(int32_t goalBall) override;
  void OpenPause() override;
  void OpenItemShop(ItemType itemType) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace qb
