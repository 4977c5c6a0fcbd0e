/*
 * Answers questions about the board from its tiles: which colours are in sight, which cells a shot
 * clears, how many colour balls there are and where the board ends. Searches that spread from cell
 * to cell depend on marks kept per tile, so they reset the layer's bubble state first. The
 * searches that fill a caller's list append to it and do not clear it.
 */
#include "play/LayerQueries.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "foundation/HashSet.h"

namespace qb {

namespace {
void AddColor(HashSet<BallType>& colors, BallType type) {
  if (PropertyUtil::IsColorBall(type)) colors.insert(type);
}

// The colour a mirror shows: its kind less the plain mirror's.
BallType MirrorColor(BallType mirror) { return static_cast<BallType>(ToInt(mirror) - ToInt(BallType::eMirror)); }
}  // namespace

IGameLayer::BubbleTypesInView LayerQueries::FindBubbleTypeVecInView(IGameLayer& layer) {
  const LevelModel& model = layer.levelModel();
  HashSet<BallType> colors;
  IGameLayer::BubbleTypesInView found;
  auto visit = [&](const IntCoord&, const TileModel& tile) {
    if (!tile.IsUsed() || tile.HasProperty(Property::eLaser)) return;
    BallType type = tile.TypeId();
    if (PropertyUtil::IsColorBall(type)) {
      colors.insert(type);
      AddColor(colors, tile.SecondColor());
      ++found.count;
    } else if (PropertyUtil::IsMirrorBall(type) && ToInt(MirrorColor(type)) > 0) {
      // A mirror adds the colour it shows but does not raise the count; a plain mirror comes out
      // as 0 and is skipped.
      colors.insert(MirrorColor(type));
    }
  };
  int32_t top = layer.GetTopRow();
  RowsUpward(model, layer.mapRows, top, visit);
  // An empty set means no colour ball was met, so the count is still 0 and this second sweep
  // cannot count a ball twice.
  if (colors.empty()) RowsUpward(model, top, 0, visit);
  found.types.assign(colors.begin(), colors.end());
  return found;
}

std::vector<BallType> LayerQueries::FindBubbleTypeVecInViewLine(IGameLayer& layer) {
  LevelModel& model = layer.levelModel();
  // A tile with isProcess still set from an earlier search would be passed over below, and its
  // open region missed.
  layer.ResetBubbleState();
  int32_t low = std::max(0, layer.mapRows - layer.FREE_SPACE_LINE);
  std::vector<std::vector<IntCoord>> regions;
  RowsUpward(model, layer.mapRows, low, [&](const IntCoord& cell, const TileModel& tile) {
    if (tile.IsUsed() || tile.isProcess) return;
    std::vector<IntCoord> region;
    if (model.IsUnicom(cell, low, layer.mapRows, region)) regions.push_back(std::move(region));
  });
  HashSet<BallType> colors;
  for (const auto& region : regions) {
    for (const IntCoord& open : region) {
      // Colours come from balls bordering the open cells, so a ball enclosed by others adds
      // nothing.
      model.Circles(open, 1, [&](const IntCoord& n) {
        const TileModel& tile = model.Tile(n);
        if (n.row > layer.mapRows || !tile.IsUsed() || tile.HasAnyProperty({Property::eLaser, Property::eLamber})) return;
        AddColor(colors, tile.TypeId());
        AddColor(colors, tile.SecondColor());
      }, false);
    }
  }
  layer.ResetBubbleState();
  return {colors.begin(), colors.end()};
}

void LayerQueries::FindDeleteBubble(IGameLayer& layer, const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) {
  layer.ResetBubbleState();
  if (PropertyUtil::IsPropBall(type)) {
    coords.push_back(cell);
    return;
  }
  std::vector<IntCoord> group;
  layer.levelModel().FindContactBubble(cell, ToInt(type), true, group);
  if (group.size() >= 3) coords.insert(coords.end(), group.begin(), group.end());
}

void LayerQueries::FindSameColorBubble(IGameLayer& layer, std::vector<IntCoord>& coords, BallType color) {
  const LevelModel& model = layer.levelModel();
  IGameLayer::RowPair rows = layer.GetDestroyRows();
  // The second bound is exclusive and both are clamped to the model: rows of -2 and 30 on a 12-row
  // board scan 0 to 11.
  for (int32_t r = std::max(rows[0], 0); r < std::min(rows[1], model.RowCount()); ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      const TileModel& tile = model.Tile(r, c);
      if (tile.IsUsed() && !tile.IsFlipClose() && !tile.IsCloakHide() && !tile.HasProperty(Property::eLamber) &&
          tile.SameColor(color)) {
        coords.emplace_back(r, c);
      }
    }
  }
}

void LayerQueries::FindDeleteBubbleByPropRainbow(IGameLayer& layer, std::vector<IntCoord>& coords, const IntCoord& landing,
                                                 const engine::Vec2& landingPoint) {
  const LevelModel& model = layer.levelModel();
  std::vector<IntCoord> near;
  model.Circles(landing, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    bool colored = PropertyUtil::IsColorBall(tile.TypeId()) || (PropertyUtil::IsMirrorBall(tile.TypeId()) && tile.TypeId() != BallType::eMirror);
    if (tile.IsUsed() && colored && !tile.HasAnyProperty({Property::eLamber, Property::eUFO, Property::eLaser})) near.push_back(n);
  }, false);
  // min_element would return end for an empty list, which must not be dereferenced.
  if (near.empty()) return;
  auto distance = [&](const IntCoord& c) { return engine::Vec2::Distance(layer.ConvertToLocalPosition(c), landingPoint); };
  IntCoord nearest = *std::min_element(near.begin(), near.end(), [&](const IntCoord& a, const IntCoord& b) { return distance(a) < distance(b); });
  // Added before the sweep, which skips flip-closed tiles and rows outside the destroy range, so
  // the touched ball is listed even then.
  coords.push_back(nearest);
  BallType type = model.Tile(nearest).TypeId();
  FindSameColorBubble(layer, coords, PropertyUtil::IsMirrorBall(type) ? MirrorColor(type) : type);
}

int32_t LayerQueries::GetBubbleCountInLayer(const LevelModel& model, int32_t mapRows) {
  int32_t count = 0;
  RowsUpward(model, mapRows, 0, [&](const IntCoord&, const TileModel& tile) {
    count += tile.IsUsed() && PropertyUtil::IsColorBall(tile.TypeId()) ? 1 : 0;
  });
  return count;
}

int32_t LayerQueries::GetBottomLine(IGameLayer& layer) {
  const LevelModel& model = layer.levelModel();
  // With mapRows 10, 20 rows and row 9 the lowest in use, this tests 12, 11, 10 and 9, then
  // returns 10. Row 0 is not tested.
  for (int32_t r = std::min(layer.mapRows + 2, model.RowCount() - 1); r > 0; --r) {
    if (!model.IsEmpty(r)) return r + 1;
  }
  return 0;
}

int32_t LayerQueries::GetTagForLocation(const IntCoord& cell) {
  // Odd rows have their own base and a stride shorter by two: cell (3, 2) gives B_TAG1 + 3 *
  // (MAX_COL - 2) + 2, cell (2, 4) gives B_TAG + 2 * MAX_COL + 4.
  return cell.row % 2 != 0 ? B_TAG1 + cell.row * (LevelMeta::MAX_COL - 2) + cell.col : B_TAG + cell.row * LevelMeta::MAX_COL + cell.col;
}

}  // namespace qb
