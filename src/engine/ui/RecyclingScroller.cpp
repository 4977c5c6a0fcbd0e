/*
 * Keeps a long list on a scroll view while holding active cells just for the view and its
 * look-ahead. ReloadData asks the delegate for the count and sizes and turns them into cumulative
 * starts, which lookup, placing and jumps all read. The scroll position is stored only as the
 * content's anchored position: SetScrollPosition writes it, and LateUpdate notices when the scroll
 * view has moved it. Both lead to RefreshVisible, which recycles cells that left the range and
 * asks the delegate for the missing ones. New sizes, spacing or padding take effect at the next
 * ReloadData.
 */
#include "engine/ui/RecyclingScroller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingScroller::scrollRect() const { return gameObject()->GetComponent<ScrollRect>(); }

RectTransform* RecyclingScroller::content() const {
  ScrollRect* scroll = scrollRect();
  return scroll ? scroll->content() : nullptr;
}

void RecyclingScroller::SetPadding(float before, float after) {
  paddingBefore_ = before;
  paddingAfter_ = after;
}

// Read by the next RefreshVisible; the cells already active stay as they are until then.
void RecyclingScroller::SetLookAhead(float before, float after) {
  lookAheadBefore_ = before;
  lookAheadAfter_ = after;
}

void RecyclingScroller::ReloadData(float normalizedPosition) {
  // The loop walks a copy, so a change to active_ set off by deactivating a cell cannot invalidate
  // its iterators.
  for (auto& [index, cell] : std::map<int, Handle<RecyclingCellView>>(active_))
    if (cell) Recycle(cell.Get());
  active_.clear();
  sizes_.clear();
  starts_.clear();
  int count = delegate_ ? std::max(0, delegate_->GetNumberOfCells(*this)) : 0;
  float at = paddingBefore_;
  // Each start is the running length before the cell. With padding 10 on both sides, spacing 5 and
  // sizes 40 and 60, the starts are 10 and 55 and the content is 125 long, as no spacing follows
  // the last cell.
  for (int i = 0; i < count; ++i) {
    float size = std::max(0.0f, delegate_->GetCellViewSize(*this, i));
    starts_.push_back(at);
    sizes_.push_back(size);
    at += size + (i + 1 < count ? spacing_ : 0);
  }
  contentSize_ = at + paddingAfter_;
  LayOutContent();
  if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
  SetScrollPosition(std::clamp(normalizedPosition, 0.0f, 1.0f) * ScrollSize());
  // SetScrollPosition has already refreshed the cells; recording the position keeps LateUpdate
  // from reporting the reload as a scroll.
  lastPosition_ = ScrollPosition();
}

