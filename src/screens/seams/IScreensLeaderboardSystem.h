#pragma once
#include <cstdint>

#include "services/seams/Installed.h"

namespace qb {

// The rankings as the home page and its tab bar see them: the tutorial, the weekly race's
// claimable reward and its red dot, and the weekly exchange started on every home-page set-up.
// Installed by the live events.
class IScreensLeaderboardSystem : public Installed<IScreensLeaderboardSystem> {
 public:
  virtual ~IScreensLeaderboardSystem() = default;
  // The ranking tutorial is due above its opening level until it has run.
  virtual bool GetIsShowTeach(int32_t topLevel) const = 0;
  // The ended week's reward can be claimed and may be signalled.
  virtual bool IsCanGetRoundRobinReward() = 0;
  // The ranking tab's red-dot flag.
  virtual void SetIsShowRedPoint(bool value) = 0;
  virtual void PullRoundRobinData() = 0;
  virtual void PushRoundRobinData() = 0;
};

}  // namespace qb
