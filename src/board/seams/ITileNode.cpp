/*
 * Fills the argument bag by chained setters that return the same bag, so one expression can build
 * a whole call. Setting a field again replaces its earlier value, and CallBack later reports
 * stages to whichever callback was stored last.
 */
#include "board/seams/ITileNode.h"

#include <utility>

namespace qb {

using Argument = ITileNode::Argument;

Argument& Argument::Set(BallDeleteType type) {
  deleteType = type;
  return *this;
}

Argument& Argument::Set(int32_t value) {
  index = value;
  return *this;
}

Argument& Argument::Set(IGameLayer* gameLayer) {
  layer = gameLayer;
  return *this;
}

Argument& Argument::Set(BallType type) {
  ballType = type;
  return *this;
}

Argument& Argument::Set(Property p) {
  property = p;
  return *this;
}

Argument& Argument::Set(Callback onStage) {
  callback = std::move(onStage);
  return *this;
}

Argument& Argument::Set(std::function<void()> onAnyStage) {
  // An empty function must clear the callback: wrapped in the lambda it would look set, and
  // CallBack would then throw on calling it.
  if (!onAnyStage) {
    callback = nullptr;
  } else {
    callback = [run = std::move(onAnyStage)](int) { run(); };
  }
  return *this;
}

// Named apart from Set because a plain int32_t there already goes to index.
Argument& Argument::SetCombo(int32_t value) {
  combo = value;
  return *this;
}

Argument& Argument::SetAngle(float degrees) {
  angle = degrees;
  return *this;
}

Argument& Argument::Set(std::vector<int32_t> values) {
  options = std::move(values);
  return *this;
}

Argument& Argument::Set(std::vector<IntCoord> cells) {
  locations = std::move(cells);
  return *this;
}

Argument& Argument::Set(std::vector<engine::Handle<CCNode>> pieces) {
  nodes = std::move(pieces);
  return *this;
}

Argument& Argument::SetBranch(int32_t value) {
  branch = value;
  return *this;
}

void Argument::CallBack(int state) const {
  if (callback) callback(state);
}

}  // namespace qb
