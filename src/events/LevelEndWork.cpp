/*
 * Forwards each level-end call to the singleton model of the event concerned, keeping no event
 * data of its own. Play code sees only the ILevelEndWork interface, so it need not include the
 * event systems.
 */
#include "events/LevelEndWork.h"

#include "events/challenge/ChallengeSystem.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/drill/DrillSystem.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/race/UnicornSystem.h"

namespace qb {

bool LevelEndWork::DailyTaskIsOpen(int32_t topLevelId) { return DailyTaskSystem::IsOpen(topLevelId); }

TaskTarget LevelEndWork::GetCurrentTaskTarget() {
  // The cast checks no range, so the model's target values must keep the same numbering as
  // TaskTarget.
  return static_cast<TaskTarget>(DailyTaskSystem::GetInstance()->GetCurrentTaskTarget());
}

void LevelEndWork::AddTaskProgress(int32_t n) { DailyTaskSystem::GetInstance()->AddTaskProgress(n); }

void LevelEndWork::FinishChallenge(int32_t levelId) {
  ChallengeSystem* challenge = ChallengeSystem::GetInstance();
  challenge->AddFinishId(levelId);
  // The main menu opens on the calendar when the player comes back.
  challenge->IsWinLevel = true;
}

// Kept apart from FinishChallenge, which makes no SaveData call itself.
void LevelEndWork::SaveChallenge() { ChallengeSystem::GetInstance()->SaveData(); }
void LevelEndWork::AddRaceScore(int32_t newScore) { UnicornSystem::GetInstance()->AddScore(newScore); }
bool LevelEndWork::DrillIsOpen() { return DrillSystem::GetInstance()->IsOpen(); }
// The drill calls do not test DrillIsOpen themselves; that check is left to the caller.
int32_t LevelEndWork::GetFuelCount() { return DrillSystem::GetInstance()->GetFuelCount(); }
void LevelEndWork::SetFuelCount(int32_t count) { DrillSystem::GetInstance()->SetFuelCount(count); }
double LevelEndWork::LeaderboardRemainingTime() { return LeaderboardSystem::GetInstance()->GetRemainingTime(); }
void LevelEndWork::AddRankScore(int32_t points) { LeaderboardSystem::GetInstance()->AddRankScore(points); }

}  // namespace qb
