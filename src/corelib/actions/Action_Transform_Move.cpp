/*
 * Builds a position tween, for the whole vector or for a single axis, in world or local space, and
 * passes it to Link. Which form is used is settled when the tween is built.
 */
#include "corelib/actions/Action_Transform_Move.h"

#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/Tweens.h"

namespace qb {

using engine::DocumentReader;

std::shared_ptr<engine::Tween> Action_Transform_Move::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  if (!obj) return nullptr;
  engine::Space space = useWorldCoordinate ? engine::Space::World : engine::Space::Local;
  std::shared_ptr<engine::Tween> tween;
  // ReadFields casts the document's integer without checking it, so the range is tested here: 1 is
  // Y, while 3 takes neither branch and leaves tween null. The cast to engine::Axis relies on both
  // enums numbering the axes alike.
  if (!separateCoordinateAxis_)
    tween = engine::Tweens::Move(obj->transform(), position_, duration_, space);
  else if (int axis = static_cast<int>(axisType_); axis >= 0 && axis <= 2)
    tween = engine::Tweens::Move(obj->transform(), static_cast<engine::Axis>(axis), separateAxisValue_, duration_, space);
  return Link(tween, parentSequence, true);
}

void Action_Transform_Move::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionTweenBase::ReadFields(entry, where);
  useWorldCoordinate = DocumentReader::Flag(entry, "useWorldCoordinate", useWorldCoordinate, where);
  position_ = DocumentReader::Vector3(entry, "position_", position_, where);
  separateAxisValue_ = DocumentReader::Number(entry, "separateAxisValue_", separateAxisValue_, where);
  separateCoordinateAxis_ = DocumentReader::Flag(entry, "separateCoordinateAxis_", separateCoordinateAxis_, where);
  // An entry without this key goes back to X, whatever axis was set before.
  axisType_ = static_cast<AxisType>(DocumentReader::Integer(entry, "axisType_", 0, where));
}

}  // namespace qb
