#pragma once
#include "events/ModelSeam.h"
#include "screens/seams/IScreensLeaderboardSystem.h"

namespace qb {

class LeaderboardSystem;

// The rankings as the home page and its tab bar ask them, answered by their model; installed
// while the model lives.
class LeaderboardScreens : public ModelSeam<IScreensLeaderboardSystem, LeaderboardSystem> {
 public:
  using ModelSeam::ModelSeam;
  bool GetIsShowTeach(int32_t topLevel) const override;
  bool IsCanGetRoundRobinReward() override;
  void SetIsShowRedPoint(bool value) override;
  void PullRoundRobinData() override;
  void PushRoundRobinData() override;
};

}  // namespace qb
