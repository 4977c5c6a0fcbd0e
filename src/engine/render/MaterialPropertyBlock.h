#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Per-renderer shader values laid over its materials without copying them. The backends draw
// without shaders and ignore them; the game reads them back.
class MaterialPropertyBlock {
 public:
  // A property's id: the same name always gives the same id.
  static int PropertyToID(std::string_view name);

  void SetFloat(int id, float value) { floats_[id] = value; }
  // 0 for a property never set.
  float GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0 : it->second;
  }
  bool HasFloat(int id) const { return floats_.count(id) != 0; }
  bool isEmpty() const { return floats_.empty(); }
  void Clear() { floats_.clear(); }

 private:
  std::map<int, float> floats_;
};

}  // namespace engine
