#include "play/control/LevelAutoplay.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "board/rules/GamePlayConfig.h"
#include "corelib/CorelibComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/control/GameControl.h"
#include "play/control/GameSceneContent.h"
#include "scene/SceneComponents.h"

namespace qb {

LevelAutoplay::LevelAutoplay(std::shared_ptr<LevelMeta> meta, LevelType type, int32_t level)
    : startFrame_(engine::Engine::Current().frame()), attackWasOn_(GamePlayConfig::attack.enable) {
  result_.level = level;
  GamePlayConfig::attack.enable = true;
  // Played outside the game (the level check), the kinds the play scene's templates name are
  // known too.
  RegisterSceneComponents();
  RegisterCorelibComponents();
  RegisterPlayComponents();
  // The play scene's camera, so that a window or a screenshot shows the board being played.
  if (!engine::Camera::main()) engine::Camera::CreateMain();
  GameControl* control = GameSceneContent::Build(level, type, std::move(meta));
  control->keepsRecord = false;
  control_ = control;
  layer_ = control->layer;
  // Auto play would go on to the next level or play a lost one again; the first end is the run's.
  control->layer.Get()->Turn().onLevelEnded = [this](const TurnFlow::Outcome& outcome) {
    if (result_.ended) return;
    result_.ended = true;
    result_.won = outcome.won;
    result_.score = outcome.score;
    result_.stars = outcome.stars;
    result_.shots = outcome.shots;
    result_.frames = engine::Engine::Current().frame() - startFrame_;
  };
}

LevelAutoplay::~LevelAutoplay() {
  GamePlayConfig::attack.enable = attackWasOn_;
  if (GameLayer* layer = layer_.Get()) {
    layer->Turn().onLevelEnded = nullptr;
    engine::Destroy(layer->gameObject());
  }
  if (GameControl* control = control_.Get()) engine::Destroy(control->gameObject());
}

LevelAutoplay::Result LevelAutoplay::GetResult() const {
  if (result_.ended) return result_;
  Result sofar = result_;
  sofar.frames = engine::Engine::Current().frame() - startFrame_;
  if (const GameLayer* layer = layer_.Get()) {
    sofar.score = layer->Turn().Score();
    sofar.shots = layer->Turn().ShotsFired();
  }
  // An unfinished level is not won, so it has earned no stars.
  return sofar;
}

LevelAutoplay::Result LevelAutoplay::Play(std::shared_ptr<LevelMeta> meta, LevelType type, int32_t level, uint64_t maxFrames) {
  engine::Engine& engine = engine::Engine::Current();
  LevelAutoplay run(std::move(meta), type, level);
  for (uint64_t frame = 0; frame < maxFrames && !run.Ended(); ++frame) engine.Step();
  return run.GetResult();
}

std::string LevelAutoplay::ToJson(const Result& result) {
  nlohmann::ordered_json line{{"level", result.level}, {"won", result.won},     {"score", result.score},
                              {"stars", result.stars}, {"shots", result.shots}, {"frames", result.frames}};
  return line.dump();
}

}  // namespace qb
