/*
 * Runs the drilling season from the server's reply to the paid-out dig. A reply fills the season
 * fields, then InitRemoteData ties the record to that season and draws a wall if there is none.
 * The wall is a flat list of brick codes, seven to a row, starting at depth currentRow, while
 * nextChestRow holds the planned depth of the next chest not yet placed. A dig is StartDrill,
 * which settles the chest, followed by Drill with the planned row count, which draws new rows,
 * pays ore and takes fuel. Progress sits in drillData and is written through SaveRecord.
 */
#include "events/drill/DrillSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "services/refresh/UI_Base_EventName.h"
#include "events/cards/CardSystem.h"
#include "events/drill/DrillBase.h"
#include "foundation/Tools.h"
#include "events/SeasonReply.h"
#include "services/record/UserManager.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
const ItemPairs kChestItems{{ItemType::Golds, 30},
                            {ItemType::AddThreeBall, 1},
                            {ItemType::ColourfulBall, 1},
                            {ItemType::LightingBall, 1},
                            {ItemType::VortexBall, 1}};
// kStones and kOres pair by position with the weights in _stoneProb and _goldProb, so reordering
// or resizing one list means changing its partner too.
const std::vector<BrickType> kStones{BrickType::eStone1, BrickType::eStone2, BrickType::eStone3, BrickType::eStone4};
const std::vector<BrickCoverType> kOres{BrickCoverType::eGold1, BrickCoverType::eGold2, BrickCoverType::eGold3,
                                        BrickCoverType::eNone};

void Grant(const ItemPairs& pairs) {
  UserManager* user = UserManager::GetInstance();
  if (!user) return;
  for (auto [type, count] : pairs) user->AddItemCount(type, count, true, false, type == ItemType::Golds);
}

// The cover a stone carries for the ore drawn with it: none on eStone1 and eStone3.
int32_t CoverFor(BrickType stone, BrickCoverType ore) {
  switch (stone) {
    case BrickType::eStone2: return static_cast<int32_t>(ore);
    // The factor 8 puts the ore three bits higher than on eStone2, so the two stones keep their
    // ore in different bits of the brick code.
    case BrickType::eStone4: return static_cast<int32_t>(ore) * 8;
    default: return 0;
  }
}

// The chest's column among the candidates: the middle pairs first, column 3 last.
int ChestColumn(const std::map<int, size_t>& candidates) {
  auto has = [&](int c) { return candidates.count(c) > 0; };
  for (auto [left, right] : {std::pair{2, 4}, std::pair{1, 5}, std::pair{0, 6}}) {
    if (has(left) && has(right)) return engine::Random::Range(0, 2) == 0 ? left : right;
    if (has(left)) return left;
    if (has(right)) return right;
  }
  // Reached only when no other column qualifies. The caller skips rows without candidates, so
  // column 3 is then sure to be in the map.
  return 3;
}
}  // namespace

// Points at the local record first, so the getters that dereference drillData work before Load and
// also when Load finds no UserManager.
void DrillSystem::Awake() { drillData = &unbound_; }

void DrillSystem::Load() {
  blocks = engine::SpriteAtlas::Load("Atlas/drill");
  if (UserManager* user = UserManager::GetInstance()) drillData = &user->user.drillRef;
  InitConfigData(false);
}

void DrillSystem::InitConfigData(bool isRefresh) {
  // The handler looks the instance up again instead of capturing this, so a reply that finds no
  // DrillSystem is dropped.
  SeasonReply::Request(ActivityConfig::UrlType::eDrill, isPullSucces, [isRefresh](const std::string& text) {
    if (DrillSystem* drill = DrillSystem::GetInstance()) drill->ApplySeasonReply(text, isRefresh);
  });
}

void DrillSystem::ApplySeasonReply(const std::string& text, bool isRefresh) {
  // Set for every reply handled here, even one without a season; IsRemoteOpen is what tells that a
  // season was read.
  isPullSucces = true;
  std::optional<DrillConfigInfo> season = DrillConfig::Read(text);
  if (!season) return;
  StartTime = SecondsSinceStart();
  IsRemoteOpen = true;
  OpenLevel = season->start_level;
  // Rewards[0] is filled with the chest items so that the season's groups, numbered from 1, land
  // on their own index.
  DurationTime = season->ttl;
  // A later reply (a refresh) replaces the season's rewards rather than adding to them.
  Rewards.assign(1, kChestItems);
  for (ItemPairs& group : season->rewards) Rewards.push_back(std::move(group));
  _giftInterval = {season->init_floor_num, season->floor_num_change_interval, season->floor_num_change,
                   season->final_floor_num};
  SeasonID = season->id;
  // Must follow the fields above: it compares SeasonID with the record and plans the first chest
  // from _giftInterval.
  InitRemoteData();
  if (isRefresh) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshMainMenuLeftList);
}

