#pragma once
#include <cstdint>
#include <set>
#include <vector>

namespace qb {

// The drilling event's saved progress, held in the player record and saved with it.
struct DrillRef {
  int32_t currentRow = 0;  // rows drilled this season; the absolute row of the kept wall's top
  int32_t fuelCount = 0;
  int32_t nextChestRow = -1;           // -1: not computed yet
  std::set<int32_t> collection;        // collected piece ids (group x 10 + piece)
  std::set<int32_t> collectionReward;  // groups whose completion reward was paid
  std::vector<int32_t> brickLayout;    // the kept wall's cell codes, row after row, 7 a row
  int64_t startTime = 0;
  int32_t giftGetCount = 0;  // chests reached this season
  bool isTeach = false;
  bool isFristOpen = false;
  bool isFristFullFuel = false;
  int32_t id = 0;  // the season the record belongs to; 0 = none yet
  bool isReset = false;
  int32_t totalDrillRow = 0;
  float scrollOffSetY = 0;
  bool sliverCard = false;
  bool goldCard = false;

  bool operator==(const DrillRef&) const = default;

  // The season starts over: an empty wall and collections, no chest row yet, every counter and
  // mark cleared (the season id and start time stay), and the record marked as reset.
  void ResetData() {
    brickLayout.clear();
    collection.clear();
    collectionReward.clear();
    nextChestRow = -1;
    giftGetCount = currentRow = fuelCount = totalDrillRow = 0;
    scrollOffSetY = 0;
    isTeach = isFristOpen = isFristFullFuel = sliverCard = goldCard = false;
    isReset = true;
  }

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("currentRow", self.currentRow);
    visit("fuelCount", self.fuelCount);
    visit("nextChestRow", self.nextChestRow);
    visit("collection", self.collection);
    visit("collectionReward", self.collectionReward);
    visit("brickLayout", self.brickLayout);
    visit("startTime", self.startTime);
    visit("giftGetCount", self.giftGetCount);
    visit("isTeach", self.isTeach);
    visit("isFristOpen", self.isFristOpen);
    visit("isFristFullFuel", self.isFristFullFuel);
    visit("id", self.id);
    visit("isReset", self.isReset);
    visit("totalDrillRow", self.totalDrillRow);
    visit("scrollOffSetY", self.scrollOffSetY);
    visit("sliverCard", self.sliverCard);
    visit("goldCard", self.goldCard);
  }
};

}  // namespace qb
