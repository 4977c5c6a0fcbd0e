#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace qb {

// A countdown placed beside text labels: started with a number of seconds, it counts down once
// a frame, shows the time left in its labels (hh:mm:ss with the total hours below four days,
// else a number of days), takes off the time the application spent in the background when it
// comes back, and raises OnTimeFinish once when the time has run out.
class Timer : public engine::Component {
 public:
  using TimeFinishEvent = engine::Event<>;
  using TimeDisplayEvent = engine::Event<float>;

  // Starts (or restarts) the count at seconds.
  void SetTimeRemaining(float seconds);
  // Writes the time into every label of defaultTimeTexts.
  void DisplayTime(float seconds);
  // The text a label shows for seconds left: one second ahead, so the last second reads
  // "00:00:01"; a value below zero (the frame that overshoots) reads as zero.
  static std::string FormatTime(float seconds);

  float timeRemaining() const { return timeRemaining_; }
  bool timerIsRunning() const { return timerIsRunning_; }

  // The labels that show the time (in a layout, paths from the timer's object); without any the
  // widget shows nothing itself.
  std::vector<engine::Handle<engine::Text>> defaultTimeTexts;
  // Raised once when the time has run out.
  TimeFinishEvent OnTimeFinish;
  // Raised every running frame with the new time left (which may be slightly below zero).
  TimeDisplayEvent CustomDisplayTime;

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void Deserialize(const engine::Fields& fields) override;

 private:
  float timeRemaining_ = 0;
  bool timerIsRunning_ = false;
  float startPause_ = 0;
  float timePausedelta_ = 0;
};

}  // namespace qb
