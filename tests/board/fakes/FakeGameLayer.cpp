#include "board/fakes/FakeGameLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/model/PropertyUtil.h"
#include "board/rules/BubbleScore.h"
#include "play/LayerQueries.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/PelBezierTo.h"

namespace qb::testing {

namespace {
constexpr float kRowHeight = 0.8660254f;  // sqrt(3) / 2

std::shared_ptr<PelBezierTo> Curve(float duration, const engine::Vec2& from, const engine::Vec2& to) {
  engine::Vec3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
  return std::make_shared<PelBezierTo>(duration, PelBezierConfig{mid, mid, {to.x, to.y, 0}});
}

std::string Text(const IntCoord& c) { return fmt::format("{} {}", c.row, c.col); }
template <class T>
std::string Text(const T& value) {
  return fmt::format("{}", value);
}
}  // namespace

template <class... Args>
void FakeGameLayer::Log(std::string_view call, Args&&... args) {
  std::string line(call);
  ((line += " " + Text(args)), ...);
  calls.push_back(std::move(line));
}

FakeGameLayer::FakeGameLayer(LevelModel& model) : model_(model) { mapRows = model.mapline_count; }

GamePlayLogic& FakeGameLayer::playLogic() {
  if (logic == nullptr) throw std::logic_error("FakeGameLayer: no rule engine set");
  return *logic;
}

FakeBubble* FakeGameLayer::Own(std::unique_ptr<FakeBubble> bubble) {
  bubble->reportAtOnce = viewsReportAtOnce;
  // Lookups by cell follow the tags, as the play layer finds a node by its cell's tag.
  bubble->onTagChanged = [this](FakeBubble& retagged, int32_t oldTag) {
    auto old = byCell_.find(CellOfTag(oldTag));
    if (old != byCell_.end() && old->second == &retagged) byCell_.erase(old);
    if (retagged.tag > 0) byCell_[CellOfTag(retagged.tag)] = &retagged;
  };
  bubbles_.push_back(std::move(bubble));
  GiveNode(*bubbles_.back());
  return bubbles_.back().get();
}

void FakeGameLayer::GiveNode(FakeBubble& bubble) {
  CCNode* board = board_.Get();
  if (!board) return;
  bubble.AttachNode(board);
  if (model_.IsValidCoord(bubble.cell)) bubble.node->SetPosition(ConvertToLocalPosition(bubble.cell));
}

std::vector<FakeBubble*> FakeGameLayer::Bubbles() const {
  std::vector<FakeBubble*> all;
  for (const auto& bubble : bubbles_) all.push_back(bubble.get());
  return all;
}

ITileNode* FakeGameLayer::TileNodeOf(const engine::Handle<CCNode>& node) {
  auto* piece = dynamic_cast<FakePieceNode*>(node.Get());
  return piece ? piece->piece : nullptr;
}

IBubble* FakeGameLayer::CreateBubble(const PropertyVector& properties, const IntCoord& cell) {
  FakeBubble* bubble = Own(std::make_unique<FakeBubble>(ToBallType(properties[0]), cell));
  for (size_t p = 1; p < properties.size(); ++p) {
    if (properties[p] != 0) bubble->AddCover(static_cast<Property>(p), properties[p]);
  }
  bubble->calls.clear();
  return bubble;
}

IBubble* FakeGameLayer::CreateBubble(BallType type, const IntCoord& cell) { return Own(std::make_unique<FakeBubble>(type, cell)); }

ICover* FakeGameLayer::CreateCover(Property p, int32_t branch) {
  covers_.push_back(std::make_unique<FakeCover>(p, branch));
  if (board_) covers_.back()->AttachNode(nullptr);
  return covers_.back().get();
}

void FakeGameLayer::AddBubble(IBubble* bubble, const IntCoord& cell) {
  Log("AddBubble", cell);
  SetBubbleLocation(bubble, cell);
}

void FakeGameLayer::AddDestroyBall(BallType type) {
  Log("AddDestroyBall", ToInt(type));
  ++destroyBalls[type];
}

void FakeGameLayer::AddDropCountInLoop() {
  Log("AddDropCountInLoop");
  ++dropCount;
}

void FakeGameLayer::AddRemainingbubble(int32_t count, bool gameOver) {
  Log("AddRemainingbubble", count, gameOver);
  remainingbubble = std::max(0, remainingbubble + count);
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

void FakeGameLayer::CheckGameState() {
  Log("CheckGameState");
  if (onCheckGameState) onCheckGameState();
}

void FakeGameLayer::FallingMatchUpdate(float dt) {
  Log("FallingMatchUpdate");
  if (onFallingMatchUpdate) onFallingMatchUpdate(dt);
}

void FakeGameLayer::DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) {
  Log("DieBubble", cell);
  if (IBubble* bubble = GetBubble(cell)) bubble->Die(argument);
}

IBubble* FakeGameLayer::EraseBubble(const IntCoord& cell) {
  Log("EraseBubble", cell);
  FakeBubble* bubble = static_cast<FakeBubble*>(GetBubble(cell));
  if (bubble == nullptr) return nullptr;
  bubble->SetTag(-1);
  byCell_.erase(cell);
  erased_[cell] = bubble;
  return bubble;
}

void FakeGameLayer::FindDeleteBubble(const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) {
  Log("FindDeleteBubble", cell, ToInt(type));
  LayerQueries::FindDeleteBubble(*this, cell, type, coords);
}

void FakeGameLayer::FindDeleteBubbleByPropRainbow(std::vector<IntCoord>&, const IntCoord& landing, const engine::Vec2&) {
  Log("FindDeleteBubbleByPropRainbow", landing);
}

void FakeGameLayer::FindSameColorBubble(std::vector<IntCoord>& coords, BallType color) {
  Log("FindSameColorBubble", ToInt(color));
  LayerQueries::FindSameColorBubble(*this, coords, color);
}

IBubble* FakeGameLayer::GetBubble(const IntCoord& cell) {
  if (FakeBubble* bubble = BubbleAt(cell)) return bubble;
  if (!model_.IsValidCoord(cell) || !model_.Tile(cell).IsUsed()) return nullptr;
  // With nodes the views stand for a whole board: each bubble carries the covers of its model.
  FakeBubble* bubble = board_ ? static_cast<FakeBubble*>(CreateBubble(*model_.Tile(cell).property, cell))
                              : Own(std::make_unique<FakeBubble>(model_.Tile(cell).TypeId(), cell));
  bubble->SetTag(GetTagForLocation(cell));
  byCell_[cell] = bubble;
  return bubble;
}

FakeBubble* FakeGameLayer::ErasedAt(const IntCoord& cell) const {
  auto it = erased_.find(cell);
  return it == erased_.end() ? nullptr : it->second;
}

IntCoord FakeGameLayer::CellOfTag(int32_t tag) {
  if (tag <= 0) return IntCoord::NPOS;
  return {(tag - 1) / LevelMeta::MAX_COL, (tag - 1) % LevelMeta::MAX_COL};
}

FakeBubble* FakeGameLayer::BubbleAt(const IntCoord& cell) const {
  auto it = byCell_.find(cell);
  return it == byCell_.end() ? nullptr : it->second;
}

int32_t FakeGameLayer::GetBubbleCountInLayer() const {
  int32_t count = 0;
  for (int r = 0; r < model_.RowCount(); ++r) {
    for (int c = 0; c < model_.ColumnCount(r); ++c) count += PropertyUtil::IsColorBall(model_.Tile(r, c).TypeId()) ? 1 : 0;
  }
  return count;
}

void FakeGameLayer::MoveLaserRing(const IntCoord& from, const IntCoord& to) { Log("MoveLaserRing", from, to); }

void FakeGameLayer::OnTouchBegan(float angle) { Log("OnTouchBegan", angle); }

void FakeGameLayer::OnTouchEnded(float angle) { Log("OnTouchEnded", angle); }

void FakeGameLayer::PlayDroppingAction(IBubble* bubble, bool collect, float delay) {
  auto* fake = static_cast<FakeBubble*>(bubble);
  Log("PlayDroppingAction", fake ? Text(fake->cell) : std::string("none"), collect, delay);
  // A lost level pays nothing for its falling balls.
  if (gameState != GameStateEnum::eFail) score += BubbleScore::DropBall;
}

void FakeGameLayer::ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) {
  auto* old = static_cast<FakeBubble*>(oldBubble);
  Log("ReplaceBubble", old->cell);
  SetBubbleLocation(newBubble, old->cell);
  old->RemoveFromParent();
}

