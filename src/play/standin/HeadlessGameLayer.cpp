/*
 * Gives the turn logic a play layer of plain nodes, on which falls and scrolling take effect at
 * once. Create builds the layer and its board node, InitWith starts the level on turn_, and Update
 * feeds it the frame time. No table of cells is kept here: a ball is found by its cell's tag among
 * the board node's children, so code that moves or replaces balls must keep tag, location and
 * position in step. AttachBoard has to run before aiming, because it makes aim_.
 */
#include "play/standin/HeadlessGameLayer.h"

#include "board/rules/BoardQueries.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "play/PathCurves.h"
#include "play/PlayLayerSteps.h"
#include "play/standin/HeadlessBubble.h"
#include "play/standin/HeadlessCover.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"

namespace qb {

namespace {

// A cached type test from the ball itself (no plain cross-cast, and no trip through its node's
// handle): a big fall asks it of every ball.
HeadlessBubble* Headless(IBubble* bubble) {
  return engine::FastCast<HeadlessBubble>(bubble);
}
}  // namespace

HeadlessGameLayer* HeadlessGameLayer::Create() {
  auto* layer = engine::GameObject::Create("GameLayer")->AddComponent<HeadlessGameLayer>();
  CCNode* board = CCNode::Create();
  board->gameObject()->SetName("BubbleLayer");
  layer->AddChild(board);
  // Later methods use this node without a null check, so a layer has to be made through Create.
  layer->bubbleLayer_ = board;
  return layer;
}

void HeadlessGameLayer::InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed) {
  // A play layer opened directly loads the effect templates itself (only the first load loads).
  RegisterSceneComponents();
  AssetManager::GetInstance().Load();
  // Comes last, so the templates are loaded before the level starts.
  turn_.InitWith(meta, levelType, seed);
}

void HeadlessGameLayer::AttachBoard(BoardContext& board) {
  aim_ = std::make_unique<ModelAimLine>(board);
  // The layer itself is the holder, so loaded balls are its children and not the board node's;
  // GetBubble cannot find them until AddBubble moves them over. The battery keeps a reference to
  // the board, which must outlive it.
  battery_ = std::make_unique<HeadlessBattery>(board, *this);
}

void HeadlessGameLayer::Update() { turn_.Update(engine::Time::deltaTime()); }

// --- pieces and the board layer ---

IBubble* HeadlessGameLayer::CreateBubble(const PropertyVector& properties, const IntCoord& cell) {
  // Entry 0 is the ball's kind, so the vector must not be empty. In the others the index is the
  // property and the value its stage: {3, 0, 5} makes kind 3 and asks for property 2 at stage 5.
  // AddCover ignores properties without a cover kind.
  HeadlessBubble* bubble = HeadlessBubble::Create(this, ToBallType(properties[0]), cell);
  for (size_t p = 1; p < properties.size(); ++p) {
    if (properties[p] != 0) bubble->AddCover(static_cast<Property>(p), properties[p]);
  }
  return bubble;
}

IBubble* HeadlessGameLayer::CreateBubble(BallType type, const IntCoord& cell) { return HeadlessBubble::Create(this, type, cell); }

ICover* HeadlessGameLayer::CreateCover(Property p, int32_t branch) {
  // The same test as in HeadlessBubble::AddCover, but this cover is attached to nothing; the
  // caller has to place it.
  return HeadlessCover::HasKind(p) ? HeadlessCover::Create(p, branch) : nullptr;
}

ITileNode* HeadlessGameLayer::TileNodeOf(const engine::Handle<CCNode>& node) { return engine::FastCast<ITileNode>(static_cast<engine::Component*>(node.Get())); }

void HeadlessGameLayer::AddBubbleLayer() {
  PlayLayerSteps::AddBubbleLayer(*this, Board());
  PlaceBoardLayer();
}

void HeadlessGameLayer::AddBubble(IBubble* bubble, const IntCoord& cell) {
  CCNode* node = bubble ? bubble->Node().Get() : nullptr;
  if (node == nullptr) return;
  // The ball is hung on the board node before it is placed, as its position is counted in that
  // node's space.
  bubbleLayer_->AddChild(node, 0, BoardContext::GetLocalZOrderForLocation(cell));
  bubble->SetLocation(cell);
  bubble->SetPosition(ConvertToLocalPosition(cell));
  bubble->SetTag(BoardQueries::GetTagForLocation(cell));
}

