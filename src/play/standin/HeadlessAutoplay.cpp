/*
 * Plays one level and keeps its outcome. The constructor switches the global attack flag on and
 * starts the level, the layer's end callback fills result_, and Play steps the engine until that
 * has happened or the frames run out. The destructor puts the flag back and unhooks the callback.
 */
#include "play/standin/HeadlessAutoplay.h"

#include <nlohmann/json.hpp>

#include "board/rules/GamePlayConfig.h"
#include "engine/core/Engine.h"
#include "play/standin/HeadlessGameLayer.h"

namespace qb {

HeadlessAutoplay::HeadlessAutoplay(const LevelMeta& meta, LevelType type, int32_t level, int32_t seed)
    : startFrame_(engine::Engine::Current().frame()), attackWasOn_(GamePlayConfig::attack.enable) {
  result_.level = level;
  // The earlier value was saved in the initialiser list, before this write. The flag is global, so
  // overlapping runs must be destroyed in reverse order for it to come back right.
  GamePlayConfig::attack.enable = true;
  HeadlessGameLayer* layer = HeadlessGameLayer::Create();
  layer_ = layer;
  // Set before InitWith, so an end reported while the level starts is not missed.
  layer->Turn().onLevelEnded = [this](const HeadlessGameLayer::Outcome& outcome) {
    result_.ended = true;
    result_.won = outcome.won;
    result_.score = outcome.score;
    result_.stars = outcome.stars;
    result_.shots = outcome.shots;
    result_.frames = engine::Engine::Current().frame() - startFrame_;
  };
  layer->InitWith(meta, type, seed);
}

HeadlessAutoplay::~HeadlessAutoplay() {
  GamePlayConfig::attack.enable = attackWasOn_;
  // The callback captures this object, and the layer is not removed here and may live on.
  if (HeadlessGameLayer* layer = layer_.Get()) layer->Turn().onLevelEnded = nullptr;
}

HeadlessAutoplay::Result HeadlessAutoplay::GetResult() const {
  if (result_.ended) return result_;
  // A copy is filled in, so asking early leaves the stored result untouched.
  Result sofar = result_;
  sofar.frames = engine::Engine::Current().frame() - startFrame_;
  if (const HeadlessGameLayer* layer = layer_.Get()) {
    sofar.score = layer->Turn().Score();
    sofar.shots = layer->Turn().ShotsFired();
  }
  // An unfinished level is not won, so it has earned no stars.
  return sofar;
}

HeadlessAutoplay::Result HeadlessAutoplay::Play(const LevelMeta& meta, LevelType type, int32_t level, int32_t seed, uint64_t maxFrames) {
  engine::Engine& engine = engine::Engine::Current();
  HeadlessAutoplay run(meta, type, level, seed);
  // With maxFrames 0 no frame runs and the state just after the start is returned.
  for (uint64_t frame = 0; frame < maxFrames && !run.Ended(); ++frame) engine.Step();
  return run.GetResult();
}

std::string HeadlessAutoplay::ToJson(const Result& result) {
  // The ordered type keeps the keys in this order. The ended flag is not written, so an unfinished
  // level reads as not won.
  nlohmann::ordered_json line{{"level", result.level}, {"won", result.won},     {"score", result.score},
                              {"stars", result.stars}, {"shots", result.shots}, {"frames", result.frames}};
  return line.dump();
}

}  // namespace qb
