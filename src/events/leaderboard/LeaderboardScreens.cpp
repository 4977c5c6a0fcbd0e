/*
 * Forwards the home page's ranking calls straight to the model and keeps no state, so conditions
 * such as an open race or a request already running are checked there.
 */
#include "events/leaderboard/LeaderboardScreens.h"

#include "events/leaderboard/LeaderboardSystem.h"

namespace qb {

bool LeaderboardScreens::GetIsShowTeach(int32_t topLevel) const { return model_.GetIsShowTeach(topLevel); }
bool LeaderboardScreens::IsCanGetRoundRobinReward() { return model_.IsCanGetRoundRobinReward(); }
void LeaderboardScreens::SetIsShowRedPoint(bool value) { model_.IsShowRedPoint = value; }
void LeaderboardScreens::PullRoundRobinData() { model_.PullRoundRobinData(); }
void LeaderboardScreens::PushRoundRobinData() { model_.PushRoundRobinData(); }

}  // namespace qb
