/*
 * Records haptic requests in one process-wide list instead of driving a motor. The three play
 * calls go through Record, which drops them while output is off, so they do not turn up later.
 * Calls shows that same list, and Reset empties it.
 */
#include "engine/input/Haptics.h"

namespace engine {
namespace {

struct State {
  bool enabled = true;
  std::vector<HapticCall> calls;
};

State& Current() {
  static State state;
  return state;
}

void Record(HapticCall call) {
  if (Current().enabled) Current().calls.push_back(std::move(call));
}

}  // namespace

void Haptics::Play(HapticKind kind) { Record({HapticCall::Type::Haptic, kind, {}}); }

// Selection only fills the field here; the type tells a reader which fields count.
void Haptics::Vibrate() { Record({HapticCall::Type::Vibrate, HapticKind::Selection, {}}); }

void Haptics::PlayPattern(const HapticPattern& pattern) {
  Record({HapticCall::Type::Pattern, HapticKind::Selection, pattern});
}

// The recording sink stands for a device whose motor controls amplitude, so patterns are taken.
bool Haptics::HasAmplitudeControl() { return true; }

void Haptics::SetEnabled(bool enabled) { Current().enabled = enabled; }

bool Haptics::IsEnabled() { return Current().enabled; }

const std::vector<HapticCall>& Haptics::Calls() { return Current().calls; }

void Haptics::Reset() { Current() = State{}; }

}  // namespace engine