// The content stretches across the view and has a fixed length along it. Anchors and pivot sit on
// the start edge, so an anchored position of 0 shows the list's start, which ScrollPosition and
// SetScrollPosition rely on.
void RecyclingScroller::LayOutContent() {
  RectTransform* c = content();
  if (!c) return;
  if (vertical())
    c->SetAnchorsAndSize({0, 1}, {1, 1}, {0, contentSize_}, c->anchoredPosition());
  else
    c->SetAnchorsAndSize({0, 0}, {0, 1}, {contentSize_, 0}, c->anchoredPosition());
  c->SetPivot(vertical() ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
}

RecyclingCellView* RecyclingScroller::GetCellView(const std::shared_ptr<Prefab>& cellTemplate) {
  if (!cellTemplate || !content()) return nullptr;
  std::vector<Handle<RecyclingCellView>>& pooled = pool_[cellTemplate->name()];
  while (!pooled.empty()) {
    Handle<RecyclingCellView> cell = pooled.back();
    pooled.pop_back();
    // A cell destroyed while pooled leaves an empty handle, which is dropped here.
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    return cell.Get();
  }
  GameObject* object = cellTemplate->Instantiate(content()->transform());
  auto* cell = object ? object->GetComponent<RecyclingCellView>() : nullptr;
  if (!cell) {
    Log::Error("The cell template \"{}\" has no cell view", cellTemplate->name());
    if (object) Destroy(object);
    return nullptr;
  }
  // Recycle files the cell under this name, so it must equal the pool key used above. Templates
  // with the same name share one pool.
  cell->cellIdentifier_ = cellTemplate->name();
  ++created_;
  return cell;
}

float RecyclingScroller::TemplateSize(const Prefab& cellTemplate, Direction direction) {
  const nlohmann::json& components = cellTemplate.document().value("components", nlohmann::json::array());
  for (const nlohmann::json& component : components) {
    if (component.value("type", "") != "RectTransform") continue;
    nlohmann::json size = component.value("fields", nlohmann::json::object()).value("sizeDelta", nlohmann::json::array());
    // A size delta of [200, 80] gives 80 for a vertical list and 200 for a horizontal one. The
    // first RectTransform settles the answer, even when its size is missing and yields 0.
    size_t axis = direction == Direction::Vertical ? 1 : 0;
    return size.is_array() && size.size() > axis && size[axis].is_number() ? size[axis].get<float>() : 0;
  }
  return 0;
}

// The caller must also take the cell out of active_, or one cell would be both in use and open to
// reuse.
void RecyclingScroller::Recycle(RecyclingCellView* cell) {
  cell->dataIndex_ = -1;
  cell->gameObject()->SetActive(false);
  pool_[cell->cellIdentifier_].push_back(cell);
}

// Needs an index within starts_ and sizes_. Local y points up, so a vertical cell starting at 55
// is placed at y -55.
void RecyclingScroller::PlaceCell(RecyclingCellView* cell, int dataIndex) {
  cell->dataIndex_ = dataIndex;
  RectTransform* rect = RectTransform::Ensure(cell->gameObject());
  float start = starts_[dataIndex], size = sizes_[dataIndex];
  if (vertical()) {
    rect->SetAnchorsAndSize({0, 1}, {1, 1}, {0, size}, {0, -start});
    rect->SetPivot({0.5f, 1});
  } else {
    rect->SetAnchorsAndSize({0, 0}, {0, 1}, {size, 0}, {start, 0});
    rect->SetPivot({0, 0.5f});
  }
  rect->SetAnchoredPosition(vertical() ? Vec2{0, -start} : Vec2{start, 0});
}

float RecyclingScroller::ScrollPosition() const {
  RectTransform* c = content();
  if (!c) return 0;
  return vertical() ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

// Takes the position unclamped; ReloadData and JumpPosition clamp theirs beforehand. As the
// position grows, vertical content moves up and horizontal content moves left, hence the opposite
// signs.
void RecyclingScroller::SetScrollPosition(float position) {
  RectTransform* c = content();
  if (!c) return;
  Vec2 at = c->anchoredPosition();
  if (vertical())
    at.y = position;
  else
    at.x = -position;
  c->SetAnchoredPosition(at);
  RefreshVisible();
}

float RecyclingScroller::ScrollRectSize() const {
  ScrollRect* scroll = scrollRect();
  if (!scroll) return 0;
  Rect view = scroll->viewBounds();
  return vertical() ? view.height : view.width;
}

// Floored at 0 for a list shorter than the view, which also keeps the range in JumpPosition's
// clamp valid.
float RecyclingScroller::ScrollSize() const { return std::max(0.0f, contentSize_ - ScrollRectSize()); }

float RecyclingScroller::NormalizedScrollPosition() const {
  float size = ScrollSize();
  return size > 0 ? ScrollPosition() / size : 0;
}

float RecyclingScroller::CellStart(int dataIndex) const {
  return dataIndex >= 0 && dataIndex < NumberOfCells() ? starts_[dataIndex] : 0;
}

float RecyclingScroller::JumpPosition(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return ScrollPosition();
  // With spacing, a cell owns half of the gap on either side of it.
  float gap = useSpacing ? spacing_ / 2 : 0;
  float spanStart = starts_[dataIndex] - (dataIndex > 0 ? gap : 0);
  float spanEnd = starts_[dataIndex] + sizes_[dataIndex] + (dataIndex + 1 < NumberOfCells() ? gap : 0);
  // For a middle cell at 100 of size 40 with spacing 10, the span is 95 to 145. Centring it in a
  // view of 200 (both offsets 0.5) gives 120 - 100 = 20.
  float position = spanStart + (spanEnd - spanStart) * cellOffset - scrollerOffset * ScrollRectSize();
  return std::clamp(position, 0.0f, ScrollSize());
}

bool RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease ease,
                                        float tweenTime, std::function<void()> onComplete) {
  if (dataIndex < 0 || dataIndex >= NumberOfCells() || IsTweening()) return false;
  float target = JumpPosition(dataIndex, scrollerOffset, cellOffset, useSpacing);
  if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
  if (tweenTime <= 0) {
    SetScrollPosition(target);
    if (onComplete) onComplete();
    return true;
  }
  // Each tween step goes through SetScrollPosition, so cells are recycled and filled along the
  // way.
  jump_ = Tweens::To([this] { return ScrollPosition(); }, [this](float p) { SetScrollPosition(p); }, target, tweenTime);
  jump_->SetEase(ease).SetTarget(this).OnComplete([this, onComplete = std::move(onComplete)] {
    // Cleared before the completion runs, so the completion may start another jump without being
    // refused.
    jump_.reset();
    if (onComplete) onComplete();
  });
  return true;
}

// Finds the last cell starting at or before the position. With starts 10 and 55, position 52 gives
// cell 0 although it lies in the gap, and position 5 is clamped to cell 0. Needs at least one cell
// and ascending starts.
int RecyclingScroller::DataIndexAt(float position) const {
  auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  int index = static_cast<int>(after - starts_.begin()) - 1;
  return std::clamp(index, 0, NumberOfCells() - 1);
}

void RecyclingScroller::RefreshVisible() {
  if (refreshing_ || !delegate_) return;
  if (NumberOfCells() == 0) return;
  // The delegate may move the list while filling a cell; the flag turns that nested refresh away,
  // so active_ is not changed in mid-loop.
  refreshing_ = true;
  float position = ScrollPosition();
  int first = DataIndexAt(position - lookAheadBefore_);
  int last = DataIndexAt(position + ScrollRectSize() + lookAheadAfter_);
  // Leaving cells are recycled before new ones are requested, so the delegate can get them back in
  // the same pass. Entries whose cell was destroyed go too, and their index is asked for again
  // below.
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->first < first || it->first > last || !it->second) {
      if (it->second) Recycle(it->second.Get());
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i) {
    if (active_.count(i)) continue;
    RecyclingCellView* cell = delegate_->GetCellView(*this, i);
    // An index without a cell stays out of active_, so the next refresh asks for it again.
    if (!cell) continue;
    PlaceCell(cell, i);
    active_[i] = cell;
  }
  refreshing_ = false;
}

