/*
 * Answers piece calls without animation; a death sets its flag, runs the kind's hook, reports,
 * then detaches.
 */
#include "play/standin/HeadlessTileNode.h"

namespace qb {

void HeadlessTileNode::Report(const Argument& argument) {
  argument.CallBack(1);
  argument.CallBack(0);
}

void HeadlessTileNode::Die(const Argument& argument) {
  died_ = true;
  OnDie(argument);
  Report(argument);
  RemoveFromParent();
}

}  // namespace qb
