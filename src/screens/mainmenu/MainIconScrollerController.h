#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class Prefab;
}

namespace qb {

// One side column of the home page: a vertical list of event and offer icons, rebuilt on its
// refresh events.
class MainIconScrollerController : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  enum class IconType { FastRace = 0, RemoveAd = 1, Specialgift = 2, Drill = 3, Dailychallenge = 4, Savelogin = 5 };

  // Rebuilds the column's icon list and reloads the list.
  void InitData();
  // The icons a column shows now, in order.
  static std::vector<IconType> IconsFor(bool isLeft);
  const std::vector<IconType>& icons() const { return iconTypes; }

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  bool isLeft = true;
  engine::Handle<engine::RecyclingScroller> myScroller;
  std::map<IconType, std::shared_ptr<engine::Prefab>> iconCellViewTemplates;

 protected:
  // Fields: "isLeft", "myScroller" (path), "iconCellViewTemplates" (icon type name → template path).
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  std::vector<IconType> iconTypes;
  int cellNum = 0;
};

}  // namespace qb