void DrillSystem::InitRemoteData() {
  if (!IsRemoteOpen) return;
  // An id of 0 means the record has no season yet, so it takes this one and keeps its other
  // values.
  if (drillData->id == 0) {
    drillData->id = SeasonID;
  } else if (drillData->id != SeasonID) {
    drillData->id = SeasonID;
    if (drillData->isReset)
      SaveRecord();
    else
      ResetData();
  }
  _editorData.clear();
  if (auto table = RunDataManager::GetInstance() ? RunDataManager::GetInstance()->GetRunDataAsset<RDDrillData>()
                                                 : nullptr) {
    for (int group : _collectedGroupOrder)
      if (auto found = table->data.find(group); found != table->data.end()) _editorData[group] = found->second;
  }
  // One fuel digs three rows. Before a season is applied the rate is 0, so GetDrillReach gives no
  // rows and Drill returns at once.
  _brickRow2FuelRate = 3;
  // -1 marks a chest depth not planned yet. It has to be set before the wall is drawn, as
  // InitBrickLayoutData does nothing while it is -1.
  if (drillData->nextChestRow == -1) drillData->nextChestRow = CalculateNextChestRow();
  InitBrickLayoutData();
  SaveRecord();
}

int64_t DrillSystem::SecondsSinceStart() { return static_cast<int64_t>(engine::Time::realtimeSinceStartup()); }

int64_t DrillSystem::GetCountDown() {
  // Both times count from program start. A ttl of 600 received at second 20 leaves 570 at second
  // 50.
  int64_t left = DurationTime + StartTime - SecondsSinceStart();
  if (left > 0) return left;
  if (!drillData->isReset) ResetData();
  return 0;
}

bool DrillSystem::IsOpen() {
  UserManager* user = UserManager::GetInstance();
  // The order matters: GetCountDown resets the record when no time is left, and before a season is
  // read both its times are 0, so IsRemoteOpen has to be tested first.
  return IsRemoteOpen && user && user->GetTopLevelId() >= OpenLevel && GetCountDown() > 0;
}

void DrillSystem::ResetData() {
  drillData->ResetData();
  ResetLayoutData();
  SaveRecord();
}

void DrillSystem::SaveRecord() {
  drillData->isReset = false;
  if (UserManager* user = UserManager::GetInstance()) user->Save();
}

void DrillSystem::SetFuelCount(int32_t count) {
  int32_t fuel = std::min(count, MaxFuelCount);
  // Only the part that fits counts as gain: 28 held and 33 asked gives 30 and a gain of 2.
  // Spending leaves the earlier pending gain in place.
  if (fuel - drillData->fuelCount >= 0) _increFuelCount = fuel - drillData->fuelCount;
  drillData->fuelCount = fuel;
  SaveRecord();
  UI_Base_EventName::Broadcast(UI_Literal_EventName::RefreshDrillIcon);
}

void DrillSystem::SetIncreFuelCount(int32_t count) {
  if (count >= 0) _increFuelCount = count;
}

bool DrillSystem::IsCollectedFull(int32_t group) const {
  for (int piece = 0; piece < MaxCollectionCount; ++piece)
    if (!IsCollectedById(group * 10 + piece)) return false;
  return true;
}

void DrillSystem::SetCollectionReward(int32_t group) {
  if (drillData->collectionReward.insert(group).second) SaveRecord();
}

ItemPairs DrillSystem::GetReward(int32_t index) const {
  // The 5 is the size of kChestItems and has to change with it.
  if (index == 0) return {kChestItems[static_cast<size_t>(engine::Random::Range(0, 5))]};
  if (index < 0 || static_cast<size_t>(index) >= Rewards.size()) return {};
  return Rewards[static_cast<size_t>(index)];
}

int DrillSystem::GetGoldCount(int32_t tier) {
  return tier >= 0 && static_cast<size_t>(tier) < _goldCount.size() ? _goldCount[static_cast<size_t>(tier)] : 0;
}

std::shared_ptr<engine::Sprite> DrillSystem::GetBlockSprite(const std::string& name) const {
  return blocks ? blocks->GetSprite(name) : nullptr;
}

void DrillSystem::SetTeach(bool value) {
  drillData->isTeach = value;
  SaveRecord();
}

void DrillSystem::SetFristOpen(bool value) {
  drillData->isFristOpen = value;
  SaveRecord();
}

void DrillSystem::SetFristFullFuel(bool value) {
  drillData->isFristFullFuel = value;
  SaveRecord();
}

void DrillSystem::SetSliverCard(bool value) {
  drillData->sliverCard = value;
  SaveRecord();
}

void DrillSystem::SetGoldCard(bool value) {
  drillData->goldCard = value;
  SaveRecord();
}

