/*
 * Recolours the prism bubbles in view in two steps: Run first collects their cells into buckets by
 * group number, then calls Color and Tinct for the cells of each bucket. Passing eNull leaves the
 * draw to these methods, cell by cell, while a shared group passes on colours drawn once. Both
 * methods change the model first and then the bubble, if there is one.
 */
#include "board/stable/PrismState.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/runners/ViewStepUtil.h"
#include "scene/AssetManager.h"
#include "scene/CCNode.h"

namespace qb {

namespace {
constexpr int32_t kGroupStep = 10;  // ePrismGroup holds group x 10 + colour
constexpr int32_t kFirstSharedGroup = 2;
constexpr int32_t kLastSharedGroup = 6;
// The clip a prism-group bubble plays when its group takes a new colour.
constexpr std::string_view kGroupClip = "questionmark";
}  // namespace

void PrismState::Run() {
  // Bucket 0 holds single prisms; the buckets in the order their first cell was met.
  std::vector<std::pair<int32_t, std::vector<IntCoord>>> buckets;
  ForEachCell(board.GetVisibleRows(), [&](const IntCoord& cell, TileModel& tile) {
    if (!IsShown(tile) || !PropertyUtil::IsColorBall(tile.TypeId())) return;
    int32_t number = 0;
    if (tile.HasProperty(Property::ePrismGroup)) {
      // A value of 34 gives group 3. Numbers 0 and 1 are both treated as single prisms below, and
      // numbers above 6 are left unchanged.
      number = tile.PropertyValue(Property::ePrismGroup) / kGroupStep;
    } else if (!tile.HasProperty(Property::ePrism)) {
      return;
    }
    auto bucket = std::find_if(buckets.begin(), buckets.end(), [&](const auto& b) { return b.first == number; });
    if (bucket == buckets.end()) bucket = buckets.insert(buckets.end(), {number, {}});
    bucket->second.push_back(cell);
  });
  LevelModel& model = Model();
  for (const auto& [number, cells] : buckets) {
    if (number < kFirstSharedGroup) {
      for (const IntCoord& cell : cells) {
        Color(cell, BallType::eNull);
        // Must follow Color: Tinct rules out the tile's current colour, which has to be the new
        // one, or both colours could come out the same.
        Tinct(cell, BallType::eNull);
      }
    } else if (number <= kLastSharedGroup) {
      const TileModel& first = model.Tile(cells.front());
      // Only the first cell's colour is ruled out, so a member of another colour may get the one
      // it already has.
      BallType color = model.RandColor({first.TypeId()});
      // If the first cell has no second colour, eNull makes Tinct draw separately for each member
      // that has one.
      BallType tinct = first.SecondColor() != BallType::eNull ? model.RandColor({color, first.SecondColor()}) : BallType::eNull;
      for (const IntCoord& cell : cells) {
        Color(cell, color);
        Tinct(cell, tinct);
      }
    }
  }
}

void PrismState::Color(const IntCoord& location, BallType color) {
  TileModel& tile = Model().Tile(location);
  if (color == BallType::eNull) color = Model().RandColor({tile.TypeId()});
  if (color == BallType::eNull) return;
  tile.SetTypeId(color);
  IBubble* bubble = board.layer.GetBubble(location);
  if (tile.HasProperty(Property::ePrism)) {
    if (bubble == nullptr) return;
    bubble->Dye(color);
    bubble->SetCover(Property::ePrism, ToInt(color));
    return;
  }
  // Dividing and multiplying by 10 drops the old colour digit: 34 with new colour 2 becomes 30 + 2
  // = 32. The colour number must stay below 10, or it would change the group.
  int32_t value = tile.PropertyValue(Property::ePrismGroup) / kGroupStep * kGroupStep + ToInt(color);
  tile.SetProperty(Property::ePrismGroup, value);
  if (bubble == nullptr) return;
  bubble->Dye(color);
  bubble->SetCover(Property::ePrismGroup, value);
  if (CCNode* node = ViewStepUtil::NodeOf(bubble)) node->RunAimation(AssetManager::GetInstance().GetAimationClip(kGroupClip));
}

void PrismState::Tinct(const IntCoord& location, BallType tinct) {
  TileModel& tile = Model().Tile(location);
  if (!tile.HasProperty(Property::eColor)) return;
  if (tinct == BallType::eNull) tinct = Model().RandColor({tile.TypeId(), tile.SecondColor()});
  if (tinct == BallType::eNull) return;
  tile.SetSecondColor(tinct);
  if (IBubble* bubble = board.layer.GetBubble(location)) bubble->SetCover(Property::eColor, ToInt(tinct));
}

}  // namespace qb
