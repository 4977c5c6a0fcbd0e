/*
 * Shows a fixed-size ad strip on a canvas of its own, at one of nine numbered screen points. The
 * component lives on that canvas, so Close removes the strip and its labels by destroying one
 * object.
 */
#include "engine/sdk/BannerStandIn.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/StandInUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// The SDK's banner positions 1 to 9 as normalised screen points.
constexpr std::array<Vec2, 9> kAnchors{{
    {0, 1},       // 1 left top
    {0, 0},       // 2 left bottom
    {0.5f, 1},    // 3 middle top
    {0.5f, 0},    // 4 middle bottom
    {0.5f, 0.5f}, // 5 middle middle
    {1, 1},       // 6 right top
    {1, 0},       // 7 right bottom
    {0, 0.5f},    // 8 left middle
    {1, 0.5f},    // 9 right middle
}};
constexpr int kDefaultPosition = 4;
constexpr Vec2 kSize{640, 100};
}  // namespace

BannerStandIn* BannerStandIn::Show(int position) {
  // A number outside the table is replaced before it is used as an index, and position() later
  // returns the replacement, 4, not the number asked for.
  if (position < 1 || position > static_cast<int>(kAnchors.size())) {
    Log::Warning("Desktop SDK: banner position {} is not one of 1 to 9; showing it at the bottom middle", position);
    position = kDefaultPosition;
  }
  Canvas* canvas = StandInUi::MakeCanvas("Desktop SDK banner");
  // Positions count from 1 and the table from 0: position 4 reads entry 3, {0.5, 0}. The same
  // point serves as the strip's anchor.
  Image* strip = StandInUi::MakePanel("banner", canvas->transform(), StandInUi::kCard,
                                      kAnchors[static_cast<size_t>(position - 1)], {0, 0}, kSize);
  StandInUi::MakePanel("accent", strip->transform(), StandInUi::kAccent, {0.5f, 1}, {0, 0}, {kSize.x, 6});
  StandInUi::MakeLabel("label", strip->transform(), "Advertisement", 34, StandInUi::kInk, {0, 14}, {600, 44});
  StandInUi::MakeLabel("note", strip->transform(), "desktop SDK banner", 22, StandInUi::kMutedInk, {0, -26}, {600, 30});
  auto* banner = canvas->gameObject()->AddComponent<BannerStandIn>();
  banner->position_ = position;
  return banner;
}

void BannerStandIn::Close() { Destroy(gameObject()); }

}  // namespace engine
