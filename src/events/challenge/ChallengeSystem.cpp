/*
 * Keeps the state of the daily challenge and turns calendar days into level ids and back into
 * monthly counts. Load has to run first: it binds the two lists to the player record, then sets
 * the opening date, the table and the shown page, on which the choice of day depends. Queries read
 * the lists through pointers, so added ids land directly in the record once it is bound; SaveData
 * writes back the copied flags and saves.
 */
#include "events/challenge/ChallengeSystem.h"

#include <algorithm>

#include "foundation/TimeUtil.h"
#include "services/record/UserManager.h"
#include "services/tables/RunDataManager.h"

namespace qb {

void ChallengeSystem::Load() {
  userManager = UserManager::GetInstance();
  ownFinish_.clear();
  ownVideo_.clear();
  // Start from the model's own empty lists, so that both pointers stay valid when there is no user
  // manager or the record has no finish list yet.
  finishLevelId = &ownFinish_;
  videoOverId = &ownVideo_;
  if (userManager) {
    ChallengeRef& record = userManager->user.challengeRef;
    if (record.finishLevelId) finishLevelId = &*record.finishLevelId;
    videoOverId = &record.videoOverId;
    OpenFormShowDays = record.formShowDays;
    IsTeach = record.isTeach;
  }
  OpenDate = kOpenDate;
  RunDataManager* tables = RunDataManager::GetInstance();
  CData = tables ? tables->GetRunDataAsset<RDChallengeData>() : nullptr;
  CurPage = DateTime::Today();
  CurIndex = CurPage.Day();
  UpdateIndex();
}

// Walks back from the month's last day, so the latest unfinished day between the opening and today
// wins; 0 means the month has none.
int ChallengeSystem::UpdateIndex() {
  for (int d = DateTime::DaysInMonth(CurPage.Year(), CurPage.Month()); d >= 1; --d) {
    DateTime day(CurPage.Year(), CurPage.Month(), d, 0, 0, 0, 0, DateTimeKind::Local);
    if (!IsLevelCompleted(CurPage, d) && IsInDate(day)) return CurIndex = d;
  }
  return CurIndex = 0;
}

bool ChallengeSystem::IsShowTeach(int level) const { return !IsTeach && CData && level == CData->openLevel; }

bool ChallengeSystem::IsOpen() const {
  UserManager* user = UserManager::GetInstance();
  return CData && user && user->GetTopLevelId() >= CData->openLevel;
}

bool ChallengeSystem::IsInDate(const DateTime& date) const {
  return OpenDate <= date.Date() && date.Date() <= DateTime::Today();
}

// For August 2023 this gives 31, so August 5 is level 31 + 5 = 36, the same id GetLevelId gets
// from 35 days plus 1.
int32_t ChallengeSystem::MonthOffset(const DateTime& date) const {
  DateTime first(date.Year(), date.Month(), 1, 0, 0, 0, 0, DateTimeKind::Local);
  return static_cast<int32_t>(DateTime::DaysBetween(OpenDate, first));
}

int32_t ChallengeSystem::GetLevelId(const DateTime& date) const {
  return static_cast<int32_t>(DateTime::DaysBetween(OpenDate, date)) + 1;
}

int ChallengeSystem::GetCurMonthPro(const DateTime& date) const {
  int32_t offset = MonthOffset(date);
  int32_t days = DateTime::DaysInMonth(date.Year(), date.Month());
  // Ids of one month are contiguous and the set is ordered, so the two bounds enclose exactly that
  // month: 32 to 62 for August 2023.
  auto first = finishLevelId->lower_bound(offset + 1);
  auto last = finishLevelId->upper_bound(offset + days);
  return static_cast<int>(std::distance(first, last));
}

int ChallengeSystem::GetMonthTrophies(const DateTime& date) const {
  int done = GetCurMonthPro(date);
  int trophies = 0;
  // In a month of 31 days, 20 finished days give 2 trophies and 31 give 3.
  for (int days : kTrophyDays) trophies += done >= days ? 1 : 0;
  return trophies + (done == DateTime::DaysInMonth(date.Year(), date.Month()) ? 1 : 0);
}

bool ChallengeSystem::IsLevelCompleted(const DateTime& page, int day) const {
  return finishLevelId->count(MonthOffset(page) + day) > 0;
}

bool ChallengeSystem::IsVideoOver(int32_t levelId) const {
  return std::find(videoOverId->begin(), videoOverId->end(), levelId) != videoOverId->end();
}

bool ChallengeSystem::IsAllCompleted() const {
  // The set holds no duplicates, so its size can be compared with the number of days, both ends
  // included.
  return static_cast<int64_t>(finishLevelId->size()) == DateTime::DaysBetween(OpenDate, DateTime::Today()) + 1;
}

bool ChallengeSystem::IsShowOpenFormToday() const { return OpenFormShowDays == TimeUtil::LocalDayNumber(); }

bool ChallengeSystem::GetIsShowRedPoint() const {
  return IsOpen() && !finishLevelId->count(GetLevelId(DateTime::Today())) && IsShowRedPoint;
}

void ChallengeSystem::SaveData() {
  if (!userManager) return;
  ChallengeRef& record = userManager->user.challengeRef;
  record.isTeach = IsTeach;
  record.formShowDays = OpenFormShowDays;
  // Hand the list over and repoint at once; otherwise later ids would go into the moved-from set
  // instead of the record.
  if (finishLevelId == &ownFinish_) {
    record.finishLevelId = std::move(ownFinish_);
    finishLevelId = &*record.finishLevelId;
  }
  if (videoOverId == &ownVideo_) {
    record.videoOverId = std::move(ownVideo_);
    videoOverId = &record.videoOverId;
  }
  userManager->Save();
}

}  // namespace qb