RecyclingCellView* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
  auto it = active_.find(dataIndex);
  return it != active_.end() ? it->second.Get() : nullptr;
}

std::vector<RecyclingCellView*> RecyclingScroller::ActiveCellViews() const {
  std::vector<RecyclingCellView*> cells;
  for (const auto& [index, cell] : active_)
    if (cell) cells.push_back(cell.Get());
  return cells;
}

void RecyclingScroller::RefreshActiveCellViews() {
  // Works on a separate list, in data index order, so a cell's hook may change active_ without
  // upsetting the loop.
  for (RecyclingCellView* cell : ActiveCellViews()) cell->RefreshCellView();
}

void RecyclingScroller::LateUpdate() {
  float position = ScrollPosition();
  if (position == lastPosition_) return;
  lastPosition_ = position;
  // Cells are brought up to date first, so listeners find those for the new position.
  RefreshVisible();
  onScrolled_.Invoke(position);
}

void RecyclingScroller::OnDestroy() {
  // The tween's callbacks hold a raw pointer to this component and must not run after it is gone.
  if (jump_) jump_->Kill();
  jump_.reset();
}

void RecyclingScroller::Deserialize(const Fields& fields) {
  std::string direction;
  // An unknown direction is logged and the current one kept.
  if (fields.Read("direction", direction)) {
    if (direction == "Horizontal")
      direction_ = Direction::Horizontal;
    else if (direction == "Vertical")
      direction_ = Direction::Vertical;
    else
      Log::Error("RecyclingScroller: unknown direction \"{}\"", direction);
  }
  fields.Read("spacing", spacing_);
  fields.Read("paddingBefore", paddingBefore_);
  fields.Read("paddingAfter", paddingAfter_);
  fields.Read("lookAheadBefore", lookAheadBefore_);
  fields.Read("lookAheadAfter", lookAheadAfter_);
}

}  // namespace engine
