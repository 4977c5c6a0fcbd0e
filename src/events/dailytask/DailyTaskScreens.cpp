/*
 * Forwards the home page's daily-task calls to model_ without adding rules of its own; the opening
 * check is static, so it goes to the class instead.
 */
#include "events/dailytask/DailyTaskScreens.h"

#include "events/dailytask/DailyTaskSystem.h"

namespace qb {

bool DailyTaskScreens::IsOpen(int32_t topLevel) const { return DailyTaskSystem::IsOpen(topLevel); }
void DailyTaskScreens::CheckDailyTaskRefresh(int32_t topLevel, bool isRewardAdRefresh) {
  model_.CheckDailyTaskRefresh(topLevel, isRewardAdRefresh);
}
int32_t DailyTaskScreens::GetUnlockPro() const { return model_.GetUnlockPro(); }
bool DailyTaskScreens::GetHasShowGuideToday() const { return model_.GetHasShowGuideToday(); }

}  // namespace qb
