/*
 * Draws a coloured cannon that, when broken, sends a paint projectile over a list of cells. Die
 * waits for state 0 of the base death, then Launch builds the projectile and its trail, and
 * FlyOver queues the moves. Paint runs at each cell, adds a splash where the ball can be dyed, and
 * reports the cell's index. The projectile hangs under the cannon's parent, and the queued steps
 * carry copies, so the flight does not lean on the cannon.
 */
#include "play/bubbles/DyeCannonBubble.h"

#include <cmath>
#include <numbers>

#include "board/model/LevelModel.h"
#include "board/turn/BoardContext.h"
#include "board/seams/GameSortingLayers.h"
#include "play/GameLayer.h"
#include "play/effects/PaintcannonTrail.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoMoveTo.h"

namespace qb {

namespace {
constexpr float kFlyOutFactor = 5;
constexpr float kNoTargetSeconds = 0.3f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
}  // namespace

bool DyeCannonBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "paintcannon";
  config.marrow.skin = std::to_string(ToInt(GetBallColor()));
  config.marrow.animation = "paintcannon_stand";
  config.dieMarrow.animation = "paintcannon_dead_1";
  Bubble::Init();
  if (CCMarrow* art = config.marrow.node.Get()) art->SetRotation(static_cast<float>(GetBallRotation()));
  return true;
}

// Six types in a row share a colour, starting at 161: type 170 gives 9 / 6 = 1, plus 1, so colour
// 2.
BallType DyeCannonBubble::GetBallColor() const { return static_cast<BallType>((ToInt(GetTypeId()) - 161) / 6 + 1); }

int32_t DyeCannonBubble::GetBallRotation() const { return 90 - 60 * Direction(); }

void DyeCannonBubble::Spin(const Argument& argument) {
  SetTypeId(argument.ballType);
  TurnTo(GetConfig().marrow.node.Get(), static_cast<float>(GetBallRotation()), kTurnSeconds);
}

void DyeCannonBubble::ScoreEffect(int32_t score, bool isRand) {
  engine::Handle<DyeCannonBubble> self(this);
  // The delay runs on the parent when there is one, so it does not depend on the cannon's own
  // actions. The handle drops the score effect if the cannon has gone by then.
  CCNode* runner = GetParent() ? GetParent() : this;
  runner->RunAction(std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(kScoreDelay), std::make_shared<PelCallFunc>([self, score, isRand] {
                                                   if (DyeCannonBubble* cannon = self.Get()) cannon->Bubble::ScoreEffect(score, isRand);
                                                 })));
}

void DyeCannonBubble::Die(const Argument& argument) {
  Vanish();
  engine::Handle<DyeCannonBubble> self(this);
  Argument launch = argument;
  bool launched = false;
  // The base death gets a callback of its own in place of the caller's, which travels on inside
  // `launch`. The flag lets only the first state 0 fire, even if that state is reported again.
  Bubble::Die(Argument().Set(argument.layer).Set([self, launch, launched](int state) mutable {
    if (state != 0 || launched) return;
    launched = true;
    if (DyeCannonBubble* cannon = self.Get()) cannon->Launch(launch);
  }));
}

void DyeCannonBubble::Launch(const Argument& argument) {
  PlaySound("sounds/paintcannon_dead1");
  PlaySound("sounds/paintcannon_dead2");
  if (!GetConfig().marrow.node.Get()) return;
  CCMarrow* projectile = CCMarrow::Create("paintcannon");
  if (!projectile) return;
  projectile->SetSkin(GetConfig().marrow.skin);
  projectile->SetRotation(static_cast<float>(GetBallRotation()));
  projectile->SetAnimation(0, "paintcannon_dead_2", true);
  CCNode* parent = GetParent() ? GetParent() : this;
  parent->AddChild(projectile, 0, 0, GameSortingLayers::EffectLayer);
  projectile->SetPosition(localPosition());
  if (auto* trail = AssetManager::GetInstance().InstantiatePart<PaintcannonTrail>("ink_trail")) {
    trail->SetColor(ToInt(GetBallColor()));
    projectile->AddChild(trail, -1);
    projectile->AddSlotNode(trail, "ink_trail");
  }
  FlyOver(*projectile, argument);
}

