#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace qb::detail {

// Shuffle by drawing without replacement: copy the list, empty it, then until the copy is empty
// append the element at pick(remaining count) and remove it from the copy. Which generator
// picks is the caller's; one pick per element, the last one included.
template <class T, class Pick>
void DrawShuffle(std::vector<T>& list, Pick&& pick) {
  std::vector<T> copy = std::move(list);
  list.clear();
  list.reserve(copy.size());
  while (!copy.empty()) {
    std::size_t index = pick(copy.size());
    list.push_back(std::move(copy[index]));
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

}  // namespace qb::detail
