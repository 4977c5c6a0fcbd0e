#pragma once
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace enginetest {

// A scripted finger, as the event system sees it: pressed at a point (one frame), moved (a
// frame), lifted (two frames, so the click is handled).
inline void PressAt(engine::Engine& engine, engine::Vec2 at) {
  engine::Input::PushTouch(0, engine::TouchPhase::Began, at);
  engine.Step();
}
inline void MoveTouchTo(engine::Engine& engine, engine::Vec2 at) {
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, at);
  engine.Step();
}
inline void LiftAt(engine::Engine& engine, engine::Vec2 at) {
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, at);
  engine.Step();
  engine.Step();
}

}  // namespace enginetest
