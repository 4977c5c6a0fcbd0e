/*
 * Traces the path of a ball shot at an angle and draws it. CurveLine and the two-argument
 * GetAimLineData both reset data_, run a ray walk from the node's world position and return data_
 * by reference, so the next trace or reset changes what an earlier caller still holds. CurveLine
 * then lets DrawLine turn the world points into laser segments and pass each one to the hint.
 * InitWith has to come first, since it fills walls_, through which the walls are moved. Both walks
 * shift the shared side walls before casting, each to its own distance.
 */
#include "play/launcher/AimLine.h"

#include <algorithm>
#include <cmath>

#include "board/aim/AimPath.h"
#include "board/aim/BoardGeometry.h"
#include "board/seams/GameSortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/effects/Laser.h"
#include "play/piece/Bubble.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"

namespace qb {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265358979f;
// The order has to match WallIndex: WallOf returns an index into this array, which is then used on
// walls_ and compared with kTop, kLeft and the others.
constexpr std::string_view kWallNames[] = {"Top", "Bottom", "Left", "Right"};

uint32_t RayMask() { return engine::Layers::GetMask("Bubble", "Wall"); }

// Degrees counted anticlockwise from the right, so 90 is straight up and 30 gives about (0.87,
// 0.5). The result has unit length, which the step sizes in both walks rely on.
engine::Vec2 Direction(float angle) { return {std::cos(angle / kDegrees), std::sin(angle / kDegrees)}; }
}  // namespace

AimLine* AimLine::Create() { return engine::GameObject::Create("aimLine")->AddComponent<AimLine>(); }

void AimLine::OnCreated() {
  CCNode::OnCreated();
  if (CCMarrow* marrow = CCMarrow::Create("arrow")) {
    AddChild(marrow);
    marrow->SetAnimation(0, "stand", true);
    marrow->SetVisible(false);
    arrow_ = marrow;
  }
}

void AimLine::InitWith(GameLayer& layer) {
  layer_ = &layer;
  for (engine::Transform* child : layer.transform()->children()) {
    int wall = WallOf(child->gameObject());
    if (wall >= 0) walls_[wall] = child->gameObject();
  }
  engine::GameObject* top = walls_[kTop].Get();
  auto* box = top ? top->GetComponent<engine::BoxCollider2D>() : nullptr;
  walHalfHeight_ = box ? box->size().y / 2 : 0;
  PlaceWall(kTop, Display::design_half_height);
  PlaceWall(kBottom, -1 - Display::design_half_height);
  PlaceSideWalls(Display::design_half_width - 0.1f);
  data_.Reset();
  if (arrow_) arrow_->SetVisible(false);
}

int AimLine::WallOf(const engine::GameObject* object) {
  for (int i = 0; i < 4; ++i)
    if (object && object->name() == kWallNames[i]) return i;
  return -1;
}

// The transform sits at the wall's centre, so half the box is added on the outer side: with a box
// 1 wide, a right face at 3 puts the centre at 3.5 and a left face at -3 puts it at -3.5. Without
// a box the centre itself goes to the face. The other coordinate is kept.
void AimLine::PlaceWall(WallIndex wall, float face) {
  engine::GameObject* object = walls_[wall].Get();
  if (!object) return;
  auto* box = object->GetComponent<engine::BoxCollider2D>();
  engine::Vec2 half = box ? box->size() * 0.5f : engine::Vec2{};
  engine::Vec3 at = object->transform()->position();
  switch (wall) {
    case kTop: at.y = face + half.y; break;
    case kBottom: at.y = face - half.y; break;
    case kLeft: at.x = face - half.x; break;
    case kRight: at.x = face + half.x; break;
  }
  object->transform()->SetPosition(at);
}

void AimLine::PlaceSideWalls(float x) {
  PlaceWall(kLeft, -x);
  PlaceWall(kRight, x);
}

void AimLine::SetTopHeight(float height) {
  float visible = Display::visible_half_height();
  // With a visible half height of 8 and rows 0.5 high, the limit is 7.85: a height of 7 is used as
  // it is, while 7.9 is replaced by 8. TOP_WALL_GAP is added in both cases.
  PlaceWall(kTop, (height < visible - 0.3f * BoardGeometry::B_HEIGHT ? height : visible) + BoardGeometry::TOP_WALL_GAP);
}

float AimLine::AngleTo(engine::Vec2 point) const {
  engine::Vec2 local = ConvertToNodeSpace(point);
  return std::atan2(local.y, local.x) * kDegrees;
}

const IAimLine::AimLineData& AimLine::CurveLine(engine::Vec2 point) { return CurveLine(AngleTo(point)); }

