#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "events/leaderboard/LeaderBoardData.h"
#include "events/leaderboard/RoundRobinData.h"

namespace engine {
class Prefab;
}

namespace qb {

class WeeklyItemCellView;

// Drives one of the ranking page's lists: the weekly group below its podium (places 4 on), or a
// monthly board below its first row. Template 0 makes other players' rows, template 1 the
// player's own; a cell is only ever reused for the same row index.
class WeeklyScrollerController : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  enum class ScrollerType { RoundRobin = 0, WorldLeader = 1, LoctionLeader = 2 };
  // Rows of the weekly group that stand on the podium instead of the list.
  static constexpr int kPodiumRows = 3;

  void SetData(const RoundRobinData& group);
  void SetData(const LeaderBoardData& board);
  // The template for a row, named after the row index so that its cells serve only that row.
  std::shared_ptr<engine::Prefab> GetCellTemplates(bool isSelf, int index);
  void ReloadData();
  // Every shown row plays out, one after another; the next rows shown play in.
  void CellViewRunOut();
  // The list's bottom margin leaves room (value) for the claim bar while it shows; then, outside the tutorial and the next group's arrival, the player's row is
  // brought to the top.
  void RefreshPadding(bool claimVisible, int value, bool isNextSeasonUpdate);
  // The player's row (data index in this list) brought to the top of the view, over seconds.
  bool JumpToSelf(float seconds);
  // The rows of the list that are shown now.
  std::vector<WeeklyItemCellView*> ShownRows() const;

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  engine::Handle<engine::RecyclingScroller> myScroller;
  std::vector<std::shared_ptr<engine::Prefab>> animalCellViewTemplates;
  ScrollerType scrollerType = ScrollerType::RoundRobin;
  float runEnterPerDelay = 0.05f;
  bool RunAction = false;
  int cellNum = 0;
  std::optional<RoundRobinData> roundRobinData;
  std::optional<LeaderBoardData> leaderBoardData;
  std::string uuid;

 protected:
  // Fields: "myScroller" (path), "animalCellViewTemplates" (template paths), "scrollerType"
  // (0 to 2), "runEnterPerDelay".
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  std::map<std::pair<bool, int>, std::shared_ptr<engine::Prefab>> byIndex_;
  float basePadding_ = 0;
  bool basePaddingKnown_ = false;
};

}  // namespace qb
