/*
 * Passes the screens' questions about the daily challenge on to the model, reading its present
 * state at each call and keeping no copy. Only the month term is worked out here, from the shown
 * page and the challenge table.
 */
#include "events/challenge/ChallengeScreens.h"

#include "events/challenge/ChallengeSystem.h"

namespace qb {

bool ChallengeScreens::IsWinLevel() const { return model_.IsWinLevel; }
void ChallengeScreens::IsWinLevel(bool value) { model_.IsWinLevel = value; }
bool ChallengeScreens::IsFailLevel() const { return model_.IsFailLevel; }
void ChallengeScreens::IsFailLevel(bool value) { model_.IsFailLevel = value; }
bool ChallengeScreens::GetIsShowRedPoint() const { return model_.GetIsShowRedPoint(); }
// Writes the raw flag only, while the getter also asks that the challenge is open and today's
// level is not finished. Setting true can therefore still read back as false.
void ChallengeScreens::SetIsShowRedPoint(bool value) { model_.IsShowRedPoint = value; }
bool ChallengeScreens::IsShowTeach(int32_t topLevel) const { return model_.IsShowTeach(topLevel); }
bool ChallengeScreens::IsOpen() const { return model_.IsOpen(); }
bool ChallengeScreens::IsShowOpenFormToday() const { return model_.IsShowOpenFormToday(); }
DateTime ChallengeScreens::CurPage() const { return model_.CurPage; }
int32_t ChallengeScreens::CurIndex() const { return model_.CurIndex; }
DateTime ChallengeScreens::OpenDate() const { return model_.OpenDate; }
int32_t ChallengeScreens::GetCurMonthPro(const DateTime& date) const { return model_.GetCurMonthPro(date); }
std::shared_ptr<RDChallengeData> ChallengeScreens::CData() const { return model_.CData; }

std::string ChallengeScreens::CurPageMonthTerm() const {
  if (!model_.CData) return "";
  auto term = model_.CData->data.find(model_.CurPage.Month());
  return term != model_.CData->data.end() ? term->second : "";
}

}  // namespace qb