const IAimLine::AimLineData& AimLine::CurveLine(float angle) {
  data_.Reset();
  data_.angle = angle;
  if (angle < kMinAngle || angle > kMaxAngle) {
    // Drops the angle stored just above, so a refused aim leaves no trace in the record. The arrow
    // is not touched and keeps its last rotation.
    data_.Reset();
    CancelCurveLine();
    return data_;
  }
  UpdateAimLineData(worldPosition(), Direction(angle), IsFireBall());
  DrawLine();
  if (CCMarrow* marrow = arrow_.Get()) {
    marrow->SetVisible(true);
    // The arrow art points up at rotation 0, while an angle of 90 means up, hence the shift.
    marrow->SetRotation(angle - 90);
  }
  return data_;
}

// Overwrites the same record the interactive aim uses; the segments on screen stay as they were
// last drawn.
const IAimLine::AimLineData& AimLine::GetAimLineData(float angle, bool fireBall) {
  data_.Reset();
  data_.angle = angle;
  UpdateAimLineData(worldPosition(), Direction(angle), fireBall);
  return data_;
}

void AimLine::UpdateAimLineData(engine::Vec2 start, engine::Vec2 direction, bool fireBall) {
  if (fireBall) {
    WalkFireBall(start, direction);
  } else {
    WalkOrdinary(start, direction);
  }
}

engine::RaycastHit2D AimLine::Cast(engine::Vec2 start, engine::Vec2 direction) {
  // A ray that starts inside a ball (a bounce close to one) meets it where it starts, as the
  // board's own aim path has it; the engine's rays pass out of the collider they start in.
  if (engine::Collider2D* inside = engine::Physics2D::OverlapPoint(start, engine::Layers::GetMask("Bubble"))) {
    engine::RaycastHit2D hit;
    hit.collider = inside;
    hit.point = start;
    return hit;
  }
  return engine::Physics2D::Raycast(start, direction, kRayLength, RayMask());
}

void AimLine::WalkOrdinary(engine::Vec2 start, engine::Vec2 d) {
  // A ray between the side walls at 0 or 180 degrees would bounce for ever.
  for (int reflections = 0; reflections <= AimPath::MAX_REFLECTIONS; ++reflections) {
    // WalkFireBall moves these same walls, so this walk puts them back at its own distance before
    // it casts.
    PlaceSideWalls(BoardGeometry::SIDE_WALL_X);
    engine::RaycastHit2D hit = Cast(start, d);
    if (!hit) return;
    data_.path.push_back(hit.point);
    int wall = WallOf(hit.gameObject());
    if (wall == kLeft || wall == kRight) {
      // Overwritten at each bounce, so the record ends up with the last turning point.
      data_.turningPoint = hit.point;
      d = {-d.x, d.y};
    } else if (wall == kTop) {
      GameLayer* layer = layer_.Get();
      // With the ceiling in the screen, or no layer to ask, the top wall ends the path; otherwise
      // the ray bounces down from it. The end point is stored a second time, so such a path closes
      // with two equal points.
      if (!layer || layer->LineInScreen()) {
        data_.path.push_back(hit.point);
        return;
      }
      data_.turningPoint = hit.point;
      d = {d.x, -d.y};
    } else if (wall == kBottom) {
      return;
    } else {
      if (auto* bubble = hit.gameObject()->GetComponent<Bubble>()) data_.hitCoord = bubble->GetLocation();
      return;
    }
    // Starts the next ray clear of the wall just hit, which it would otherwise meet again at once.
    // A hit at (3, 1) with d (0.6, 0.8) turns d to (-0.6, 0.8) and starts again at (2.88, 1.16).
    start = hit.point + d * kBounceStep;
  }
}