void DyeCannonBubble::FlyOver(CCMarrow& projectile, const Argument& argument) {
  GameLayer* layer = LayerOf(argument);
  engine::Vec2 from = localPosition();
  VoActionList moves;
  if (argument.locations.empty() || !layer) {
    // With no cells to paint, the projectile flies 5 units the way the cannon faces. The art
    // points up at 0 degrees, hence the added 90: a rotation of 90 gives 180 and a move to the
    // left.
    float angle = Radians(static_cast<float>(GetBallRotation()) + 90);
    engine::Vec2 out{from.x + kFlyOutFactor * std::cos(angle), from.y + kFlyOutFactor * std::sin(angle)};
    moves.push_back(std::make_shared<VoMoveTo>(kNoTargetSeconds, out.x, out.y));
  } else {
    engine::Vec2 previous = from;
    float reached = 0;
    float leg = 0;
    for (std::size_t i = 0; i < argument.locations.size(); ++i) {
      engine::Vec2 at = layer->ConvertToLocalPosition(argument.locations[i]);
      // Times are measured from the cannon, and a leg is the difference from the cell before:
      // arrivals at 0.2 s and 0.3 s make a second leg of 0.1 s. This needs the cells ordered by
      // distance along one line, or a leg would come out wrong or negative.
      float t = std::hypot(at.x - from.x, at.y - from.y) / kPaintSpeed;
      leg = t - reached;
      reached = t;
      moves.push_back(std::make_shared<VoMoveTo>(leg, at.x, at.y));
      int32_t index = static_cast<int32_t>(i);
      std::string skin = GetConfig().marrow.skin;
      moves.push_back(std::make_shared<PelCallFunc>([argument, index, skin] { Paint(argument, index, skin); }));
      // The last cell is not stored, so `previous` ends as the cell before it, or as the cannon's
      // position when there is only one cell.
      if (i + 1 < argument.locations.size()) previous = at;
    }
    engine::Vec2 last = layer->ConvertToLocalPosition(argument.locations.back());
    // The last step is repeated five times past the final cell: from x = 2 to x = 3 it goes on to
    // x = 8. Taking five times the last leg's time keeps the speed unchanged.
    engine::Vec2 beyond{last.x + kFlyOutFactor * (last.x - previous.x), last.y + kFlyOutFactor * (last.y - previous.y)};
    moves.push_back(std::make_shared<VoMoveTo>(kFlyOutFactor * leg, beyond.x, beyond.y));
  }
  moves.push_back(std::make_shared<VoRemoveSelf>());
  projectile.RunAction(std::make_shared<VoSequence>(moves));
}

void DyeCannonBubble::Paint(const Argument& argument, int32_t index, const std::string& skin) {
  GameLayer* layer = LayerOf(argument);
  const IntCoord& cell = argument.locations[index];
  const LevelModel* model = layer && layer->Board() ? &layer->Board()->levelModel() : nullptr;
  const TileModel* tile = model && model->IsValidCoord(cell) ? &model->Tile(cell) : nullptr;
  // The cell is judged when the paint arrives, not at launch. Only an open, uncovered ball of
  // types 1 to 6 gets the splash.
  bool paints = tile && tile->IsUsed() && !tile->IsFlipClose() && !tile->IsCloakHide() &&
                !tile->HasProperty(Property::eLamber) && ToInt(tile->TypeId()) >= 1 && ToInt(tile->TypeId()) <= 6;
  if (paints && layer->bubbleLayer()) {
    if (CCMarrow* splash = CCMarrow::Create("paintcannon")) {
      splash->SetSkin(skin);
      layer->bubbleLayer()->AddChild(splash, 0, 0, GameSortingLayers::EffectLayer);
      splash->SetPosition(layer->ConvertToLocalPosition(cell));
      splash->SetAnimation(0, "paintcannon_dye", false);
      splash->AutoRemove();
    }
  }
  // The callback comes for every cell, splash or not, so the caller can count on each index.
  argument.CallBack(index);
}

}  // namespace qb
