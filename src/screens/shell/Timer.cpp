/*
 * Runs a countdown from frame steps: SetTimeRemaining arms it, then Update takes off the frame
 * time and hands the result to CustomDisplayTime, which reaches the labels through the
 * subscription made in Start. OnApplicationPause only notes how long the pause lasted; the next
 * running Update subtracts it. Deserialize has to fill the label list before Start, which
 * subscribes only when the list is not empty.
 */
#include "screens/shell/Timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace qb {

namespace {
constexpr double kSecondsPerDay = 86400;
}

void Timer::SetTimeRemaining(float seconds) {
  timeRemaining_ = seconds;
  timerIsRunning_ = true;
}

std::string Timer::FormatTime(float seconds) {
  // A frame can overshoot the end by a little; a value further below zero must not read as a
  // negative time.
  double t = std::max(static_cast<double>(seconds) + 1, 0.0);
  // With 345598 seconds left t is 345599 and the text is "95:59:59"; with 345599 left t is 345600,
  // four full days, and the text is "4 days".
  auto days = static_cast<long>(std::floor(t / kSecondsPerDay));
  auto hours = static_cast<long>(std::floor(t / 3600));  // the total hours, up to 95 below four days
  auto minutes = static_cast<long>(std::floor(t / 60)) - 60 * hours;
  auto secs = static_cast<long>(std::floor(std::fmod(t, 60.0)));
  if (days < 4) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
  if (days > 9) return fmt::format("{:02} days", days);
  return fmt::format("{} days", days);
}

void Timer::DisplayTime(float seconds) {
  std::string text = FormatTime(seconds);
  for (const auto& label : defaultTimeTexts)
    if (label) label->SetText(text);
}

void Timer::Start() {
  if (!defaultTimeTexts.empty()) CustomDisplayTime.Add([this](float seconds) { DisplayTime(seconds); });
}

void Timer::Update() {
  if (!timerIsRunning_) return;
  if (timeRemaining_ > 0) {
    float step = engine::Time::deltaTime();
    if (timePausedelta_ != 0) {
      step += timePausedelta_;
      timePausedelta_ = 0;
    }
    // This can drop below zero. The display still gets that value, and the branch that ends the
    // count runs on the next frame.
    timeRemaining_ -= step;
    CustomDisplayTime.Invoke(timeRemaining_);
    return;
  }
  engine::Log::Info("Time has run out!");
  timeRemaining_ = 0;
  // Cleared before the event, so a handler that calls SetTimeRemaining starts a new count that
  // keeps running.
  timerIsRunning_ = false;
  OnTimeFinish.Invoke();
}

void Timer::OnApplicationPause(bool paused) {
  auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (paused)
    startPause_ = now;
  else
    timePausedelta_ = now - startPause_;
}

void Timer::Deserialize(const engine::Fields& fields) {
  // The labels by their paths from the timer's own object.
  std::vector<std::string> paths;
  fields.Read("defaultTimeTexts", paths);
  for (const std::string& path : paths) {
    engine::Transform* found = transform()->Find(path);
    engine::Text* label = found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label)
      defaultTimeTexts.emplace_back(label);
    else
      engine::Log::Warning("Timer {}: no label at \"{}\"", gameObject()->name(), path);
  }
}

}  // namespace qb
