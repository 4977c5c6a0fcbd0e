#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace qb {

class BrickNode;

// The drill wall in view: rows of seven bricks, top row first, that the window adds below as
// the drill uncovers them and breaks as the drill reaches them. The coins of the ore broken
// here were granted when the drilling started; the wall only shows them.
class BrickLayout : public engine::Component {
 public:
  static engine::Vec3 GetPositionByRow(int32_t row);
  static int32_t GetRowByPositionY(float posY);
  // A brick of the cell code from the template "drill_block"; none when it cannot be made.
  BrickNode* CreateBrickByType(int32_t type, int32_t col);
  // Adds one row of cell codes below the rows in view.
  void PushBackRow(const std::vector<int32_t>& brickTypes, BrickLayout* layout);
  // Breaks the top row when the wall's height posY reaches it (true), else moves the wall there
  // (unless isFirstLine). A chest brick of the broken row is handed over through chestBrick.
  bool SetPositionWithCheckY(float posY, engine::Transform* window, engine::Handle<BrickNode>& chestBrick,
                             bool isFirstLine);
  // Breaks the row at index in view: a chest stays and is handed over, every other brick breaks
  // after its column's delay.
  bool BreakBrick(int32_t index, const std::vector<float>& delayTimeVec, engine::Transform* window,
                  engine::Handle<BrickNode>& chestBrick);
  void SetDelayTime(std::vector<float> delayTimeVec) { _delayTimeVec = std::move(delayTimeVec); }

  const std::vector<std::vector<engine::Handle<BrickNode>>>& rows() const { return _brickRowVec; }
  int32_t beginRow() const { return _beginRow; }

  engine::Handle<BrickNode> block;
  std::vector<float> _delayTimeVec;
  // Coins the ore broken in this wall paid, for analytics.
  int32_t drillCoins = 0;

 private:
  // The brick's break, after its delay: the burst, the ore's coins shown, the brick gone.
  void BreakOne(BrickNode& brick, engine::Transform* window);
  void ShowOreCoins(int32_t coins, engine::Vec3 at, engine::Transform* window);

  std::vector<std::vector<engine::Handle<BrickNode>>> _brickRowVec;
  int32_t _beginRow = 0;
};

}  // namespace qb
