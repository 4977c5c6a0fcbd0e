/*
 * Stands in for the play layer by making bubble views on demand and logging calls. GetBubble first
 * looks in `byCell_` and otherwise builds a view from the model's tile; Own stores it and hooks
 * its tag changes, so tagging a bubble also registers it at the cell the tag names. `bubbles_`
 * owns each view for the layer's lifetime, while `byCell_` and `erased_` only point into it. A
 * board has to be attached before a lookup that needs the model.
 */
#include "board/fakes/FakeGameLayer.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "board/rules/BoardQueries.h"
#include "board/rules/BubbleScore.h"
#include "board/turn/BoardContext.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/PelBezierTo.h"

namespace qb::testing {

namespace {
constexpr float kRowHeight = 0.8660254f;  // sqrt(3) / 2

std::shared_ptr<PelBezierTo> Curve(float duration, const engine::Vec2& from, const engine::Vec2& to) {
  engine::Vec3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
  return std::make_shared<PelBezierTo>(duration, PelBezierConfig{mid, mid, {to.x, to.y, 0}});
}

// The cell a node tag names (BoardQueries::GetTagForLocation backwards); NPOS for none.
IntCoord CellOfTag(int32_t tag) {
  // Every cell's tag lies at or above B_TAG: a table from there, made once.
  static const std::vector<IntCoord> cells = [] {
    // Grows to fit the highest tag met; indexes that no cell's tag uses stay NPOS.
    std::vector<IntCoord> byTag;
    for (int32_t r = 0; r < LevelMeta::MAX_ROW; ++r) {
      for (int32_t c = 0; c < LevelMeta::MAX_COL - r % 2; ++c) {
        auto index = static_cast<size_t>(BoardQueries::GetTagForLocation({r, c}) - BoardQueries::B_TAG);
        if (index >= byTag.size()) byTag.resize(index + 1, IntCoord::NPOS);
        byTag[index] = {r, c};
      }
    }
    return byTag;
  }();
  auto index = static_cast<size_t>(tag - BoardQueries::B_TAG);
  // The lower bound is tested as well because a tag below B_TAG, such as the -1 of an erased
  // bubble, would wrap to a huge unsigned index.
  return tag >= BoardQueries::B_TAG && index < cells.size() ? cells[index] : IntCoord::NPOS;
}
}  // namespace

BoardContext& FakeGameLayer::Board() const {
  if (context_ == nullptr) throw std::logic_error("FakeGameLayer: attached to no board");
  return *context_;
}

LevelModel& FakeGameLayer::Model() const { return Board().levelModel(); }

FakeBubble* FakeGameLayer::Own(std::unique_ptr<FakeBubble> bubble) {
  // Set before any cover is added, since AddCover copies the flag to the new cover.
  bubble->reportAtOnce = viewsReportAtOnce;
  // Lookups by cell follow the tags, as the play layer finds a node by its cell's tag.
  bubble->onTagChanged = [this](FakeBubble& retagged, int32_t oldTag) {
    auto old = byCell_.find(CellOfTag(oldTag));
    // Another bubble may have taken the cell meanwhile, as after ReplaceBubble, where the old one
    // keeps its tag; its entry must survive the old one's retagging.
    if (old != byCell_.end() && old->second == &retagged) byCell_.erase(old);
    // An erased bubble's tag of -1 registers it nowhere.
    if (retagged.tag > 0) byCell_[CellOfTag(retagged.tag)] = &retagged;
  };
  bubbles_.push_back(std::move(bubble));
  GiveNode(*bubbles_.back());
  return bubbles_.back().get();
}

void FakeGameLayer::GiveNode(FakeBubble& bubble) {
  CCNode* boardLayer = boardLayer_.Get();
  if (!boardLayer) return;
  bubble.AttachNode(boardLayer);
  // A bubble made for a cell outside the board still gets a node, but no position.
  if (Model().IsValidCoord(bubble.cell)) bubble.node->SetPosition(ConvertToLocalPosition(bubble.cell));
}

std::vector<FakeBubble*> FakeGameLayer::Bubbles() const {
  std::vector<FakeBubble*> all;
  for (const auto& bubble : bubbles_) all.push_back(bubble.get());
  return all;
}

ITileNode* FakeGameLayer::TileNodeOf(const engine::Handle<CCNode>& node) {
  // A node that is empty or not a fake piece's gives a null cast, and so no piece.
  auto* piece = dynamic_cast<FakePieceNode*>(node.Get());
  return piece ? piece->piece : nullptr;
}

IBubble* FakeGameLayer::CreateBubble(const PropertyVector& properties, const IntCoord& cell) {
  FakeBubble* bubble = Own(std::make_unique<FakeBubble>(ToBallType(properties[0]), cell));
  // Index 0 holds the ball type; each later index is itself the Property, and its value is the
  // cover's branch, with 0 meaning no cover.
  for (size_t p = 1; p < properties.size(); ++p) {
    if (properties[p] != 0) bubble->AddCover(static_cast<Property>(p), properties[p]);
  }
  // Drops the AddCover lines logged while building, so a test sees just what happens to the
  // finished bubble.
  bubble->calls.clear();
  return bubble;
}

IBubble* FakeGameLayer::CreateBubble(BallType type, const IntCoord& cell) { return Own(std::make_unique<FakeBubble>(type, cell)); }

ICover* FakeGameLayer::CreateCover(Property p, int32_t branch) {
  covers_.push_back(std::make_unique<FakeCover>(p, branch));
  if (boardLayer_) covers_.back()->AttachNode(nullptr);
  return covers_.back().get();
}

void FakeGameLayer::AddBubble(IBubble* bubble, const IntCoord& cell) {
  Log("AddBubble", cell);
  SetBubbleLocation(bubble, cell);
}

IntCoord FakeGameLayer::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2&, const engine::Vec2&) {
  Log("AdjustPlaceCoord", hit);
  return IntCoord::NPOS;
}

