#include "play/GameLayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "board/model/LevelModel.h"
#include "board/rules/BoardQueries.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "play/Display.h"
#include "play/piece/Bubble.h"
#include "scene/AssetManager.h"
#include "scene/CCSprite.h"

namespace qb {

namespace {
engine::Handle<GameLayer>& RunningLayer() {
  static engine::Handle<GameLayer> layer;
  return layer;
}
}  // namespace

GameLayer::~GameLayer() {
  if (RunningLayer().Get() == this) RunningLayer() = nullptr;
}

GameLayer* GameLayer::Create() { return engine::GameObject::Create("GameLayer")->AddComponent<GameLayer>(); }

GameLayer* GameLayer::Running() { return RunningLayer().Get(); }

void GameLayer::OnCreated() {
  CCLayer::OnCreated();
  RunningLayer() = this;
  auto* layer = engine::GameObject::Create("bubbleLayer")->AddComponent<CCLayer>();
  AddChild(layer);
  layer->SetPosition(engine::Vec2{-Display::design_half_width, 0});
  bubbleLayer_ = layer;
  CCSprite* marker = AssetManager::GetInstance().InstantiatePart<CCSprite>("TopLine");
  if (marker) {
    layer->AddChild(marker);
    topLine_ = marker;
  }
}

void GameLayer::CheckPlacement() const {
  assert(worldPosition().x == 0 && worldPosition().y == 0 && GetScale() == 1 && "the play layer stands at the origin, unscaled");
  assert((!bubbleLayer_.Get() || bubbleLayer_.Get()->GetScale() == 1) && "the board layer is unscaled");
}

void GameLayer::AttachBoard(BoardContext& board, float ballTopY) {
  board_ = &board;
  geometry_.maplineCount = board.levelModel().mapline_count;
  geometry_.freeSpace = 0;
  CalculateFreeSpaceLine();
  CalculateBoundary(ballTopY);
  if (CCSprite* marker = topLine_.Get())
    marker->SetPosition(engine::Vec2{Display::design_half_width, GetTopHeight(geometry_.maplineCount)});
}

engine::Vec2 GameLayer::ConvertToLocalPosition(const engine::Vec2& world) const {
  CheckPlacement();
  CCLayer* layer = bubbleLayer_.Get();
  return layer ? layer->ConvertToNodeSpace(world) : world;
}

int32_t GameLayer::GetTagForLocation(const IntCoord& coord) { return BoardQueries::GetTagForLocation(coord); }

int32_t GameLayer::GetLocalZOrderForLocation(const IntCoord& c) { return BoardContext::GetLocalZOrderForLocation(c); }

int32_t GameLayer::GetTopRow() const { return board_ ? board_->GetTopRow() : 0; }

GameLayer::RowPair GameLayer::GetDestroyRows() const { return board_ ? board_->GetDestroyRows() : RowPair{0, 0}; }

float GameLayer::GetTopLineHeight() const {
  CCSprite* marker = topLine_.Get();
  return marker ? marker->worldPosition().y : 0;
}

bool GameLayer::LineInScreen() const { return GetTopLineHeight() < Display::visible_half_height(); }

float GameLayer::TopLineSpriteHeight() const {
  CCSprite* marker = topLine_.Get();
  return marker ? marker->size().y : 0;
}

float GameLayer::GetTopHeight(int32_t row) const {
  int32_t m = geometry_.maplineCount;
  int32_t s = board_ ? board_->FREE_SPACE_LINE : 11;
  int32_t n = m >= s ? std::max(s, row) : (row >= s ? m + row - s : m);
  return BoardGeometry::CeilingHeight(geometry_.freeSpace, TopLineSpriteHeight(), n);
}

void GameLayer::CalculateFreeSpaceLine() {
  if (board_) board_->FREE_SPACE_LINE = BoardGeometry::FreeSpaceLine(engine::Screen::width(), engine::Screen::height());
}

void GameLayer::CalculateBoundary(float ballTopY) {
  BoardGeometry::Screen screen;
  screen.visibleHalfHeight = Display::visible_half_height();
  screen.ballTopY = ballTopY;
  geometry_.freeSpace += BoardGeometry::FreeSpace(geometry_.maplineCount, board_ ? board_->FREE_SPACE_LINE : 11, screen);
}

Bubble* GameLayer::GetBubble(const IntCoord& coord) const {
  CCLayer* layer = bubbleLayer_.Get();
  return layer ? layer->GetChildByTag<Bubble>(GetTagForLocation(coord)) : nullptr;
}

Cover* GameLayer::GetCover(int32_t row, int32_t col, Property p) const {
  Bubble* bubble = GetBubble(row, col);
  return bubble ? bubble->GetCover(p) : nullptr;
}

void GameLayer::AddBubble(Bubble* bubble, const IntCoord& location) {
  CCLayer* layer = bubbleLayer_.Get();
  if (!bubble || !layer) return;
  layer->AddChild(bubble, 0, GetLocalZOrderForLocation(location), GameSortingLayers::Default, false);
  bubble->SetLocation(location);
  bubble->SetPosition(ConvertToLocalPosition(location));
  bubble->SetTag(GetTagForLocation(location));
}

void GameLayer::ResetBubbleState() {
  if (board_) board_->ResetBubbleState();
}

}  // namespace qb
