#pragma once
#include <memory>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class Button;
class Prefab;
}  // namespace engine

namespace qb {

class RDTeachData;

// The element guide: a scrolling list of the board's elements, each with its picture, name and
// explanation, one row per entry of the teaching table.
class UIFormTeach : public UI_WindowBase, public engine::IRecyclingScrollerDelegate {
 public:
  static constexpr const char* kChinese = "Chinese";

  std::string GetWindowName() const override { return "UIFormTeach"; }
  void ClearUIComponents() override;
  // Loads the tables and fills the list.
  void Init() override;

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  std::shared_ptr<RDTeachData> rdTeachData;
  int cellViewNum = 0;
  float cellViewSize = 0;
  engine::Handle<engine::RecyclingScroller> scrollview;
  engine::Handle<engine::Button> btn_close;
  std::shared_ptr<engine::Prefab> teach;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
