#pragma once
#include <cstdint>
#include <optional>

namespace engine {
class Slider;
}

namespace qb {

// What the score bar and the challenge coin bar share: a full value, a target, and a value
// that runs towards the target by a fixed step a frame (the fill speed is tied to the frame
// rate, as the bars are).
class FillingBar {
 public:
  static constexpr float SPEED_PROGRESS = 300;

  void Reset();
  // The full value; the step is `speedBase` / 300 a frame.
  void SetMax(int32_t maxScore, float speedBase);
  // Jumps to the target at once.
  void Jump(int32_t value);
  // Runs from the old target towards the new one; a bar already running keeps its value and
  // runs on to the new target.
  void MoveTo(int32_t value);
  // One frame of running: the value reached, or none once it has passed the target (the bar
  // keeps its last picture, and the value becomes the target).
  struct Step {
    float value = 0;
    bool shown = false;
  };
  std::optional<Step> Advance();
  // value / the full value, 0 while the full value is 0.
  float Fraction(float value) const;
  // The slider's fill for a value.
  void Show(engine::Slider* slider, float value) const;

  int32_t maxScore = 0;
  int32_t score_ = 0;
  float startProgressScore_ = 0;
  float nowSpeed = 0;
  bool isProgressing = false;
};

}  // namespace qb
