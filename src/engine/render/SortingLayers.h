#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's named, ordered sorting layers: renderers and canvases draw layer by layer in
// this order. The play scene's layers come first ("Default" ... "Top"); the UI layer register
// adds its own with Add.
class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  // Replaces the list; "Default" is put first when missing.
  static void Set(std::vector<std::string> names);
  // Appends a layer when it is not listed yet.
  static void Add(std::string name);
  // Back to the built-in list.
  static void Reset();
  // The layer's place in the order; an unknown name counts as "Default" (logged once).
  static int IndexOf(std::string_view name);
  static bool Has(std::string_view name);
};

}  // namespace engine