int32_t DrillSystem::CalculateNextChestRow() const { return ChestSpacing(_giftInterval, drillData->giftGetCount); }

int32_t DrillSystem::ChestSpacing(const std::vector<int32_t>& numbers, int32_t reached) {
  if (numbers.size() < 4) return -1;
  int32_t init = numbers[0], interval = numbers[1], change = numbers[2], final = numbers[3];
  // With numbers 10, 2, 5, 30 and 5 chests reached, steps is 5 / 2 = 2 and the spacing 10 + 5 * 2
  // = 20; from 8 chests on it stays at 30.
  int32_t steps = interval > 0 ? reached / interval : 0;
  return std::min(final, init + change * steps);
}

void DrillSystem::InitBrickLayoutData() {
  // A saved wall is left alone, so repeated calls are harmless to progress. Here the list being
  // filled is the kept wall itself.
  if (drillData->brickLayout.empty() && drillData->nextChestRow != -1)
    AddBrickLayout(drillData->currentRow, BRICK_ROW_MAX, drillData->brickLayout);
}

void DrillSystem::ResetLayoutData() {
  drillData->nextChestRow = CalculateNextChestRow();
  InitBrickLayoutData();
}

void DrillSystem::AddBrickLayout(int32_t row, int32_t rowCount, std::vector<int32_t>& list) {
  int32_t chest = drillData->nextChestRow;
  const std::vector<int32_t>& kept = drillData->brickLayout;
  for (int32_t i = 0; i < rowCount; ++i) {
    std::map<int, size_t> candidates;
    size_t base = list.size();
    for (int c = 0; c < BRICK_COL_MAX; ++c) {
      BrickType stone = Tools::RandomByProb(_stoneProb, kStones);
      BrickCoverType ore = Tools::RandomByProb(_goldProb, kOres);
      int32_t cover = CoverFor(stone, ore);
      if (cover != 0) {
        // Never ore directly under ore, also across the kept wall's last row.
        const int32_t* above = nullptr;
        // Seven entries back is the same column one row up, because this brick is not pushed yet.
        // A list still in its first row looks at the kept wall instead.
        if (list.size() >= BRICK_COL_MAX)
          above = &list[list.size() - BRICK_COL_MAX];
        else if (kept.size() >= BRICK_COL_MAX)
          above = &kept[static_cast<size_t>(c) + kept.size() - BRICK_COL_MAX];
        if (above && DrillBase::HasOre(*above)) cover = 0;
      }
      list.push_back(static_cast<int32_t>(stone) | cover);
      // Chest depths count from 1 and rows from 0, hence chest - 1: a chest planned at 10 may go
      // into row 9. Bricks with ore are never replaced.
      if (row + i >= chest - 1 && cover == 0) candidates[c] = base + static_cast<size_t>(c);
    }
    // When ore covers the whole row, chest stays unchanged and the next row tries again.
    if (candidates.empty()) continue;
    chest += CalculateNextChestRow();
    drillData->nextChestRow = chest;
    list[candidates.at(ChestColumn(candidates))] = DrillBase::ChestCode;
  }
}

void DrillSystem::ProcessDrillEvent(int32_t drillRow, std::vector<std::vector<int32_t>>& rows) {
  if (drillRow < 1) return;
  // The kept wall covers six rows from currentRow, so the first new row lies right below it.
  int32_t r = drillData->currentRow + BRICK_ROW_MAX;
  for (int32_t i = 0; i < drillRow; ++i, ++r) {
    std::vector<int32_t> row;
    AddBrickLayout(r, 1, row);
    // Each row joins the wall before the next is drawn, since AddBrickLayout checks for ore above
    // against the wall's last row.
    drillData->brickLayout.insert(drillData->brickLayout.end(), row.begin(), row.end());
    rows.push_back(std::move(row));
  }
  auto& layout = drillData->brickLayout;
  if (layout.size() > kKeptCodes) layout.erase(layout.begin(), layout.end() - kKeptCodes);
  drillData->currentRow += drillRow;
  SaveRecord();
}

std::vector<std::vector<int32_t>> DrillSystem::GetInitLayout() const {
  std::vector<std::vector<int32_t>> rows;
  const auto& layout = drillData->brickLayout;
  for (size_t i = 0; i < layout.size(); i += BRICK_COL_MAX)
    rows.emplace_back(layout.begin() + static_cast<std::ptrdiff_t>(i),
                      layout.begin() + static_cast<std::ptrdiff_t>(std::min(layout.size(), i + BRICK_COL_MAX)));
  return rows;
}

int32_t DrillSystem::RowsToNextChest() const {
  const auto& layout = drillData->brickLayout;
  // The wall is searched first because nextChestRow has already moved on once a chest is placed. A
  // chest at index 16 is in row 16 / 7 = 2, so three rows reach it.
  for (size_t i = 0; i < layout.size(); ++i)
    if (DrillBase::IsChest(layout[i]))
      return static_cast<int32_t>(i / BRICK_COL_MAX) + 1;
  return drillData->nextChestRow - drillData->currentRow;
}

