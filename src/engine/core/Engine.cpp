/*
 * Owns the parts of the runtime and drives them through each frame. The constructor makes the
 * instance current, Step takes the parts through one frame in a fixed order, Run repeats it, and
 * Quit sets ended_, after which Step does nothing. A Quit from a hook does not cut the frame
 * short: the remaining passes still run.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/io/Http.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : clock_(options.fixedDeltaTime, options.wallClock),
      routines_(clock_),
      delayedCalls_(clock_),
      destruction_(clock_, updates_, routines_),
      scenes_(destruction_) {
  if (current_) throw std::logic_error("only one engine may exist at a time");
  current_ = this;
  Input::Reset();
}

Engine::~Engine() {
  // current_ stays set until the end, so hooks run by Quit and DestroyAll can still reach the
  // engine.
  Quit();
  destruction_.DestroyAll(scenes_.loaded());
  routines_.Clear();
  delayedCalls_.Clear();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

void Engine::Step() {
  if (ended_) return;
  scenes_.ApplyPending();
  clock_.Advance();
  if (platform_ && !platform_->BeginFrame()) {
    Quit();
    return;
  }
  Input::BeginFrame(clock_.unscaledDeltaTime());
  Http::Poll();
  RunFrameSteps(FramePhase::AfterInput);
  updates_.MergeAdded();
  updates_.RunStarts();
  updates_.RunUpdates();
  routines_.ResumeDue();
  delayedCalls_.RunDue();
  RunFrameSteps(FramePhase::AfterUpdate);
  updates_.RunLateUpdates();
  routines_.ResumeEndOfFrame();
  destruction_.ProcessDue();
  updates_.Compact();
  routines_.Compact();
  delayedCalls_.Compact();
  if (platform_) platform_->EndFrame();
}

bool Engine::Run(long frames) {
  for (long i = 0; frames < 0 || i < frames; ++i) {
    if (ended_) return false;
    Step();
  }
  // Catches a Quit in the very last frame, which the check inside the loop no longer sees.
  return !ended_;
}

void Engine::Quit() {
  if (quitting_) return;
  // Set before the notices go out, so a Quit from OnApplicationQuit returns at once.
  quitting_ = true;
  ended_ = true;
  updates_.SendQuit();
}

void Engine::AddFrameStep(FramePhase phase, std::function<void()> step) {
  frameSteps_[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Engine::RunFrameSteps(FramePhase phase) {
  auto& steps = frameSteps_[static_cast<size_t>(phase)];
  for (size_t i = 0, count = steps.size(); i < count; ++i) steps[i]();
}

}  // namespace engine
