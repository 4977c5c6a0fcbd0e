#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Instance() ? Engine::Instance()->deltaTime_ : 0.0f; }
float Time::unscaledDeltaTime() { return Engine::Instance() ? Engine::Instance()->unscaledDeltaTime_ : 0.0f; }
double Time::time() { return Engine::Instance() ? Engine::Instance()->time_ : 0.0; }
double Time::unscaledTime() { return Engine::Instance() ? Engine::Instance()->unscaledTime_ : 0.0; }
double Time::realtimeSinceStartup() { return Engine::Instance() ? Engine::Instance()->realTime_ : 0.0; }
uint64_t Time::frameCount() { return Engine::Instance() ? Engine::Instance()->frame_ : 0; }
float Time::timeScale() { return Engine::Instance() ? Engine::Instance()->timeScale_ : 1.0f; }
void Time::SetTimeScale(float scale) {
  if (Engine* engine = Engine::Instance()) engine->timeScale_ = scale < 0 ? 0 : scale;
}

}  // namespace engine
