/*
 * Carries out the layer's shared steps: filling it with bubbles, tracking laser covers, running
 * the win's fireworks and timing calls. ActiveLaser fills the board's laserMap, and the later
 * laser steps look covers up there and drop their records. Fireworks are queued as actions on the
 * host node and marked by name, which is how BurstFireworks finds those still flying.
 */
#include "play/PlayLayerSteps.h"

#include <string>

#include "board/model/LevelModel.h"
#include "board/rules/BoardQueries.h"
#include "board/seams/GameSortingLayers.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "board/turn/ITurnFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "scene/CCNode.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSpawn.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

namespace {
// Each firework's launch interval and flight in the win's show.
constexpr float kFireworkInterval = 0.07f;
constexpr float kFireworkFlight = 0.4f;
constexpr float kFireworkStartScale = 0.8f;
constexpr float kFireworkRise = 6;

// A signed draw of [0, range) hundredths, the sign drawn with even odds.
float SignedHundredths(int32_t range) {
  float value = static_cast<float>(engine::Random::Range(0, range)) / 100;
  return engine::Random::Range(0, 2) == 0 ? value : -value;
}

// Sends up one ball and spends one shot. The shot is spent even if no bubble could be created, and
// the timed call still runs, so the last launch reports the end either way.
void LaunchFirework(CCNode& host, IGameLayer& layer, ITurnFlow& turn, engine::Vec2 from, bool last, const std::function<void()>& ended) {
  static constexpr BallType kColors[] = {BallType::eDarkBlue, BallType::eYellw, BallType::eGreen, BallType::eRed};
  IBubble* firework = layer.CreateBubble(kColors[engine::Random::Range(0, 4)]);
  engine::Handle<CCNode> node = firework ? firework->Node() : engine::Handle<CCNode>();
  if (CCNode* ball = node.Get()) {
    ball->gameObject()->SetName(std::string(PlayLayerSteps::kFireworkName));
    host.AddChild(ball, GameSortingLayers::ShootBubbleLayer);
    ball->SetPosition(from);
    ball->SetScale(kFireworkStartScale);
    // The ball drifts at most 1.99 sideways and rises between 5.01 and 6.99.
    float dx = SignedHundredths(200);
    float dy = kFireworkRise + SignedHundredths(100);
    ball->RunAction(std::make_shared<VoSpawn>(std::make_shared<VoScaleTo>(kFireworkFlight, 1), std::make_shared<VoMoveBy>(kFireworkFlight, dx, dy)));
  }
  // The shot is taken here; the firework's death pays its points.
  turn.AddRemainingbubble(-1, true);
  IGameLayer* view = &layer;
  PlayLayerSteps::After(host, kFireworkFlight, [view, firework, node, last, ended] {
    // The handle is tested before the raw firework pointer is used, since the node may have gone
    // during the flight.
    if (node) firework->Die(ITileNode::Argument().Set(BallDeleteType::eByRest).Set(view));
    if (last && ended) ended();
  });
}
}  // namespace

void PlayLayerSteps::AddBubbleLayer(IGameLayer& layer, BoardContext& board) {
  LevelModel& model = board.levelModel();
  for (int32_t r = 0; r < model.mapline_count; ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      TileModel& tile = model.Tile(r, c);
      // The tile's property is dereferenced here, so a used tile of a real kind must have one.
      if (tile.IsUsed() && tile.TypeId() != BallType::eNull) layer.AddBubble(layer.CreateBubble(*tile.property, {r, c}), {r, c});
    }
  }
}

void PlayLayerSteps::ActiveLaser(IGameLayer& layer, BoardContext& board) {
  BoardQueries::RowsUpward(board.levelModel(), board.mapRows, 0, [&](const IntCoord& cell, const TileModel& tile) {
    IBubble* bubble = tile.IsUsed() && tile.HasProperty(Property::eLaser) ? layer.GetBubble(cell) : nullptr;
    ICover* laser = bubble ? bubble->GetCover(Property::eLaser) : nullptr;
    if (laser == nullptr) return;
    // A flip-closed tile's laser is not activated but is still recorded, so later calls can find
    // it.
    if (!tile.IsFlipClose()) laser->Active(ITileNode::Argument().Set(tile.TypeId()));
    board.laserMap[cell] = laser;
  });
}

void PlayLayerSteps::NegativeLaser(BoardContext& board, const IntCoord& cell, BallType type) {
  auto it = board.laserMap.find(cell);
  if (it == board.laserMap.end()) return;
  ICover* laser = it->second;
  // The pointer is copied out first because erasing invalidates the iterator. The record is gone
  // before Negative runs, so a repeated call for this cell does nothing.
  board.laserMap.erase(it);
  laser->Negative(ITileNode::Argument().Set(type));
}

void PlayLayerSteps::RemoveLaser(BoardContext& board, const IntCoord& cell) {
  auto it = board.laserMap.find(cell);
  if (it == board.laserMap.end()) return;
  if (CCNode* node = it->second->Node().Get()) node->RemoveFromParent();
  board.laserMap.erase(it);
}

void PlayLayerSteps::PlayFireworkDisplay(CCNode& host, IGameLayer& layer, ITurnFlow& turn, engine::Vec2 from, int32_t shotsLeft,
                                         std::function<void()> ended) {
  VoActionList launches;
  CCNode* hostNode = &host;
  IGameLayer* view = &layer;
  ITurnFlow* flow = &turn;
  // Launches are 0.07 s apart and the last one flies 0.4 s, so 10 shots end after about 1.1 s.
  // With no shots nothing is queued and the ended callback is not called. The layer and turn flow
  // must outlive the show, as the actions keep plain pointers to them.
  for (int32_t i = 1; i <= shotsLeft; ++i) {
    launches.push_back(std::make_shared<VoDelayTime>(kFireworkInterval));
    launches.push_back(std::make_shared<PelCallFunc>(
        [hostNode, view, flow, from, ended, last = i == shotsLeft] { LaunchFirework(*hostNode, *view, *flow, from, last, ended); }));
  }
  host.RunActions(launches);
}

void PlayLayerSteps::BurstFireworks(CCNode& host, IGameLayer& layer) {
  // Handles are gathered before any firework dies, because a death may change the child list being
  // walked; each is tested again before use.
  std::vector<engine::Handle<CCNode>> flying;
  for (engine::Transform* child : host.transform()->children())
    if (child->gameObject()->name() == kFireworkName)
      if (auto* node = child->gameObject()->GetComponent<CCNode>()) flying.emplace_back(node);
  for (const engine::Handle<CCNode>& node : flying) {
    ITileNode* firework = node ? layer.TileNodeOf(node) : nullptr;
    if (firework && !firework->IsDied()) firework->Die(ITileNode::Argument().Set(BallDeleteType::eByRest).Set(&layer));
  }
}

// Adds up the legs, moving the local start point along: from (0, 0) through (3, 4) and (3, 10) is
// 5 + 6 = 11, which takes 1 s at speed 11. An empty path takes 0; the speed must not be zero.
float PlayLayerSteps::FlightTime(engine::Vec2 from, const std::vector<engine::Vec2>& path, float speed) {
  float length = 0;
  for (const engine::Vec2& point : path) {
    length += engine::Vec2::Distance(from, point);
    from = point;
  }
  return length / speed;
}

void PlayLayerSteps::After(CCNode& node, float seconds, std::function<void()> call) {
  // The call may be empty, in which case the wait simply ends.
  node.RunActions({std::make_shared<VoDelayTime>(seconds), std::make_shared<PelCallFunc>([call = std::move(call)] {
                     if (call) call();
                   })});
}

}  // namespace qb
