/*
 * Gives an avatar its text and one frame, a sprite plus a matching text material, from the table's
 * randomPool. Refresh draws a key from the shared generator and Apply shows it. The player's own
 * key lives in LeaderboardSystem, so separate avatars can show the same frame.
 */
#include "events/leaderboard/Avatar.h"

#include "engine/core/Prefab.h"
#include "engine/core/SharedRandom.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "services/tables/RDLeaderBoardData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {

std::shared_ptr<RDLeaderBoardData> Table() {
  RunDataManager* tables = RunDataManager::GetInstance();
  return tables ? tables->GetRunDataAsset<RDLeaderBoardData>() : nullptr;
}

// Other players' names are shown as plain text: only ASCII letters change case.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

void Avatar::Deserialize(const engine::Fields& fields) {
  name = fields.ComponentRef<engine::Text>("name");
  board = fields.ComponentRef<engine::Image>("board");
}

int Avatar::Refresh() {
  std::shared_ptr<RDLeaderBoardData> table = Table();
  // Drawing by size relies on the keys counting up from 0: with five frames the draw gives 0 to 3.
  if (!table || table->randomPool.empty()) return 0;
  // The range ends one below the last key; the last frame is never drawn.
  int key = engine::SharedRandom::Range(0, static_cast<int>(table->randomPool.size()) - 1);
  Apply(key);
  return key;
}

bool Avatar::Apply(int key) {
  std::shared_ptr<RDLeaderBoardData> table = Table();
  if (!table) return false;
  auto entry = table->randomPool.find(key);
  if (entry == table->randomPool.end()) return false;
  if (board) board->SetSprite(entry->second.sp.Get());
  if (name) name->SetMaterial(entry->second.Material());
  return true;
}

void Avatar::InitName(const std::string& text, bool isRefresh, bool isSelf) {
  if (name) name->SetText(Upper(text));
  // This local is the ranking model and hides the image member of the same name.
  LeaderboardSystem* board = LeaderboardSystem::GetInstance();
  if (isRefresh) {
    int key = Refresh();
    if (isSelf && board) board->MyBoardSpriteId = key;
    return;
  }
  if (!board) return;
  // -1 means no frame is remembered yet, so the first call without isRefresh draws one and stores
  // it for the later ones.
  if (board->MyBoardSpriteId != -1)
    Apply(board->MyBoardSpriteId);
  else
    board->MyBoardSpriteId = Refresh();
}

}  // namespace qb
