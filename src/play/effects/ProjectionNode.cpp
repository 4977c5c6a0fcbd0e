/*
 * Previews a landing with one of two children: a skeleton coloured by its skin, or a faint copy of
 * the ball. Init makes the choice, and marrow_ records it for later type changes, which reskin the
 * skeleton or replace the ghost.
 */
#include "play/effects/ProjectionNode.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "play/piece/Bubble.h"
#include "scene/CCMarrow.h"

namespace qb {

ProjectionNode* ProjectionNode::Create(BallType type, const IntCoord& location) {
  auto* node = engine::GameObject::Create("ProjectionNode")->AddComponent<ProjectionNode>();
  // Type and cell are set before Init, which already reads the type for the skin or the ghost.
  node->typeId_ = type;
  node->location_ = location;
  node->Init();
  return node;
}

bool ProjectionNode::Init() {
  if (CCMarrow::Exist("bubble_shot")) {
    if (CCMarrow* marrow = CCMarrow::Create("bubble_shot")) {
      marrow->SetAnimation(0, "circle", true);
      AddChild(marrow);
      marrow_ = marrow;
      UpdateMarrow();
      return true;
    }
  }
  MakeGhost();
  SetOpacity(kGhostOpacity);
  return true;
}

void ProjectionNode::MakeGhost() {
  if (Bubble* ghost = Bubble::Create(typeId_)) {
    AddChild(ghost);
    bubble_ = ghost;
  }
}

void ProjectionNode::UpdateMarrow() {
  static constexpr std::array<const char*, 6> kColours = {"blue", "purple", "skyblue", "yellow", "green", "red"};
  CCMarrow* marrow = marrow_.Get();
  if (!marrow) return;
  int32_t value = ToInt(typeId_);
  // Value 3 takes entry 2 and gives "shot_skyblue"; the range check also guards the array index.
  marrow->SetSkin(std::string("shot_") + (value >= 1 && value <= 6 ? kColours[value - 1] : "colour"));
}

void ProjectionNode::SetTypeId(BallType type) {
  if (type == typeId_) return;
  typeId_ = type;
  if (marrow_.Get()) {
    UpdateMarrow();
    return;
  }
  // The old ghost goes first, because MakeGhost overwrites the only handle to it.
  if (TileNode* old = bubble_.Get()) old->RemoveFromParent();
  MakeGhost();
  SetOpacity(kGhostOpacity);
}

}  // namespace qb
