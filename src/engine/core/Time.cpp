/*
 * Passes time queries on to the running engine's clock; with no engine the times, deltas and frame
 * count read 0 and the time scale reads 1.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Instance() ? Engine::Instance()->clock().deltaTime() : 0.0f; }
float Time::unscaledDeltaTime() { return Engine::Instance() ? Engine::Instance()->clock().unscaledDeltaTime() : 0.0f; }
double Time::time() { return Engine::Instance() ? Engine::Instance()->clock().time() : 0.0; }
double Time::unscaledTime() { return Engine::Instance() ? Engine::Instance()->clock().unscaledTime() : 0.0; }
double Time::realtimeSinceStartup() { return Engine::Instance() ? Engine::Instance()->clock().realTime() : 0.0; }
uint64_t Time::frameCount() { return Engine::Instance() ? Engine::Instance()->clock().frame() : 0; }
float Time::timeScale() { return Engine::Instance() ? Engine::Instance()->clock().timeScale() : 1.0f; }
// Without an engine the call does nothing, and the scale is not kept for an engine made later.
void Time::SetTimeScale(float scale) {
  if (Engine* engine = Engine::Instance()) engine->clock_.SetTimeScale(scale);
}

}  // namespace engine
