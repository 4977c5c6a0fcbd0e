/*
 * Builds a rotation tween out of rotation_ and duration_, in world or local space, and links it to
 * the parent sequence.
 */
#include "corelib/actions/Action_Transform_Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/Tweens.h"

namespace qb {

using engine::DocumentReader;

std::shared_ptr<engine::Tween> Action_Transform_Rotate::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  if (!obj) return nullptr;
  engine::Space space = useWorldCoordinate ? engine::Space::World : engine::Space::Local;
  // Shortest takes the smaller turn: between 350 and 10 degrees it covers 20 degrees, not 340. A
  // full 360 degree spin therefore can't be had from a single action of this kind.
  return Link(engine::Tweens::Rotate(obj->transform(), rotation_, duration_, engine::RotateMode::Shortest, space),
              parentSequence, true);
}

void Action_Transform_Rotate::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionTweenBase::ReadFields(entry, where);
  useWorldCoordinate = DocumentReader::Flag(entry, "useWorldCoordinate", useWorldCoordinate, where);
  rotation_ = DocumentReader::Vector3(entry, "rotation_", rotation_, where);
}

}  // namespace qb
