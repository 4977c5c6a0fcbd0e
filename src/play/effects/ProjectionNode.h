#pragma once
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Object.h"
#include "scene/CCNode.h"

namespace qb {

class CCMarrow;
class TileNode;

// The landing preview shown while aiming: the "bubble_shot" skeleton in the shot's colour, or,
// without that skeleton, a faint ghost of the shot ball.
class ProjectionNode : public CCNode {
 public:
  static constexpr int32_t kGhostOpacity = 76;

  static ProjectionNode* Create(BallType type, const IntCoord& location);

  virtual bool Init();
  // Skin "shot_<colour>" for the six colours, "shot_colour" for any other type.
  void UpdateMarrow();
  // A new type changes the skin or the ghost ball; the same type changes nothing.
  void SetTypeId(BallType type);
  BallType GetTypeId() const { return typeId_; }
  void SetLocation(const IntCoord& cell) { location_ = cell; }
  const IntCoord& GetLocation() const { return location_; }
  CCMarrow* Marrow() const { return marrow_.Get(); }
  TileNode* Ghost() const { return bubble_.Get(); }

 private:
  void MakeGhost();

  IntCoord location_ = IntCoord::NPOS;
  BallType typeId_ = BallType::eNull;
  engine::Handle<CCMarrow> marrow_;
  engine::Handle<TileNode> bubble_;
};

}  // namespace qb
