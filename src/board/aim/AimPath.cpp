#include "board/aim/AimPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/model/LevelModel.h"

namespace qb {

using engine::Vec2;

namespace {
using G = BoardGeometry;
constexpr float kHalfCell = G::B_WIDTH / 2;
// A ball that reached the top is a slightly smaller circle when it looks for a row-0 cell.
constexpr float kCeilingBallRadius = G::B_WIDTH * 0.8f / 2;

bool InRange(BallType t, BallType first, BallType last) { return ToInt(t) >= ToInt(first) && ToInt(t) <= ToInt(last); }

// The ball kinds that have a view on the board (and so a collider); megacells, springs, leaves,
// sheep, placeholders and the outer cells of a big coin have none.
bool HasBoardView(BallType t) {
  using B = BallType;
  switch (t) {
    case B::eRock: case B::eBlackHole: case B::eCloud: case B::eLava: case B::eMultiColorBox: case B::eRainbow:
    case B::eAlveolus: case B::eCrystal: case B::eVortex: case B::eLightning: case B::eFairyBomb:
    case B::eHorizontalBomb: case B::eHexagonalBomb: case B::eTransparent: case B::eTornado: case B::ePropBomb:
    case B::ePropFlame: case B::ePropLightning: case B::ePropFreeFlame: case B::ePropFreeBomb: case B::ePropBlackHole:
    case B::ePropRainbowBall: case B::eBigGoldCoinCenter:
      return true;
    default:
      break;
  }
  return InRange(t, B::eDarkBlue, B::eGrey) || InRange(t, B::eSlimebomb3, B::eSlimebomb11) ||
         InRange(t, B::eInkpot, B::eAddStepSub) || InRange(t, B::eMirror, B::eMirrorRed) ||
         InRange(t, B::eGoldCoin1, B::eGoldCoin5) || InRange(t, B::eCask1, B::eCask3) || InRange(t, B::eGear11, B::eCannonLeftBottom) ||
         InRange(t, B::eArcheryLeftClockwise, B::eArcheryRightNonspinning) ||
         InRange(t, B::eSingleColorBox, B::eBomb5) || InRange(t, B::eChompyLeftClockwise, B::eDyeCannonRedLeftBottom) ||
         InRange(t, B::eWoodenCask1, B::eWoodenCask4);
}

// Circle::IntersectsCircle: strictly closer than the sum of the radii.
bool Meets(const Vec2& a, float ra, const Vec2& b, float rb) { return Vec2::Distance(a, b) < ra + rb; }

// Distance along the unit direction `d` from `origin` to the circle; 0 from inside it.
std::optional<float> RayToCircle(const Vec2& origin, const Vec2& d, const Vec2& centre, float radius) {
  Vec2 f = origin - centre;
  float c = Vec2::Dot(f, f) - radius * radius;
  if (c <= 0) return 0.0f;
  float b = Vec2::Dot(f, d);
  if (b > 0) return std::nullopt;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

// Where along x a ray may meet a circle centred within `reach` of height `y` no farther than
// `within` along it: the x that the ray passes while within that band, widened by a margin far
// above the rounding of the hit tests. None when the ray does not enter the band in that length.
struct Span {
  float low;
  float high;
};
std::optional<Span> SpanAcrossBand(const Vec2& origin, const Vec2& d, float y, float reach, float within) {
  constexpr float kMargin = 1e-3f;
  float enter = 0;
  float leave = std::min(within, G::RAY_LENGTH);
  if (std::fabs(d.y) < 1e-6f) {
    if (std::fabs(origin.y - y) > reach + kMargin) return std::nullopt;
  } else {
    float t1 = (y - reach - origin.y) / d.y;
    float t2 = (y + reach - origin.y) / d.y;
    enter = std::max(enter, std::min(t1, t2));
    leave = std::min(leave, std::max(t1, t2));
    if (enter > leave + kMargin) return std::nullopt;
  }
  float x1 = origin.x + d.x * enter;
  float x2 = origin.x + d.x * (leave + kMargin);
  return Span{std::min(x1, x2) - kMargin, std::max(x1, x2) + kMargin};
}

// The cell's circle meets the ball, or, with a shift, the same circle moved sideways does.
bool CellMeetsBall(const Vec2& centre, float shift, const Vec2& ball, float ballRadius) {
  return Meets(centre, G::CELL_RADIUS, ball, ballRadius) || (shift != 0 && Meets(centre + Vec2{shift, 0}, G::CELL_RADIUS, ball, ballRadius));
}
}  // namespace

AimPath::AimPath(const LevelModel& model, const BoardGeometry& geometry) : model_(model), geometry_(geometry) {}

bool AimPath::IsRayTarget(const TileModel& tile) {
  return tile.IsUsed() && !tile.isDropping && !tile.IsCloakHide() && !tile.IsBall(BallType::eTransparent) &&
         HasBoardView(tile.TypeId());
}

void AimPath::GetAimLineData(float angle, bool fireBall, AimLineData& data) const {
  data.Reset();
  data.angle = angle;
  float radians = angle * engine::kDeg2Rad;
  UpdateAimLineData(geometry_.launcher, {std::cos(radians), std::sin(radians)}, fireBall, data);
}

void AimPath::UpdateAimLineData(const Vec2& start, const Vec2& direction, bool fireBall, AimLineData& data) const {
  if (fireBall) {
    WalkFireBall(start, direction, data);
  } else {
    WalkOrdinary(start, direction, data);
  }
}

const AimPath::Colliders& AimPath::BallColliders() const {
  if (colliders_) return *colliders_;
  // Only rows whose colliders can reach between the bottom and the top wall can be hit. Row r's
  // centre stands at rowZeroY - B_HEIGHT x r; one row of margin either way absorbs rounding.
  float rowZeroY = geometry_.WorldPosition({0, 0}).y;
  auto rowAt = [&](float y) { return static_cast<int>(std::floor((rowZeroY - y) / G::B_HEIGHT)); };
  int first = std::max(0, rowAt(geometry_.topWallY + G::BIG_COIN_RADIUS) - 1);
  int last = std::min(model_.RowCount() - 1, rowAt(G::BOTTOM_WALL_Y - G::BIG_COIN_RADIUS) + 1);
  Colliders& colliders = colliders_.emplace();
  colliders.circles.reserve(static_cast<size_t>(std::max(0, last - first + 1)) * LevelMeta::MAX_COL);
  for (int r = first; r <= last; ++r) {
    Row row{geometry_.WorldPosition({r, 0}).y, 0, colliders.circles.size(), 0};
    for (int c = 0; c < model_.ColumnCount(r); ++c) {
      const TileModel& tile = model_.Tile(r, c);
      if (!IsRayTarget(tile)) continue;
      float radius = tile.IsBall(BallType::eBigGoldCoinCenter) ? G::BIG_COIN_RADIUS : G::BUBBLE_RADIUS;
      colliders.circles.push_back({geometry_.WorldPosition({r, c}), radius, {r, c}});
      row.reach = std::max(row.reach, radius);
    }
    row.end = colliders.circles.size();
    if (row.end > row.begin) colliders.rows.push_back(row);
  }
  return colliders;
}

std::optional<AimPath::RayHit> AimPath::NearestWall(const Vec2& origin, const Vec2& d, float sideWallX, bool withBottom) const {
  std::optional<RayHit> best;
  auto consider = [&](Collider collider, float t) {
    if (t >= 0 && t <= G::RAY_LENGTH && (!best || t < best->distance)) best = RayHit{collider, t, origin + d * t, IntCoord::NPOS};
  };
  if (d.x < 0) consider(Collider::eLeft, (-sideWallX - origin.x) / d.x);
  if (d.x > 0) consider(Collider::eRight, (sideWallX - origin.x) / d.x);
  if (d.y > 0) consider(Collider::eTop, (geometry_.topWallY - origin.y) / d.y);
  if (d.y < 0 && withBottom) consider(Collider::eBottom, (G::BOTTOM_WALL_Y - origin.y) / d.y);
  return best;
}

std::optional<AimPath::RayHit> AimPath::NearestHit(const Vec2& origin, const Vec2& d, float sideWallX) const {
  std::optional<RayHit> best = NearestWall(origin, d, sideWallX, true);
  const Colliders& colliders = BallColliders();
  // The nearest hit, the first collider in row order on a tie (the walls before every ball).
  // Rows are visited in the ray's vertical direction so that the nearest is found early and
  // the rows beyond it are passed over.
  size_t bestIndex = 0;
  auto consider = [&](size_t i) {
    const Circle& circle = colliders.circles[i];
    std::optional<float> t = RayToCircle(origin, d, circle.centre, circle.radius);
    if (!t || *t > G::RAY_LENGTH) return;
    bool nearer = !best || *t < best->distance || (*t == best->distance && best->collider == Collider::eBubble && i < bestIndex);
    if (!nearer) return;
    best = RayHit{Collider::eBubble, *t, origin + d * *t, circle.cell};
    bestIndex = i;
  };
  auto visit = [&](const Row& row) {
    std::optional<Span> across = SpanAcrossBand(origin, d, row.y, row.reach, best ? best->distance : G::RAY_LENGTH);
    if (!across) return;
    // Centres rise along x within a row: start at the first circle that can reach the span.
    auto first = std::lower_bound(colliders.circles.begin() + static_cast<std::ptrdiff_t>(row.begin),
                                  colliders.circles.begin() + static_cast<std::ptrdiff_t>(row.end), across->low - row.reach,
                                  [](const Circle& circle, float x) { return circle.centre.x < x; });
    for (size_t i = static_cast<size_t>(first - colliders.circles.begin()); i < row.end; ++i) {
      const Circle& circle = colliders.circles[i];
      if (circle.centre.x - row.reach > across->high) break;
      if (circle.centre.x + circle.radius >= across->low && circle.centre.x - circle.radius <= across->high) consider(i);
    }
  };
  const std::vector<Row>& rows = colliders.rows;
  if (d.y > 0) {
    // Upwards: from the bottom row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) visit(*row);
  } else {
    for (const Row& row : rows) visit(row);
  }
  return best;
}

void AimPath::WalkOrdinary(Vec2 start, Vec2 d, AimLineData& data) const {
  for (int reflections = 0;; ++reflections) {
    std::optional<RayHit> hit = NearestHit(start, d, G::SIDE_WALL_X);
    if (!hit) return;
    data.path.push_back(hit->point);
    switch (hit->collider) {
      case Collider::eBubble:
        data.hitCoord = hit->cell;
        return;
      case Collider::eBottom:
        return;
      case Collider::eTop:
        if (geometry_.LineInScreen()) {
          // The path ends on the ceiling with its last point twice.
          data.path.push_back(hit->point);
          return;
        }
        d.y = -d.y;
        break;
      case Collider::eLeft:
      case Collider::eRight:
        d.x = -d.x;
        break;
    }
    if (reflections == MAX_REFLECTIONS) return;
    data.turningPoint = hit->point;
    start = hit->point + d * G::BOUNCE_STEP;
  }
}

void AimPath::WalkFireBall(const Vec2& start, const Vec2& d, AimLineData& data) const {
  std::optional<RayHit> first = NearestHit(start, d, G::FIRE_BALL_SIDE_WALL_X);
  if (!first) return;
  bool firstIsBoundary = first->collider == Collider::eLeft || first->collider == Collider::eRight || first->collider == Collider::eTop;
  if (!firstIsBoundary) data.path.push_back(first->point);
  // The boundary is the first side or top wall along the ray; the ray passes the bottom wall.
  std::optional<RayHit> boundary = NearestWall(start, d, G::FIRE_BALL_SIDE_WALL_X, false);
  if (!boundary) return;
  data.fireBallBoundary = boundary->point;
  if (data.path.empty()) data.path.push_back(boundary->point);

  Vec2 p = start;
  Vec2 toBoundary = boundary->point - p;
  float distance = toBoundary.Length();
  if (distance > 1e-5f) {
    Vec2 v = toBoundary / distance;
    // One dot per 0.2 units; the count bound ends the walk even where a step too small for the
    // float's precision would leave p where it is.
    auto maxDots = static_cast<int>(std::ceil(distance / G::BOUNCE_STEP)) + 1;
    for (int dots = 0; boundary->point.y > p.y && dots < maxDots; ++dots) {
      p += v * G::BOUNCE_STEP;
      data.dotPath.push_back(p);
    }
  }
  data.dotPath.push_back(boundary->point);
}

IntCoord AimPath::AdjustPlaceCoord(const IntCoord& hit, const Vec2& turnPoint, const Vec2& position) const {
  Vec2 p = geometry_.ToLocal(position);
  if (!hit.IsValid()) return GetCollinsionLine(p);
  float tx = geometry_.ToLocal(turnPoint).x;
  float hx = geometry_.ConvertToLocalPosition(hit).x;
  // The end point lies outside the span from the last bounce to the hit cell: the ball passed
  // the hit cell sideways and cannot rest in its row.
  bool sideways = p.x > std::max(tx, hx) || p.x < std::min(tx, hx);
  int radius = model_.Tile(hit).IsBall(BallType::eBigGoldCoinCenter) ? 2 : 1;

  float best = std::numeric_limits<float>::max();
  IntCoord result = IntCoord::NPOS;
  model_.Circles(
      hit, radius,
      [&](const IntCoord& n) {
        const TileModel& tile = model_.Tile(n);
        if (tile.IsUsed() && !tile.IsCloakHide() && !tile.IsBall(BallType::eTransparent)) return;
        if (sideways && n.row == hit.row) return;
        Vec2 centre = geometry_.ConvertToLocalPosition(n);
        float d = Vec2::Distance(centre, p);
        if (d >= best) return;
        // The outermost cell of a row that is half a cell short on its wall's side also takes a
        // ball stopping against that wall.
        float shift = 0;
        if (n.Parity() == 0 && n.col == LevelMeta::MAX_COL - 1) shift = kHalfCell;
        if (n.Parity() == 1 && n.col == 0) shift = -kHalfCell;
        if (CellMeetsBall(centre, shift, p, G::CELL_RADIUS)) {
          result = n;
          best = d;
        }
      },
      true);
  return result;
}

IntCoord AimPath::GetCollinsionLine(const Vec2& local) const {
  float best = std::numeric_limits<float>::max();
  IntCoord result = IntCoord::NPOS;
  int last = model_.ColumnCount(0) - 1;
  for (int c = 0; c <= last; ++c) {
    const TileModel& tile = model_.Tile(0, c);
    bool passable = tile.IsAnyBall({BallType::eLeaf, BallType::eTransparent}) || tile.HasProperty(Property::eCloak, 2);
    if (tile.IsUsed() && !passable) continue;
    Vec2 centre = geometry_.ConvertToLocalPosition({0, c});
    float d = Vec2::Distance(centre, local);
    if (d >= best) continue;
    // A ball just beside an outermost cell still snaps to it.
    float shift = c == last ? kHalfCell : (c == 0 ? -kHalfCell : 0.0f);
    if (CellMeetsBall(centre, shift, local, kCeilingBallRadius)) {
      result = {0, c};
      best = d;
    }
  }
  return result;
}

}  // namespace qb
