/*
 * Binds two sets of row widgets, one for the player and one for another racer, and shows at most
 * one of them. Deserialize has to fill both sets before InitWith runs, which picks a set by the
 * racer's name and writes score, name and place into it.
 */
#include "screens/levelstart/Player_list.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/levelstart/IStandbyEvents.h"

namespace qb {

namespace {

// The kind is the prefix of the layout's field names: for "own" the first pass of the loop asks
// for "own_img_rank_01".
Player_list::Row ReadRow(const engine::Fields& fields, const std::string& kind) {
  Player_list::Row row;
  row.board = fields.ObjectRef(kind + "_board");
  row.level = fields.ComponentRef<engine::Text>(kind + "_level");
  row.name = fields.ComponentRef<engine::Text>(kind + "_name");
  for (size_t i = 0; i < row.rank.size(); ++i) row.rank[i] = fields.ObjectRef(kind + "_img_rank_0" + std::to_string(i + 1));
  row.rank0405 = fields.ObjectRef(kind + "_img_rank_0405");
  row.text0405 = fields.ComponentRef<engine::Text>(kind + "_text_0405");
  return row;
}

}  // namespace

void Player_list::Deserialize(const engine::Fields& fields) {
  other = ReadRow(fields, "other");
  own = ReadRow(fields, "own");
}

void Player_list::InitWith(int i) {
  IStandbyEvents* events = IStandbyEvents::Get();
  if (!events) return;
  auto members = events->GetUniMemberVec(false, false);
  SetActive(own.board, false);
  SetActive(other.board, false);
  // Both boards are already hidden here, so an index outside the list leaves an empty row.
  if (i < 0 || static_cast<size_t>(i) >= members.size()) return;
  const IStandbyEvents::Racer& racer = members[static_cast<size_t>(i)];
  Row& row = racer.name == "You" ? own : other;
  SetActive(row.board, true);
  if (row.level) row.level->SetText(std::to_string(racer.score) + "/" + std::to_string(events->GoalLevel()));
  if (row.name) row.name->SetText(racer.name);
  // Place 2 shows only rank[1]; place 5 shows none of the three, and rank0405 appears with "5" as
  // its text.
  for (size_t place = 0; place < row.rank.size(); ++place)
    SetActive(row.rank[place], racer.ranking == static_cast<int32_t>(place + 1));
  SetActive(row.rank0405, racer.ranking >= 4);
  if (racer.ranking >= 4 && row.text0405) row.text0405->SetText(std::to_string(racer.ranking));
}

}  // namespace qb
