/*
 * Unpacks what a row's packed score and JSON text hold: score 196613 gives lv 3, star 5.
 */
#include "events/leaderboard/LeaderBoardData.h"

#include "events/JsonRecord.h"

namespace qb {

void UserData::SetLvAndStar() {
  lv = s >> 16;
  star = s & 0xFFFF;
  SetUInfo();
}

void UserData::SetUInfo() { uInfo = ReadJsonRecord<UserInfo>(i, "UserData.i").value_or(UserInfo{}); }

}  // namespace qb
