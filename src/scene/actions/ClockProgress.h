#pragma once

namespace qb::detail {

// The share of its time that an action on its own clock has run. Such actions divide by the
// duration as given, which may be 0: an action of no time is at its end at once.
inline float ClockProgress(float curTime, float inTime) { return inTime > 0 ? curTime / inTime : 1; }

}  // namespace qb::detail
