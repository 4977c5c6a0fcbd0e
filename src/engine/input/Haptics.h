#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Feedback kinds of the phone platforms' haptic generators. Assets store them by these numbers.
enum class HapticKind {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

// An advanced pattern: one platform's pattern text, the other's waveform of millisecond
// durations and amplitudes, played from the repeat index on again (-1: once).
struct HapticPattern {
  std::string patternText;
  std::vector<int64_t> durationsMs;
  std::vector<int32_t> amplitudes;
  int repeatIndex = -1;

  bool operator==(const HapticPattern&) const = default;
};

// What the device was asked to play.
struct HapticCall {
  enum class Type { Haptic, Vibrate, Pattern };
  Type type = Type::Haptic;
  HapticKind kind = HapticKind::Selection;  // for Haptic
  HapticPattern pattern;                    // for Pattern

  bool operator==(const HapticCall&) const = default;
};

// The platform's haptics sink. Desktop and headless have no vibration motor: every call that
// passes the output switch is recorded instead, so tests can read what would have played.
class Haptics {
 public:
  // A typed haptic, with no fallback to plain vibration.
  static void Play(HapticKind kind);
  static void Vibrate();
  static void PlayPattern(const HapticPattern& pattern);
  static bool HasAmplitudeControl();

  // The global output switch (the player's vibration option); while off, nothing plays.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static const std::vector<HapticCall>& Calls();
  // Clears the recorded calls and switches output back on.
  static void Reset();
};

}  // namespace engine
