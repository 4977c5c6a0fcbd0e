#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/drill/DrillConfig.h"
#include "events/SeamInstall.h"
#include "events/drill/DrillScreens.h"
#include "foundation/Singleton.h"
#include "services/seams/IDrillSystem.h"
#include "services/record/DrillRef.h"
#include "services/tables/RDDrillData.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace qb {

// The drilling event: a season announced by the game server, during which first wins give
// fuel, and fuel digs through a wall seven bricks wide that holds ore (coins at once) and
// chests (a collection piece or an item). All progress lives in the player record's drill
// record; the season itself is fetched again on every run.
class DrillSystem : public Singleton<DrillSystem>, public IDrillSystem {
 public:
  static constexpr int BRICK_COL_MAX = 7;
  static constexpr int BRICK_ROW_MAX = 6;
  static constexpr int MaxCollectionCount = 5;
  static constexpr int MaxFuelCount = 30;
  static constexpr int kKeptCodes = BRICK_COL_MAX * BRICK_ROW_MAX;
  static constexpr int kDepthSilverCard = 500;
  static constexpr int kDepthGoldCard = 1000;
  static inline const std::vector<int> _stoneProb{15, 35, 15, 35};
  static inline const std::vector<int> _goldProb{3, 2, 1, 94};
  static inline const std::vector<int> _goldCount{1, 3, 5};
  static inline const std::vector<int> _collectedGroupOrder{1, 2, 3, 4, 5};
  static constexpr int _collectedProb = 40;

  // What pressing start decides before any row moves (granted and saved at once).
  struct DrillPlan {
    int32_t drill = 0;            // rows this drilling covers; 0: nothing to drill
    bool reachesChest = false;    // the drilling ends on the next chest
    int32_t pieceId = -1;         // the collection piece the chest holds, or -1
    ItemPairs chestItems;         // else the chest item
    int32_t completedGroup = -1;  // the group the piece completed, or -1
    ItemPairs groupReward;        // that group's reward, when it was paid now
  };

  // Season and state.
  void Load();
  void InitConfigData(bool isRefresh);
  // The season request's handler: reads the reply and, when it holds a season, opens it.
  void ApplySeasonReply(const std::string& text, bool isRefresh);
  bool IsOpen();
  bool IsTimeOpen() { return GetCountDown() > 0; }
  // Seconds left; an ended season resets the record (on every call once it has ended).
  int64_t GetCountDown();
  bool IsPullSucces() const { return isPullSucces; }
  void ResetData();
  void SaveData() { SaveRecord(); }

  // Fuel.
  int32_t GetFuelCount() const { return drillData->fuelCount; }
  // Capped at MaxFuelCount; a gain becomes the pending gain; saves and refreshes the icon.
  void SetFuelCount(int32_t count);
  int32_t GetIncreFuelCount() const { return _increFuelCount; }
  void SetIncreFuelCount(int32_t count);
  int32_t GetBrickRow2FuelRate() const { return _brickRow2FuelRate; }

  // Collection and rewards.
  bool IsCollectedById(int32_t id) const { return drillData->collection.count(id) > 0; }
  void SetCollection(int32_t id) { drillData->collection.insert(id); }
  bool IsCollectedFull(int32_t group) const;
  // Records a group's reward as paid; saves when it was not yet.
  void SetCollectionReward(int32_t group);
  bool IsGetStageReward(int32_t group) const { return drillData->collectionReward.count(group) > 0; }
  // Index 0: one chest item drawn from the five; g: the reward of group g (empty when the
  // season has none for it).
  ItemPairs GetReward(int32_t index) const;
  void AddGiftGetCount() { ++drillData->giftGetCount; }
  int32_t GetGiftGetCount() const { return drillData->giftGetCount; }
  static int GetGoldCount(int32_t tier);
  const std::map<int32_t, RDDrillData::GroupData>& GetEditorData() const { return _editorData; }
  static const std::vector<int>& GetCollectGroupOrder() { return _collectedGroupOrder; }
  static int GetCollectedProb() { return _collectedProb; }
  std::shared_ptr<engine::Sprite> GetBlockSprite(const std::string& name) const;

