/*
 * Shows on the board what the current aim would do, and takes it back when the aim changes. Each
 * aim change first closes the masks and restores the see-through balls, then works out the landing
 * cell and builds the preview anew from it. Cannons are handled differently: their own kinds are
 * remembered, the ones this aim turns are flagged, and the unflagged ones are turned back
 * afterwards, so a cannon wanted by two aims in a row is not spun back in between. The release
 * keeps the flagged cannons turned and forgets their own kinds.
 */
#include "play/input/AimPreview.h"

#include <bit>
#include <vector>

#include "board/aim/BoardGeometry.h"
#include "board/model/BallAlignement.h"
#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/FireBallBurn.h"
#include "board/rules/ShotReactions.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "play/GameLayer.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "play/piece/Bubble.h"

namespace qb {

namespace {
constexpr BallAlignement kDirections[] = {BallAlignement::kLeft,  BallAlignement::kLeftTop,     BallAlignement::kRightTop,
                                          BallAlignement::kRight, BallAlignement::kRightBottom, BallAlignement::kLeftBottom};
// A cannon with any of these properties is held in place and the aim does not turn it.
constexpr Property kHolding[] = {Property::eLock, Property::eUFO, Property::eIronLock, Property::eIronChains, Property::eIronLockOld};

// The direction flag of a neighbour seen from `from`; 0 for a cell that is no neighbour.
int32_t DirectionOf(const IntCoord& from, const IntCoord& to) {
  for (BallAlignement d : kDirections)
    if (from.Branch(d) == to) return static_cast<int32_t>(d);
  return 0;
}

// The ball kinds whose aim turns cannons: colour balls and three boosters.
bool TurnsCannons(BallType type) {
  return PropertyUtil::IsColorBall(type) || type == BallType::ePropLightning || type == BallType::ePropBlackHole ||
         type == BallType::ePropRainbowBall;
}

}  // namespace

BallType AimPreview::TurnedCannon(BallType type, int32_t d) {
  if (d <= 0) return type;
  // Each direction flag is a single bit, so its position gives the offset: kLeft 2 gives 1 and
  // kLeftBottom 64 gives 6. A plain cannon therefore becomes kind 84 to 89.
  int32_t k = std::countr_zero(static_cast<uint32_t>(d));
  int32_t value = ToInt(type);
  if (PropertyUtil::IsCannonBall(type)) return static_cast<BallType>(83 + k);
  // C++ keeps the sign of the dividend, so the plain dye cannon turns into the blue one.
  if (PropertyUtil::IsDyeCannonBall(type)) return static_cast<BallType>(value - ((value - 161) % 6) - 1 + k);
  return type;
}

void AimPreview::OnAimBegan() {
  Battery* battery = layer_.GetBattery();
  IBubble* main = battery ? battery->GetMainBall() : nullptr;
  if (!main || !layer_.Board()) return;
  select_.HideAimSelect();
  select_.CloseMask();
  // The opacities are restored before the set is emptied, because the reset walks that set.
  ResetLenses();
  lenses_.clear();
  // Lowers the flags of the last aim; the turning below raises them again for the cannons this aim
  // reaches, and the reset after it turns back the rest.
  for (auto& entry : cannons_) entry.second.second = false;
  const IAimLine::AimLineData& aim = battery->GetAimLine()->GetAimLineData();
  if (aim.path.empty()) {
    ResetCannons();
    return;
  }
  IntCoord landing = layer_.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  if (landing != IntCoord::NPOS) OpenMasks(landing);
  // A fire ball without a landing cell passes through the board, so its masks come from the dots
  // along its path.
  if (landing == IntCoord::NPOS && FireBallBurn::IsFireBall(main->GetTypeId())) OpenBurntMasks(aim.dotPath);
  if (landing != IntCoord::NPOS && TurnsCannons(main->GetTypeId())) TurnCannons(landing);
  ResetCannons();
  MakeLenses(landing);
  select_.ShowAimSelect(landing);
}

void AimPreview::OpenMasks(const IntCoord& landing) {
  LevelModel& model = layer_.Board()->levelModel();
  int32_t top = layer_.GetTopRow();
  model.Circles(landing, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n.row, n.col);
    if (n.row >= top && tile.IsUsed() && !tile.IsFlipClose() && !tile.IsCloakHide()) select_.OpenMask(n);
  }, false);
}

void AimPreview::OpenBurntMasks(const std::vector<engine::Vec2>& dots) {
  std::vector<IntCoord> burnt;
  // The hole comes back apart from the burnt cells, as NPOS when there is none, and is added so
  // that its mask opens too.
  IntCoord hole = FireBallBurn::FindDeleteBubbleByFireBall(*layer_.Board(), dots, burnt);
  if (hole != IntCoord::NPOS) burnt.push_back(hole);
  for (const IntCoord& cell : burnt) select_.OpenMask(cell);
}