void FakeGameLayer::CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) {
  Log("CollectFireEnergy", cell);
  if (callback) callback();
}

IntCoord FakeGameLayer::ConverToIntCoord(const engine::Vec2& position) const {
  // Inverse of ConvertToLocalPosition: cell (3, 2) lies at x 2.5, y about -2.598; dividing gives
  // row 3, which is odd, so 2.5 - 0.5 gives column 2. The row must be known first, as it decides
  // the half-cell shift.
  int row = static_cast<int>(std::lround(-position.y / kRowHeight));
  int col = static_cast<int>(std::lround(position.x - (row % 2 != 0 ? 0.5f : 0.0f)));
  return {row, col};
}

engine::Vec2 FakeGameLayer::ConvertToLocalPosition(const IntCoord& cell) const {
  return {static_cast<float>(cell.col) + (cell.Parity() != 0 ? 0.5f : 0.0f), -static_cast<float>(cell.row) * kRowHeight};
}

std::shared_ptr<PelBezierTo> FakeGameLayer::CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float) {
  Log("CreateBezierTo", duration);
  return Curve(duration, from, to);
}

std::shared_ptr<VoSequence> FakeGameLayer::CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) {
  Log("CreateSpiralTo", duration);
  engine::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
  return std::make_shared<VoSequence>(Curve(duration, from, mid), Curve(duration, mid, to));
}

void FakeGameLayer::DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) {
  Log("DieBubble", cell);
  // The lookup may make the view just to kill it. Dying does not unregister it: the bubble stays
  // at its cell until it is erased, moved or replaced.
  if (IBubble* bubble = GetBubble(cell)) bubble->Die(argument);
}

IBubble* FakeGameLayer::EraseBubble(const IntCoord& cell) {
  Log("EraseBubble", cell);
  // Goes through GetBubble, so a used cell that was never looked up still yields a bubble to
  // erase.
  FakeBubble* bubble = static_cast<FakeBubble*>(GetBubble(cell));
  if (bubble == nullptr) return nullptr;
  bubble->SetTag(-1);
  byCell_.erase(cell);
  erased_[cell] = bubble;
  return bubble;
}

IBubble* FakeGameLayer::GetBubble(const IntCoord& cell) {
  // A registered view wins over the model, so it is still found after its tile has been emptied.
  if (FakeBubble* bubble = BubbleAt(cell)) return bubble;
  LevelModel& model = Model();
  if (!model.IsValidCoord(cell) || !model.Tile(cell).IsUsed()) return nullptr;
  // With nodes the views stand for a whole board: each bubble carries the covers of its model.
  FakeBubble* bubble = boardLayer_ ? static_cast<FakeBubble*>(CreateBubble(*model.Tile(cell).property, cell))
                                   : Own(std::make_unique<FakeBubble>(model.Tile(cell).TypeId(), cell));
  bubble->SetTag(BoardQueries::GetTagForLocation(cell));
  byCell_[cell] = bubble;
  return bubble;
}

FakeBubble* FakeGameLayer::ErasedAt(const IntCoord& cell) const {
  auto it = erased_.find(cell);
  return it == erased_.end() ? nullptr : it->second;
}

FakeBubble* FakeGameLayer::BubbleAt(const IntCoord& cell) const {
  auto it = byCell_.find(cell);
  return it == byCell_.end() ? nullptr : it->second;
}

void FakeGameLayer::PlayDroppingAction(IBubble* bubble, bool collect, float delay) {
  auto* fake = static_cast<FakeBubble*>(bubble);
  // A null bubble is accepted: it is logged as "none" and still scores as a drop.
  Log("PlayDroppingAction", fake ? Text(fake->cell) : std::string("none"), collect, delay);
  // A lost level pays nothing for its falling balls.
  if (Board().gameState != GameStateEnum::eFail) score += BubbleScore::DropBall;
}

void FakeGameLayer::ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) {
  auto* old = static_cast<FakeBubble*>(oldBubble);
  Log("ReplaceBubble", old->cell);
  // Taking over the cell overwrites the old bubble's entry, so the old view can leave its parent
  // without the cell losing its bubble.
  SetBubbleLocation(newBubble, old->cell);
  old->RemoveFromParent();
}

void FakeGameLayer::SetBubbleLocation(IBubble* bubble, const IntCoord& cell) {
  auto* fake = static_cast<FakeBubble*>(bubble);
  // Clears the bubble's former cell first; otherwise a bubble moved from (0, 3) to (1, 2) could be
  // found at both. Going on from erase's result keeps the iterator valid.
  for (auto it = byCell_.begin(); it != byCell_.end();) {
    it = it->second == fake ? byCell_.erase(it) : std::next(it);
  }
  fake->SetLocation(cell);
  fake->SetTag(BoardQueries::GetTagForLocation(cell));
  if (FakePieceNode* node = fake->node.Get()) node->SetPosition(ConvertToLocalPosition(cell));
  byCell_[cell] = fake;
}

void FakeGameLayer::SetTouchEnabled(bool enabled, std::string_view tag) {
  Log("SetTouchEnabled", enabled, tag);
  if (!enabled) {
    // Locks are counted per tag: two disables under one tag need two enables, going 2, 1, then 0,
    // which removes the entry. Touch is enabled only when no tag is left.
    ++touchLocks[std::string(tag)];
    return;
  }
  auto it = touchLocks.find(tag);
  // An enable without a matching lock is ignored, so a count never goes negative.
  if (it != touchLocks.end() && --it->second <= 0) touchLocks.erase(it);
}

}  // namespace qb::testing
