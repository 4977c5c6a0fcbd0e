#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "scene/actions/VoFiniteTimeAction.h"
#include "scene/actions/composite/PelExtraAction.h"

namespace qb::detail {

// The pair a list of members folds into, for a composite kind Pair built from two members: the
// first n - 1 as a left-leaning chain of nested Pairs, then the last; one member alone pairs
// with a zero-length placeholder. An empty list throws std::invalid_argument, naming kind.
template <class Pair>
std::pair<std::shared_ptr<VoFiniteTimeAction>, std::shared_ptr<VoFiniteTimeAction>> FoldIntoPair(
    const VoActionList& actions, const char* kind) {
  if (actions.empty()) throw std::invalid_argument(std::string(kind) + " needs at least one action");
  if (actions.size() == 1) return {actions[0], std::make_shared<PelExtraAction>()};
  std::shared_ptr<VoFiniteTimeAction> first = actions[0];
  for (size_t i = 1; i + 1 < actions.size(); ++i) first = std::make_shared<Pair>(first, actions[i]);
  return {first, actions.back()};
}

}  // namespace qb::detail
