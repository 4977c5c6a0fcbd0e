#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "screens/map/StarBag.h"

namespace engine {
class Prefab;
}

namespace qb {

// The level map's star background: a recycling list of star cells as long as the map, each with
// three twinkling stars ("star_1" to "star_12"), that the map moves at a tenth of its own speed.
// The picks of the cells near the top level are kept for the run, so the stars around the
// player's place look the same each time the menu opens.
class StarScrollerController : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  // How far from the top level's cell a cell's picks are kept.
  static constexpr int kKeptCells = 2;

  engine::RecyclingScroller* scroller() const { return starScroller.Get(); }
  // The picks of the cells built so far, by data index.
  const std::map<int, std::vector<int32_t>>& starAni() const { return oldStarAni; }

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  engine::Handle<engine::RecyclingScroller> starScroller;
  std::vector<std::shared_ptr<engine::Prefab>> starAnimalCellViewTemplates;
  std::shared_ptr<engine::Prefab> animalCellViewTemplateStart;
  float scrollerOffset = 0.68f;
  std::vector<float> LvNum1{-0.01428571f};
  std::vector<float> LvNum4{1.017241f, 0.7586207f, 0.5f, 0.2413793f};
  int cellNum = 1;
  int topLvIndex = 0;

 protected:
  // Fields: "starScroller" (path), "starAnimalCellViewTemplates" (template paths),
  // "animalCellViewTemplateStart", "scrollerOffset", "LvNum1", "LvNum4".
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  const std::shared_ptr<engine::Prefab>& TemplateOf(int dataIndex) const;
  // Keeps the run's picks near the top level and forgets the others.
  void KeepPicksNearTheTop();
  std::vector<int32_t> PicksOf(int dataIndex);

  StarBag starNums;
  std::map<int, std::vector<int32_t>> oldStarAni;
};

}  // namespace qb
