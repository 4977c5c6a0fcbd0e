#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "board/aim/BoardGeometry.h"
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/Property.h"
#include "engine/core/Object.h"
#include "play/PathCurves.h"
#include "scene/CCLayer.h"

namespace qb {

class BoardContext;
class Bubble;
class CCSprite;
class Cover;

// The moment of a piece's life that may shake the play layer.
enum class TileNodeCall : int32_t { eActive = 0, eOnShoot = 1, eShow = 2, eHit = 3, eDie = 4 };

// The play layer: the view of the running level's board. It holds the board layer (every
// bubble node of the board, found again by its cell's tag) and the ceiling marker, and answers
// where a cell lies, which rows are on screen and which node stands on a cell; the turn, the
// launcher and the effects are added on top of it. The measures and tags come from the board
// (BoardGeometry, BoardQueries, BoardContext), so the play scene and the rules agree exactly.
//
// The play layer stands at the world origin with scale 1 and the board layer keeps scale 1, so
// that world and layer positions differ only by the board layer's offset; debug builds check it.
class GameLayer : public CCLayer {
 public:
  using RowPair = std::array<int32_t, 2>;

  ~GameLayer() override;
  // A new play layer with its board layer and ceiling marker; it becomes the running one.
  static GameLayer* Create();
  // The running level's play layer; none outside a level.
  static GameLayer* Running();

  // The level's board: the rows it uses, its bottom line and rows on screen. It sets the rows on
  // screen for this screen (CalculateFreeSpaceLine) and places the board below the HUD's ball-top
  // mark at world height `ballTopY` (CalculateBoundary).
  void AttachBoard(BoardContext& board, float ballTopY);
  BoardContext* Board() const { return board_; }

  // Where cells lie, in board-layer space.
  engine::Vec2 ConvertToLocalPosition(int32_t r, int32_t c) const { return ConvertToLocalPosition(IntCoord(r, c)); }
  engine::Vec2 ConvertToLocalPosition(const IntCoord& coord) const { return geometry_.ConvertToLocalPosition(coord); }
  // A world point in board-layer space.
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& world) const;
  // The cell under a board-layer point; it may lie off the grid.
  IntCoord ConverToIntCoord(const engine::Vec2& local) const { return geometry_.ConverToIntCoord(local); }
  static int32_t GetTagForLocation(int32_t row, int32_t col) { return GetTagForLocation(IntCoord(row, col)); }
  static int32_t GetTagForLocation(const IntCoord& coord);
  // The order in layer of a cell's node: lower rows draw over higher ones, right over left.
  static int32_t GetLocalZOrderForLocation(int32_t i, int32_t j) { return GetLocalZOrderForLocation(IntCoord(i, j)); }
  static int32_t GetLocalZOrderForLocation(const IntCoord& c);

  // The rows on screen and the rows effects may reach (see BoardContext).
  int32_t GetTopRow() const;
  bool IsLocationVisible(const IntCoord& location) const { return location.row >= GetTopRow(); }
  RowPair GetDestroyRows() const;
  // The ceiling marker's world height, and whether it is inside the screen.
  float GetTopLineHeight() const;
  bool LineInScreen() const;
  // The layer-space height of the ceiling marker once the bottom line is `row`.
  float GetTopHeight(int32_t row) const;
  void CalculateFreeSpaceLine();
  void CalculateBoundary(float ballTopY);
  float FreeSpace() const { return geometry_.freeSpace; }

  // The node on a cell of the board layer; none on an empty cell.
  Bubble* GetBubble(const IntCoord& coord) const;
  Bubble* GetBubble(int32_t row, int32_t col) const { return GetBubble(IntCoord(row, col)); }
  Cover* GetCover(int32_t row, int32_t col, Property p) const;
  // Puts a ball on a cell of the board layer: child, cell, position and tag, in that order.
  // Nothing for no ball.
  void AddBubble(Bubble* bubble, const IntCoord& location);
  // Clears every visited mark of the board (rows from the bottom line up, within the grid).
  void ResetBubbleState();

  // The curved moves of the layer's effects (see PathCurves).
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
    return PathCurves::Bezier(p0, p1, p2, p3, t);
  }
  static std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) {
    return PathCurves::CreateBezierTo(duration, from, to, offset);
  }
  static std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) {
    return PathCurves::CreateSpiralTo(duration, from, to);
  }

  CCLayer* bubbleLayer() const { return bubbleLayer_.Get(); }
  CCSprite* topLine() const { return topLine_.Get(); }

  void AddScore(int32_t points) { score_ += points; }
  int32_t Score() const { return score_; }

  // Shakes the layer for a ball kind's or cover kind's moment, when one is configured for it;
  // no shake is configured yet.
  virtual void Shake(BallType, TileNodeCall) {}
  virtual void Shake(Property, TileNodeCall) {}

 protected:
  void OnCreated() override;

 private:
  // The layer and the board layer stand unscaled, the layer at the origin (debug builds).
  void CheckPlacement() const;
  float TopLineSpriteHeight() const;

  engine::Handle<CCLayer> bubbleLayer_;
  engine::Handle<CCSprite> topLine_;
  BoardContext* board_ = nullptr;
  BoardGeometry geometry_;
  int32_t score_ = 0;
};

}  // namespace qb
