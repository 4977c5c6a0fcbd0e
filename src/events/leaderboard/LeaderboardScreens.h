#pragma once
#include "events/SeamInstall.h"
#include "screens/seams/IScreensLeaderboardSystem.h"

namespace qb {

class LeaderboardSystem;

// The rankings as the home page and its tab bar ask them, answered by their model; installed
// while the model lives.
class LeaderboardScreens : public IScreensLeaderboardSystem {
 public:
  explicit LeaderboardScreens(LeaderboardSystem& model) : model_(model) {}
  bool GetIsShowTeach(int32_t topLevel) const override;
  bool IsCanGetRoundRobinReward() override;
  void SetIsShowRedPoint(bool value) override;
  void PullRoundRobinData() override;
  void PushRoundRobinData() override;

 private:
  LeaderboardSystem& model_;
  SeamInstall<IScreensLeaderboardSystem> seam_{this};
};

}  // namespace qb
