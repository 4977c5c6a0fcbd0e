/*
 * Answers the screens' questions about the race by passing each call to the model; the one answer
 * reshaped here is the racer list, cut down to name, score and place.
 */
#include "events/race/UnicornScreens.h"

#include "events/race/UnicornSystem.h"

namespace qb {

bool UnicornScreens::IsUnicornOpen() { return model_.IsUnicornOpen(); }
bool UnicornScreens::IsPullSucces() const { return model_.IsPullSucces(); }
void UnicornScreens::InitConfigData(bool isRefresh) { model_.InitConfigData(isRefresh); }
int32_t UnicornScreens::GetUniOpenTimes() const { return model_.GetOpenTimes(); }
int32_t UnicornScreens::GetPlayTimes() const { return model_.GetPlayTimes(); }
bool UnicornScreens::UnicornProgressFormShow(bool isUnlockNew) { return model_.UnicornProgressFormShow(isUnlockNew); }
int32_t UnicornScreens::GetFastIncre() const { return model_.GetIncreCnt(); }
int32_t UnicornScreens::GetUnlockLevel() const { return model_.UnlockLevel(); }
int32_t UnicornScreens::GetGoalLevel() const { return model_.GoalLevel(); }
int64_t UnicornScreens::GetUnicornTimeLong() { return model_.GetUnicornTimeLong(); }

// Sorting reorders the model's own racers, not only this copy. With sort but no save, ranking
// still holds the places last assigned, which may differ from the order returned.
std::vector<IScreensUnicornSystem::Racer> UnicornScreens::GetUniMemberVec(bool sort, bool save) {
  std::vector<Racer> racers;
  for (const UnicornMember& member : model_.GetUniMemberVec(sort, save))
    racers.push_back({member.name, member.score, member.ranking});
  return racers;
}

}  // namespace qb