int32_t DrillSystem::GetDrillReach() const {
  // With 4 fuel the limit is 12 rows, but a chest three rows away ends the dig at 3.
  return std::min(_brickRow2FuelRate * drillData->fuelCount, RowsToNextChest());
}

int32_t DrillSystem::FirstMissingPiece() const {
  for (int group : _collectedGroupOrder)
    for (int piece = 0; piece < MaxCollectionCount; ++piece)
      if (!IsCollectedById(group * 10 + piece)) return group * 10 + piece;
  return -1;
}

DrillSystem::DrillPlan DrillSystem::StartDrill() {
  DrillPlan plan;
  plan.drill = GetDrillReach();
  if (plan.drill <= 0) {
    plan.drill = 0;
    return plan;
  }
  plan.reachesChest = _brickRow2FuelRate * drillData->fuelCount >= RowsToNextChest();
  // Paid before the save below, so the piece or item and the raised chest count are stored before
  // any row moves.
  if (plan.reachesChest) PayChest(plan);
  SaveRecord();
  return plan;
}

// The chest's outcome, granted now: the piece (and its group's reward when it completes the
// group) or one chest item.
void DrillSystem::PayChest(DrillPlan& plan) {
  int32_t reached = drillData->giftGetCount;
  AddGiftGetCount();
  // The first chest is certain to give a piece if one is missing; later ones do so at 40 in 100. A
  // failed roll or a full collection leads to a chest item.
  int chance = reached == 0 ? 100 : _collectedProb;
  int32_t piece = engine::Random::Range(0, 100) < chance ? FirstMissingPiece() : -1;
  if (piece < 0) {
    plan.chestItems = GetReward(0);
    Grant(plan.chestItems);
    return;
  }
  plan.pieceId = piece;
  SetCollection(piece);
  // Piece ids are group * 10 + piece, so 23 is piece 3 of group 2.
  int32_t group = piece / 10;
  if (IsCollectedFull(group) && !IsGetStageReward(group)) {
    plan.completedGroup = group;
    plan.groupReward = GetReward(group);
    Grant(plan.groupReward);
    drillData->collectionReward.insert(group);
  }
}

int32_t DrillSystem::Drill(int32_t drill, std::vector<std::vector<int32_t>>& rows) {
  if (drill < 1 || _brickRow2FuelRate < 1) return 0;
  // R4: the rows the drill uncovers; the broken rows are the kept wall's and then new ones.
  std::vector<int32_t> broken = drillData->brickLayout;
  std::vector<std::vector<int32_t>> uncovered;
  ProcessDrillEvent(drill, uncovered);
  for (const auto& row : uncovered) broken.insert(broken.end(), row.begin(), row.end());
  rows.insert(rows.end(), uncovered.begin(), uncovered.end());
  // For a dig of 8 rows, 42 kept and 56 new codes are cut to 56: the six kept rows and the first
  // two new ones.
  broken.resize(std::min(broken.size(), static_cast<size_t>(drill) * BRICK_COL_MAX));
  int32_t coins = 0;
  for (int32_t code : broken)
    if (DrillBase::HasOre(code)) coins += GetGoldCount(DrillBase::OreTier(code));
  UserManager* user = UserManager::GetInstance();
  if (coins > 0 && user) user->AddItemCount(ItemType::Golds, coins, false, true, true);
  // R3: every started three rows cost one fuel.
  SetFuelCount(drillData->fuelCount - (drill + _brickRow2FuelRate - 1) / _brickRow2FuelRate);
  AddTotalDrillRow(drill);
  if (drillData->isFristFullFuel) SetFristFullFuel(false);
  return coins;
}

bool DrillSystem::IsDepthCardDue(bool gold) const {
  UserManager* user = UserManager::GetInstance();
  if (!user || !CardSystem::IsCardOpen(user->GetTopLevelId())) return false;
  // Depth alone does not clear a card; it stays due until SetGoldCard or SetSliverCard sets its
  // flag.
  return gold ? drillData->currentRow >= kDepthGoldCard && !drillData->goldCard
              : drillData->currentRow >= kDepthSilverCard && !drillData->sliverCard;
}

int DrillSystem::GetCurrentStage() const {
  // Returns a position, not a group number: with group 1 full and group 2 incomplete the result is
  // 1.
  for (size_t stage = 0; stage < _collectedGroupOrder.size(); ++stage)
    if (!IsCollectedFull(_collectedGroupOrder[stage])) return static_cast<int>(stage);
  return static_cast<int>(_collectedGroupOrder.size()) - 1;
}

}  // namespace qb
