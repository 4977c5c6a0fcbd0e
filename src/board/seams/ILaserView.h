#pragma once
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/seams/ITileNode.h"

namespace qb {

// The play layer's laser beams and rings, switched by the rules as laser cells change.
class ILaserView {
 public:
  virtual ~ILaserView() = default;

  virtual void NegativeLaser(const IntCoord& cell, BallType type) = 0;
  virtual void NegativeLaserRing(const IntCoord& cell, BallType type, const ITileNode::Argument& argument) = 0;
  virtual void MoveLaserRing(const IntCoord& from, const IntCoord& to) = 0;
  virtual void MoveLaserRing(const std::vector<IntCoord>& from, const std::vector<IntCoord>& to) = 0;
  virtual void ActiveLaserRing(const IntCoord& cell) = 0;
  virtual void ActiveLaserRing(const IntCoord& cell, BallType type) = 0;
  virtual void RemoveLaserAni(const IntCoord& cell, float fadeTime) = 0;
};

}  // namespace qb
