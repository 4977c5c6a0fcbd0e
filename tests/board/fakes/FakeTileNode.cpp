#include "board/fakes/FakeTileNode.h"

#include <algorithm>

#include <fmt/format.h>

namespace qb::testing {

void FakeTileNode::Die(const Argument& argument) {
  died = true;
  Record(fmt::format("Die {}", static_cast<int32_t>(argument.deleteType)), argument);
}

bool FakeTileNode::Called(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

void FakeTileNode::Record(std::string call, const Argument& argument) {
  calls.push_back(std::move(call));
  lastArgument = argument;
}

}  // namespace qb::testing