void FakeGameLayer::SetBubbleLocation(IBubble* bubble, const IntCoord& cell) {
  auto* fake = static_cast<FakeBubble*>(bubble);
  for (auto it = byCell_.begin(); it != byCell_.end();) {
    it = it->second == fake ? byCell_.erase(it) : std::next(it);
  }
  fake->SetLocation(cell);
  fake->SetTag(GetTagForLocation(cell));
  if (FakePieceNode* node = fake->node.Get()) node->SetPosition(ConvertToLocalPosition(cell));
  byCell_[cell] = fake;
}

void FakeGameLayer::SetNeedCheckFalling() {
  Log("SetNeedCheckFalling");
  needCheckFalling = true;
}

void FakeGameLayer::SetTouchEnabled(bool enabled, std::string_view tag) {
  Log("SetTouchEnabled", enabled, tag);
  if (!enabled) {
    ++touchLocks[std::string(tag)];
    return;
  }
  auto it = touchLocks.find(tag);
  if (it != touchLocks.end() && --it->second <= 0) touchLocks.erase(it);
}

void FakeGameLayer::ShootBubble(std::function<void()> landedCallback) {
  Log("ShootBubble");
  landed = std::move(landedCallback);
}

int FakeGameLayer::CountCalls(std::string_view prefix) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

}  // namespace qb::testing
