#pragma once
// The six live-event models made afresh on their next use; their seams go with the old ones.
#include "events/cards/CardSystem.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/drill/DrillSystem.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/race/UnicornSystem.h"

namespace eventstest {

inline void ResetEventModels() {
  qb::DrillSystem::ResetForTests();
  qb::CardSystem::ResetForTests();
  qb::ChallengeSystem::ResetForTests();
  qb::DailyTaskSystem::ResetForTests();
  qb::UnicornSystem::ResetForTests();
  qb::LeaderboardSystem::ResetForTests();
}

// The models loaded as the start-up's steps 20 and 35 load them.
inline void LoadEventModels() {
  qb::DailyTaskSystem::GetInstance()->Load();
  qb::ChallengeSystem::GetInstance()->Load();
  qb::UnicornSystem::GetInstance()->Load();
  qb::LeaderboardSystem::GetInstance()->Load();
  qb::DrillSystem::GetInstance()->Load();
  qb::CardSystem::GetInstance()->Load();
}

}  // namespace eventstest
