/*
 * Prices one dead ball from its kind and cause, testing for a match before any other cause.
 */
#include "board/rules/BubbleScore.h"

#include "board/model/PropertyUtil.h"

namespace qb {

int32_t BubbleScore::ForDeath(BallType kind, BallDeleteType cause) {
  if (cause == BallDeleteType::eByMatching) {
    if (PropertyUtil::IsColorBall(kind) || PropertyUtil::IsMirrorBall(kind)) return BreakBall;
    if (kind == BallType::eCrystal) return 0;
  }
  // A matched ball of any other kind also gets here and pays 20.
  return cause == BallDeleteType::eByRest ? RestBall : BreakBallBySpecial;
}

}  // namespace qb