void AimPreview::TurnCannons(const IntCoord& landing) {
  LevelModel& model = layer_.Board()->levelModel();
  int32_t top = layer_.GetTopRow();
  model.Circles(landing, 1, [&](const IntCoord& n) {
    if (n.row < top || !model.IsValidCoord(n.row, n.col)) return;
    TileModel& tile = model.Tile(n.row, n.col);
    if (!tile.IsUsed() || tile.IsFlipClose() || tile.IsCloakHide()) return;
    for (Property p : kHolding)
      if (tile.HasProperty(p)) return;
    BallType type = tile.TypeId();
    if (!PropertyUtil::IsCannonBall(type) && !PropertyUtil::IsDyeCannonBall(type)) return;
    auto known = cannons_.find(n);
    // The kind is stored only the first time, since on later aims the tile may already hold a
    // turned kind. Overwriting the entry would lose the cannon's own kind.
    if (known == cannons_.end()) {
      cannons_[n] = {type, true};
    } else {
      known->second.second = true;
    }
    // The direction runs from the landing cell to the cannon, so a cannon on its left gets the
    // left flag and points further left. The new kind is worked out from the stored one, not from
    // the tile.
    Turn(n, TurnedCannon(cannons_[n].first, DirectionOf(landing, n)));
  }, false);
}

void AimPreview::Turn(const IntCoord& cell, BallType type) {
  TileModel& tile = layer_.Board()->levelModel().Tile(cell.row, cell.col);
  // An unchanged kind returns here, so repeated aims at the same cell do not restart the spin.
  if (tile.TypeId() == type) return;
  tile.SetTypeId(type);
  if (Bubble* node = layer_.GetBubble(cell)) {
    node->SetSortingLayerName(std::string(GameSortingLayers::ShootBubbleLayer));
    node->Spin(ITileNode::Argument().Set(type));
  }
}

void AimPreview::ResetCannons() {
  if (!layer_.Board()) return;
  for (auto& [cell, own] : cannons_)
    if (!own.second) Turn(cell, own.first);
}

void AimPreview::MakeLenses(const IntCoord& landing) {
  const LevelModel& model = layer_.Board()->levelModel();
  std::vector<IntCoord> transparent;
  model.FindBubbleIntCoord(BallType::eTransparent, transparent, layer_.GetDestroyRows());
  if (transparent.empty()) return;
  Battery* battery = layer_.GetBattery();
  // The flight is a chain of points from the loaded ball through each bounce to the end, all
  // converted to the layer's space, where the cells' centres are measured too.
  std::vector<engine::Vec2> flight{layer_.ConvertToLocalPosition(battery->GetMainBall()->Node()->worldPosition())};
  for (engine::Vec2 point : battery->GetAimLine()->GetAimLineData().path) flight.push_back(layer_.ConvertToLocalPosition(point));
  for (size_t i = 1; i < flight.size(); ++i)
    for (const IntCoord& cell : transparent)
      if (!lenses_.contains(cell) && ShotReactions::IsSegmentIntersect(layer_.ConvertToLocalPosition(cell), flight[i - 1], flight[i], BoardGeometry::B_WIDTH / 2))
        SetLens(cell);
  // The landing cell is added when it holds a transparent ball itself, even if no segment came
  // close enough to its centre.
  if (landing != IntCoord::NPOS && !lenses_.contains(landing) && model.IsValidCoord(landing.row, landing.col) &&
      model.Tile(landing.row, landing.col).IsBall(BallType::eTransparent))
    SetLens(landing);
}

void AimPreview::SetLens(const IntCoord& cell) {
  // Recorded before the wool check: a ball under wool counts as crossed but keeps its opacity.
  lenses_.insert(cell);
  if (layer_.Board()->levelModel().Tile(cell.row, cell.col).HasProperty(Property::eWool)) return;
  if (Bubble* node = layer_.GetBubble(cell)) node->SetOpacity(static_cast<float>(kLensOpacity));
}

void AimPreview::ResetLenses() {
  for (const IntCoord& cell : lenses_)
    if (Bubble* node = layer_.GetBubble(cell)) node->SetOpacity(255.0f);
}

void AimPreview::OnAimEnded() {
  select_.HideAimSelect();
  ResetCannons();
  ResetLenses();
  // With the map emptied, the kinds now on the board count as the cannons' own, and the next aim
  // stores them as such.
  cannons_.clear();
}

}  // namespace qb
