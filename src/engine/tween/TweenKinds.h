#pragma once

namespace engine {

// The kinds a tween is configured with. Their numbers are fixed: data documents (tween actions,
// tutorials) store eases and loop types by these numbers, so a number is never reused or moved.

// How a tween shapes its progress; the formulas are EaseMath's.
enum class Ease : int {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InElastic = 22,
  OutElastic = 23,
  InOutElastic = 24,
  InBack = 25,
  OutBack = 26,
  InOutBack = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
};
inline constexpr int kEaseCount = 31;

// The ease of every tween that sets none: a quick start that settles softly, which suits the
// fades and slides of windows.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// What a looping tween does at the end of each loop.
enum class LoopType : int {
  Restart = 0,      // starts again from its start values
  Yoyo = 1,         // plays backwards, then forwards again
  Incremental = 2,  // goes on from where the loop ended
};
inline constexpr int kLoopTypeCount = 3;

// How a rotation tween reaches its end angles.
enum class RotateMode : int {
  Shortest = 0,   // each angle the short way round, never beyond 360 degrees
  Beyond360 = 1,  // through the whole difference to the given angles, which may pass 360
};

// The curve through a path's waypoints.
enum class PathType : int {
  Linear = 0,       // straight segments from waypoint to waypoint
  CubicBezier = 1,  // waypoints in threes: the segment's end, the control point near its start,
                    // the control point near its end
};

// Whether a position tween moves the world or the local position.
enum class Space : int { World = 0, Local = 1 };

// One coordinate axis.
enum class Axis : int { X = 0, Y = 1, Z = 2 };

// The kind of a stored number; a number outside the table gives the fallback (the default ease,
// Restart).
constexpr Ease EaseFromNumber(int number) {
  return number >= 0 && number < kEaseCount ? static_cast<Ease>(number) : kDefaultEase;
}
constexpr LoopType LoopTypeFromNumber(int number) {
  return number >= 0 && number < kLoopTypeCount ? static_cast<LoopType>(number) : LoopType::Restart;
}

}  // namespace engine
