#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "board/model/BallType.h"
#include "board/seams/IAimLine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "play/launcher/AimHint.h"
#include "scene/CCNode.h"

namespace engine {
class GameObject;
}

namespace qb {

class CCMarrow;
class GameLayer;
class Laser;

// The launcher's sight in the play scene: for an aim angle it casts the engine's rays from its
// own place (the loaded ball's) at the board's ball colliders and the play layer's four walls
// ("Top", "Bottom", "Left", "Right" on the "Wall" layer), reflecting off the sides and off the
// top while the ceiling is above the screen, and draws the path as laser segments with the arrow
// turned to the angle. A fire ball's path runs straight to the wall it leaves by, with a dotted
// trail. The walls' inner faces stand where the board's own aim path puts them, so both agree.
class AimLine : public CCNode, public IAimLine {
 public:
  static constexpr float kMinAngle = 20;
  static constexpr float kMaxAngle = 160;
  static constexpr float kRayLength = 20;
  static constexpr float kBounceStep = 0.2f;
  static constexpr float kDotStep = 0.2f;

  static AimLine* Create();
  // Finds the play layer's walls and puts them in their places; the record is reset and the
  // arrow hidden.
  void InitWith(GameLayer& layer);

  // The interactive aim at a world point (its angle seen from here) or at an angle: outside 20
  // to 160 degrees the record is emptied and the segments hidden; else the path is traced and
  // drawn and the arrow turns to it.
  const AimLineData& CurveLine(engine::Vec2 point);
  const AimLineData& CurveLine(float angle);
  // The angle of a world point seen from here, in degrees.
  float AngleTo(engine::Vec2 point) const;
  const AimLineData& GetAimLineData() const { return data_; }

  // IAimLine: traces without drawing; no range check.
  const AimLineData& GetAimLineData(float angle, bool fireBall) override;
  void ResetAimLineData() override { data_.Reset(); }
  // Hides the segments and the arrow.
  void ResetLinePoint() override;
  void CancelCurveLine();
  void OnShootOver() { data_.Reset(); }
  void ResetArrowRotation();

  // The ray walk from `start` along the unit `direction`, appended to the record.
  void UpdateAimLineData(engine::Vec2 start, engine::Vec2 direction, bool fireBall);
  void DrawLine();

  // The loaded ball's kind: the arrow's skin, the segments' colour and the fire-ball mode.
  void SetAimDot(BallType type);
  static std::string_view GetArrowMarrowSkinName(BallType type);
  bool IsFireBall() const;
  // The top wall follows the ceiling marker's world height while it is 0.3 rows below the
  // visible top, else it stands just above the visible top.
  void SetTopHeight(float height);
  void SetExtensionCord(bool on) { useExtensionCord_ = on; }
  bool GetExtensionCord() const { return useExtensionCord_; }

  // The first levels' teaching hand and light (AimHint); CreateHint also turns the arrow to
  // `rotation` in AimHint::kArrowTurn s.
  void CreateHint(float rotation, std::function<void()> shown);
  void HintMoveTo(bool isUp, std::function<void()> done) { hint_.HintMoveTo(isUp, std::move(done)); }
  void ShowHint() { hint_.ShowHint(); }
  void RemoveTeach() { hint_.RemoveTeach(); }
  const AimHint& Hint() const { return hint_; }

  bool useLaser = true;
  CCMarrow* arrow() const { return arrow_.Get(); }
  const std::vector<engine::Handle<Laser>>& lasers() const { return lasers_; }

 protected:
  void OnCreated() override;

 private:
  enum WallIndex { kTop, kBottom, kLeft, kRight };
  // Puts a wall's inner face at that coordinate.
  void PlaceWall(WallIndex wall, float face);
  void PlaceSideWalls(float x);
  static engine::RaycastHit2D Cast(engine::Vec2 start, engine::Vec2 direction);
  void WalkOrdinary(engine::Vec2 start, engine::Vec2 direction);
  void WalkFireBall(engine::Vec2 start, engine::Vec2 direction);
  static int WallOf(const engine::GameObject* object);
  Laser* LaserAt(size_t index);

  engine::Handle<GameLayer> layer_;
  engine::Handle<engine::GameObject> walls_[4];
  engine::Handle<CCMarrow> arrow_;
  std::vector<engine::Handle<Laser>> lasers_;
  AimLineData data_;
  BallType ballType_ = BallType::eNull;
  float walHalfHeight_ = 0;
  bool useExtensionCord_ = true;
  AimHint hint_{*this};
};

}  // namespace qb