  // Progress fields.
  int32_t GetCurrentRow() const { return drillData->currentRow; }
  int32_t GetNextChestRow() const { return drillData->nextChestRow; }
  bool IsTeach() const { return drillData->isTeach; }
  void SetTeach(bool value);
  bool IsFristOpen() const { return drillData->isFristOpen; }
  void SetFristOpen(bool value);
  bool IsFristFullFuel() const { return drillData->isFristFullFuel; }
  void SetFristFullFuel(bool value);
  int32_t GetTotalDrillRow() const { return drillData->totalDrillRow; }
  void AddTotalDrillRow(int32_t rows) { drillData->totalDrillRow += rows; }
  float GetScrollOffSetY() const { return drillData->scrollOffSetY; }
  void SetScrollOffSetY(float value) { drillData->scrollOffSetY = value; }
  bool GetSliverCard() const { return drillData->sliverCard; }
  void SetSliverCard(bool value);
  bool GetGoldCard() const { return drillData->goldCard; }
  void SetGoldCard(bool value);
  static int GetBrickColMax() { return BRICK_COL_MAX; }
  static int GetBrickRowMax() { return BRICK_ROW_MAX; }

  // The wall.
  int32_t CalculateNextChestRow() const;
  // The chest spacing for the season's numbers (init, interval, change, final) after `reached`
  // chests: the init grown by change every interval chests, at most the final; an interval of
  // 0 never grows. -1 without the four numbers.
  static int32_t ChestSpacing(const std::vector<int32_t>& numbers, int32_t reached);
  void InitBrickLayoutData();
  void ResetLayoutData() override;
  void AddBrickLayout(int32_t row, int32_t rowCount, std::vector<int32_t>& list);
  void ProcessDrillEvent(int32_t drillRow, std::vector<std::vector<int32_t>>& rows);
  std::vector<std::vector<int32_t>> GetInitLayout() const;

  // One drilling. Start (reach and chest outcome, granted and saved), then Drill (advance,
  // ore coins granted, cost), which returns the coins the broken ore paid.
  DrillPlan StartDrill();
  int32_t Drill(int32_t drill, std::vector<std::vector<int32_t>>& rows);
  // Rows the fuel held reaches before the next chest; the chest row ends a drilling.
  int32_t GetDrillReach() const;
  // The depth card of that kind (silver at 500 rows, gold at 1000) can be taken now.
  bool IsDepthCardDue(bool gold) const;
  // The first group of the fill order that is not complete, as its position; 4 when all are.
  int GetCurrentStage() const;

  // The bound record; the player record's own.
  DrillRef* drillData = nullptr;
  bool isPullSucces = false;
  bool IsRemoteOpen = false;
  int32_t OpenLevel = 0;
  int64_t StartTime = 0;
  int64_t DurationTime = 0;
  int32_t SeasonID = 0;

 protected:
  void Awake() override;

 private:
  void InitRemoteData();
  void SaveRecord();
  int32_t RowsToNextChest() const;
  // The next missing piece in fill order, or -1 when all are owned.
  int32_t FirstMissingPiece() const;
  void PayChest(DrillPlan& plan);
  static int64_t SecondsSinceStart();

  std::vector<ItemPairs> Rewards;
  std::vector<int32_t> _giftInterval;
  std::map<int32_t, RDDrillData::GroupData> _editorData;
  int32_t _increFuelCount = 0;
  int32_t _brickRow2FuelRate = 0;
  std::shared_ptr<engine::SpriteAtlas> blocks;
  // Where the record lives until Load binds the player record's.
  DrillRef unbound_;
  SeamInstall<IDrillSystem> seam_{this};
  DrillScreens screens_{*this};
};

}  // namespace qb
