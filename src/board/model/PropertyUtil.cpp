/*
 * Sorts ball kinds into families by comparing their stored numbers with fixed ranges, so
 * renumbering a BallType value can silently move it to another family. Apart from the two chomper
 * spin tests, which divide the range of IsChompyBall, no two ranges overlap, and a kind belongs to
 * at most one family. The tests keep no state.
 */
#include "board/model/PropertyUtil.h"

namespace qb {

namespace {
// Both ends belong to the range.
bool In(BallType t, int from, int to) {
  int v = ToInt(t);
  return v >= from && v <= to;
}
// Chompers are 128 + 3 x direction + spin, spin 0 clockwise, 1 anticlockwise, 2 non-spinning.
bool ChompySpin(BallType t, int spin) { return In(t, 128, 145) && (ToInt(t) - 128) % 3 == spin; }
}  // namespace

bool PropertyUtil::IsColorBall(BallType t) { return In(t, 1, 6); }
bool PropertyUtil::IsBombBall(BallType p) { return In(p, 119, 124); }
bool PropertyUtil::IsSlimeBall(BallType p) { return In(p, 26, 30); }
bool PropertyUtil::IsInkpotBall(BallType p) { return In(p, 32, 38); }
bool PropertyUtil::IsAddStepBall(BallType p) { return In(p, 39, 41); }
bool PropertyUtil::IsMirrorBall(BallType p) { return In(p, 48, 54); }
bool PropertyUtil::IsGoldCoinBall(BallType p) { return In(p, 56, 60); }
bool PropertyUtil::IsMegacellBall(BallType p) { return In(p, 64, 70); }
bool PropertyUtil::IsCaskBall(BallType p) { return In(p, 72, 74); }
bool PropertyUtil::IsSpringBall(BallType p) { return In(p, 75, 77); }
bool PropertyUtil::IsGearBall(BallType p) { return In(p, 80, 83); }
bool PropertyUtil::IsCannonBall(BallType p) { return In(p, 84, 89); }
bool PropertyUtil::IsArcheryBall(BallType p) { return In(p, 96, 107); }
bool PropertyUtil::IsSingleColorBall(BallType p, bool colored) { return In(p, colored ? 113 : 112, 118); }
bool PropertyUtil::IsChompyBall(BallType p) { return In(p, 128, 145); }
// For kind 131, (131 - 128) % 3 is 0, so it is clockwise; 132 gives 1 and is anticlockwise. A
// remainder of 2 fails both spin tests.
bool PropertyUtil::IsClockwiseChompyBall(BallType p) { return ChompySpin(p, 0); }
bool PropertyUtil::IsAnticlockwiseChompyBall(BallType p) { return ChompySpin(p, 1); }
bool PropertyUtil::IsPitcherBall(BallType p) { return In(p, 146, 159); }
bool PropertyUtil::IsDyeCannonBall(BallType p) { return In(p, 160, 196); }
bool PropertyUtil::IsPropBall(BallType p) { return In(p, 200, 208) && p != BallType::ePropExtraBall; }
bool PropertyUtil::IsBigGoldCoinBall(BallType p) { return In(p, 224, 230); }
bool PropertyUtil::IsWoodenCaskBall(BallType p) { return In(p, 231, 234); }

}  // namespace qb