void AimLine::WalkFireBall(engine::Vec2 start, engine::Vec2 d) {
  PlaceSideWalls(BoardGeometry::FIRE_BALL_SIDE_WALL_X);
  std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(start, d, kRayLength, RayMask());
  if (hits.empty()) return;
  // Balls do not stop a fire ball, so the search passes over them to the first side or top wall.
  // It relies on the hits being listed nearest first. The bottom wall does not count as a
  // boundary.
  auto boundary = std::find_if(hits.begin(), hits.end(), [](const engine::RaycastHit2D& hit) {
    int wall = WallOf(hit.gameObject());
    return wall == kLeft || wall == kRight || wall == kTop;
  });
  // The path gets a single point: the first thing met before the boundary, or the boundary itself
  // when nothing lies in front of it.
  if (boundary != hits.begin()) data_.path.push_back(hits.front().point);
  if (boundary == hits.end()) return;
  data_.fireBallBoundary = boundary->point;
  if (data_.path.empty()) data_.path.push_back(boundary->point);
  engine::Vec2 p = worldPosition();
  engine::Vec2 towards = boundary->point - p;
  float distance = towards.Length();
  // Guards the division below; a boundary at the start gives a trail of just that one point.
  if (distance > 0.00001f) {
    engine::Vec2 v = towards / distance;
    // The count bound ends the walk where a step too small for the float would leave p in place.
    auto maxDots = static_cast<int>(std::ceil(distance / kDotStep)) + 1;
    // The height is tested before each step. A shot straight up from y 0 to a boundary at 0.5 gets
    // dots at 0.2, 0.4 and 0.6, and then the boundary point. A level shot gets the boundary point
    // alone.
    for (int dots = 0; boundary->point.y > p.y && dots < maxDots; ++dots) {
      p += v * kDotStep;
      data_.dotPath.push_back(p);
    }
  }
  data_.dotPath.push_back(boundary->point);
}

// The segments form a pool that grows on demand and is reused by later aims; DrawLine hides the
// surplus. Returns null when a segment cannot be made or a pooled one is gone, and DrawLine then
// stops.
Laser* AimLine::LaserAt(size_t index) {
  while (lasers_.size() <= index) {
    Laser* laser = AssetManager::GetInstance().InstantiatePart<Laser>("Laser");
    if (!laser) return nullptr;
    AddChild(laser, GameSortingLayers::AimLineLayer);
    laser->SetBallType(ballType_);
    lasers_.emplace_back(laser);
  }
  Laser* laser = lasers_[index].Get();
  if (laser) laser->SetVisible(true);
  return laser;
}

void AimLine::DrawLine() {
  if (!useLaser) return;
  size_t n = data_.path.size();
  for (size_t i = n; i < lasers_.size(); ++i)
    if (Laser* laser = lasers_[i].Get()) laser->SetVisible(false);
  engine::Vec2 begin{};
  for (size_t i = 0; i < n; ++i) {
    engine::Vec2 end = ConvertToNodeSpace(data_.path[i]);
    Laser* laser = LaserAt(i);
    if (!laser) return;
    // Start and end are flags that can meet in one segment: a single point gives eStart with eEnd,
    // while three points give eStart with eMiddle, then eMiddle, then eEnd.
    int32_t stage = (i == 0 ? Laser::eStart : 0) | (i + 1 < n ? Laser::eMiddle : Laser::eEnd);
    laser->SetStage(stage);
    laser->SetLinePosition(begin, end);
    laser->SetBallType(ballType_);
    // Called in path order, so the hint is left with the end of the last segment.
    hint_.OnSegmentDrawn(end, i == 0);
    begin = end;
  }
}

void AimLine::CreateHint(float rotation, std::function<void()> shown) {
  if (CCMarrow* marrow = arrow_.Get())
    engine::Tweens::Rotate(marrow->transform(), {0, 0, rotation - 90}, AimHint::kArrowTurn, engine::RotateMode::Shortest, engine::Space::Local);
  hint_.CreateHint(rotation, std::move(shown));
}

// Only hides the segments; data_ keeps the traced path, so it can still be read after the line has
// gone.
void AimLine::CancelCurveLine() {
  for (const engine::Handle<Laser>& laser : lasers_)
    if (laser) laser->SetVisible(false);
}

void AimLine::ResetLinePoint() {
  CancelCurveLine();
  if (arrow_) arrow_->SetVisible(false);
}

void AimLine::ResetArrowRotation() {
  if (arrow_) arrow_->SetRotation(0);
}

void AimLine::SetAimDot(BallType type) {
  ballType_ = type;
  if (arrow_) arrow_->SetSkin(GetArrowMarrowSkinName(type));
  for (const engine::Handle<Laser>& laser : lasers_)
    if (laser) laser->SetBallType(type);
}

std::string_view AimLine::GetArrowMarrowSkinName(BallType type) {
  switch (type) {
    case BallType::eDarkBlue: return "shot_blue";
    case BallType::ePurple: return "shot_purple";
    case BallType::eLightBlue: return "shot_skyblue";
    case BallType::eYellw: return "shot_yellow";
    case BallType::eGreen: return "shot_green";
    case BallType::eRed: return "shot_red";
    default: return "shot_colour";
  }
}

bool AimLine::IsFireBall() const { return ballType_ == BallType::ePropFlame || ballType_ == BallType::ePropFreeFlame; }

}  // namespace qb
