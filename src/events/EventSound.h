#pragma once

namespace qb {

// The live events' sound effects: one name sounds at most once in a short interval, so that
// five planes taking off together play one take-off.
class EventSound {
 public:
  static constexpr float kInterval = 0.1f;

  EventSound() = delete;
  static void Play(const char* name);
};

}  // namespace qb
