#pragma once
#include <cstdint>

namespace qb {

// What the level windows need of the running level's controller, which the play scene provides:
// the level being played, and restarting it behind the cloud transition.
class IGameControl {
 public:
  virtual ~IGameControl() = default;
  virtual int32_t LevelId() const = 0;
  virtual void Replay() = 0;
};

}  // namespace qb
