/*
 * Forwards the layer's view calls to PlayLayerSteps, supplying the node, board and turn flow that
 * the concrete layer provides. Laser calls do nothing while no board is shown. Timed calls run as
 * actions on the layer's node.
 */
#include "play/LayerViewDefaults.h"

#include "board/turn/BoardContext.h"
#include "play/PlayLayerSteps.h"
#include "scene/CCNode.h"

namespace qb {

namespace {
constexpr float kFireEnergyFlight = 0.5f;
}  // namespace

void LayerViewDefaults::ActiveLaser() {
  if (BoardContext* board = ShownBoard()) PlayLayerSteps::ActiveLaser(*this, *board);
}

void LayerViewDefaults::NegativeLaser(const IntCoord& cell, BallType type) {
  if (BoardContext* board = ShownBoard()) PlayLayerSteps::NegativeLaser(*board, cell, type);
}

// The fade time is ignored: the cover's node and its record go at once.
void LayerViewDefaults::RemoveLaserAni(const IntCoord& cell, float) {
  if (BoardContext* board = ShownBoard()) PlayLayerSteps::RemoveLaser(*board, cell);
}

// The cell is not used either; the callback just waits out the flight time.
void LayerViewDefaults::CollectFireEnergy(const IntCoord&, std::function<void()> callback) {
  PlayLayerSteps::After(LayerNode(), kFireEnergyFlight, std::move(callback));
}

void LayerViewDefaults::PlayFireworkDisplay(int32_t shotsLeft, std::function<void()> ended) {
  PlayLayerSteps::PlayFireworkDisplay(LayerNode(), *this, Flow(), FireworkOrigin(), shotsLeft, std::move(ended));
}

void LayerViewDefaults::PlayFailEffect(std::function<void()> drop) { RunAfter(kFailPause, std::move(drop)); }

void LayerViewDefaults::RunAfter(float seconds, std::function<void()> call) { PlayLayerSteps::After(LayerNode(), seconds, std::move(call)); }

}  // namespace qb