// Moves a ball that is already on the board, so the sorting order that AddBubble passes to
// AddChild is set separately here. A ball already in the cell is not cleared and would share the
// tag, so the caller must free the cell first.
void HeadlessGameLayer::SetBubbleLocation(IBubble* bubble, const IntCoord& cell) {
  if (bubble == nullptr) return;
  bubble->SetLocation(cell);
  bubble->SetPosition(ConvertToLocalPosition(cell));
  bubble->SetTag(BoardQueries::GetTagForLocation(cell));
  bubble->SetSortingOrder(BoardContext::GetLocalZOrderForLocation(cell));
}

void HeadlessGameLayer::ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) {
  HeadlessBubble* old = Headless(oldBubble);
  if (old == nullptr) return;
  // Both balls carry the cell's tag for a moment; removing the old one resets its tag, and lookups
  // then find the new one. With a null new ball, the old one is simply removed.
  AddBubble(newBubble, old->Location());
  old->RemoveFromParent();
}

IBubble* HeadlessGameLayer::GetBubble(const IntCoord& cell) {
  // The cell is checked first, so no tag is worked out for one outside the level.
  return Board().levelModel().IsValidCoord(cell) ? bubbleLayer_->GetChildByTag<HeadlessBubble>(BoardQueries::GetTagForLocation(cell)) : nullptr;
}

IBubble* HeadlessGameLayer::EraseBubble(const IntCoord& cell) {
  IBubble* bubble = GetBubble(cell);
  // The ball only leaves cell lookups; its node stays on the board, and the caller must remove it
  // or place it again.
  if (bubble != nullptr) bubble->SetTag(-1);
  return bubble;
}

void HeadlessGameLayer::DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) {
  if (IBubble* bubble = GetBubble(cell)) bubble->Die(argument);
}

void HeadlessGameLayer::PlayDroppingAction(IBubble* bubble, bool, float) {
  HeadlessBubble* ball = Headless(bubble);
  if (ball == nullptr) return;
  // There is no falling motion, so the two unnamed arguments go unused: the drop score is paid and
  // the ball removed in the same call.
  ball->Fall();
  ball->RemoveFromParent();
}

void HeadlessGameLayer::PlaceBoardLayer() { bubbleLayer_->SetPosition(Geometry().layerOrigin); }

// The board jumps straight to the geometry's current origin, so the geometry must be up to date
// before the call.
void HeadlessGameLayer::ScrollBubbleLayer() { PlaceBoardLayer(); }

// --- geometry ---

IntCoord HeadlessGameLayer::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) {
  // Uses aim_ unchecked, so AttachBoard must have run.
  return aim_->AdjustPlaceCoord(hit, turningPoint, endPoint);
}

IntCoord HeadlessGameLayer::ConverToIntCoord(const engine::Vec2& position) const { return Geometry().ConverToIntCoord(position); }

engine::Vec2 HeadlessGameLayer::ConvertToLocalPosition(const IntCoord& cell) const { return Geometry().ConvertToLocalPosition(cell); }

engine::Vec2 HeadlessGameLayer::ConvertToLocalPosition(const engine::Vec2& worldPosition) const { return Geometry().ToLocal(worldPosition); }

std::shared_ptr<PelBezierTo> HeadlessGameLayer::CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) {
  return PathCurves::CreateBezierTo(duration, from, to, offset);
}

std::shared_ptr<VoSequence> HeadlessGameLayer::CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) {
  return PathCurves::CreateSpiralTo(duration, from, to);
}

// --- the shot's flight ---

void HeadlessGameLayer::FlyShootBubble(const IAimLine::AimLineData& aim, const IntCoord&, BallType, std::function<void()> arrived) {
  // No ball is moved along the path. The arrival callback is put off by the time the flight would
  // take from the launcher at kBubbleSpeed, so the turn still waits for the shot to land; the
  // target cell and kind are not needed for that.
  PlayLayerSteps::After(*this, PlayLayerSteps::FlightTime(Geometry().launcher, aim.path, kBubbleSpeed), std::move(arrived));
}

}  // namespace qb
