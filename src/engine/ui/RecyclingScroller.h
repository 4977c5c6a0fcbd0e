#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenKinds.h"

namespace engine {

class Prefab;
class RectTransform;
class RecyclingScroller;
class ScrollRect;
class Tween;

// One cell of a recycling list: the component at the root of a cell template. The list hands a
// recycled cell back to its delegate for a new data index; RefreshCellView is the hook that
// RefreshActiveCellViews calls on every cell in view.
class RecyclingCellView : public Component {
 public:
  // The template's name: cells are pooled by it.
  const std::string& cellIdentifier() const { return cellIdentifier_; }
  int dataIndex() const { return dataIndex_; }
  virtual void RefreshCellView() {}

 private:
  friend class RecyclingScroller;
  std::string cellIdentifier_;
  int dataIndex_ = -1;
};

// What a recycling list asks of its owner.
class IRecyclingScrollerDelegate {
 public:
  virtual ~IRecyclingScrollerDelegate() = default;
  virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
  // The cell's length along the list.
  virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
  // A cell for the data index, taken from RecyclingScroller::GetCellView and filled.
  virtual RecyclingCellView* GetCellView(RecyclingScroller& scroller, int dataIndex) = 0;
};

// A list over a scroll view that builds only the cells in view (plus a look-ahead on either
// side) and recycles the ones that leave it, so a list of thousands of cells costs what its
// view holds. Data index 0 is at the top (vertical) or the left (horizontal). The scroll
// position is the distance from that start to the view's start, in the view's units.
//
//   scroller->SetDelegate(this);
//   scroller->ReloadData();
//   scroller->JumpToDataIndex(12, 0.5f, 0.5f, true, engine::Ease::OutQuad, 0.3f, [] { ... });
class RecyclingScroller : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  ScrollRect* scrollRect() const;
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Empty space before the first and after the last cell.
  void SetPadding(float before, float after);
  float paddingBefore() const { return paddingBefore_; }
  float paddingAfter() const { return paddingAfter_; }
  void SetLookAhead(float before, float after);

  void SetDelegate(IRecyclingScrollerDelegate* owner) { delegate_ = owner; }
  // Drops every cell, asks the delegate again and shows the list at a normalised position
  // (0 the start, 1 the end).
  void ReloadData(float normalizedPosition = 0);
  // A recycled cell of that template, or a new one; it is active and placed by the list.
  RecyclingCellView* GetCellView(const std::shared_ptr<Prefab>& cellTemplate);

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  // The furthest the view can go from the start.
  float ScrollSize() const;
  float NormalizedScrollPosition() const;
  float ScrollRectSize() const;
  // Where the cell starts, from the list's start (padding included).
  float CellStart(int dataIndex) const;

  // Brings the data index to a place in the view: the point cellOffset (0 its start, 1 its end)
  // of the cell lands at scrollerOffset of the view (0 its start, 1 its end); with useSpacing
  // the spacing around the cell counts as its own. At once when tweenTime is 0, else tweened
  // with the ease; the completion runs on arrival. A jump to an index outside the list, or
  // one asked for while another is under way, is refused: false, and no completion.
  bool JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease ease = Ease::Linear, float tweenTime = 0, std::function<void()> onComplete = nullptr);
  bool IsTweening() const { return static_cast<bool>(jump_); }
  // The position JumpToDataIndex would go to (clamped to the list).
  float JumpPosition(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;

  // The cell in view (or look-ahead) showing that data index, or none.
  RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
  std::vector<RecyclingCellView*> ActiveCellViews() const;
  void RefreshActiveCellViews();
  // The length along a direction of a template's root rectangle (its size delta), 0 without one.
  static float TemplateSize(const Prefab& cellTemplate, Direction direction);
  // Cells made so far, in view or pooled.
  int CreatedCellCount() const { return created_; }

  // The scroll position, whenever it changed in a frame.
  Event<float>& onScrolled() { return onScrolled_; }

  // Fields: "direction" ("Vertical", "Horizontal"), "spacing", "paddingBefore", "paddingAfter",
  // "lookAheadBefore", "lookAheadAfter".
  void Deserialize(const Fields& fields) override;
  // After the scroll view has moved its content.
  int ExecutionOrder() const override { return 110; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  RectTransform* content() const;
  bool vertical() const { return direction_ == Direction::Vertical; }
  void LayOutContent();
  void RefreshVisible();
  void Recycle(RecyclingCellView* cell);
  void PlaceCell(RecyclingCellView* cell, int dataIndex);
  int DataIndexAt(float position) const;

  Direction direction_ = Direction::Vertical;
  float spacing_ = 0, paddingBefore_ = 0, paddingAfter_ = 0;
  float lookAheadBefore_ = 0, lookAheadAfter_ = 0;
  IRecyclingScrollerDelegate* delegate_ = nullptr;

  std::vector<float> sizes_, starts_;
  float contentSize_ = 0;
  std::map<int, Handle<RecyclingCellView>> active_;
  std::map<std::string, std::vector<Handle<RecyclingCellView>>> pool_;
  std::map<std::string, std::shared_ptr<Prefab>> templates_;
  int created_ = 0;
  bool refreshing_ = false;
  float lastPosition_ = -1;
  std::shared_ptr<Tween> jump_;
  Event<float> onScrolled_;
};

}  // namespace engine
