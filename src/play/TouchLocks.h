#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qb {

// The input locks of a play layer, counted per tag: input is on only while no tag holds a lock.
class TouchLocks {
 public:
  // Takes (enabled false) or releases (enabled true) one lock of `tag`; a release of a tag that
  // holds none changes nothing.
  void Set(bool enabled, std::string_view tag);
  bool Enabled() const { return locks_.empty(); }
  void Clear() { locks_.clear(); }

 private:
  std::map<std::string, int32_t, std::less<>> locks_;
};

}  // namespace qb
