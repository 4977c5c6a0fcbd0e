/*
 * Keeps the ordered layer names in one shared list, where a layer's index is its drawing rank.
 * Lookups are linear and take the first match. Set and the built-in list both contain "Default",
 * which IndexOf relies on for its fallback.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string> BuiltIn() {
  return {"Default",          "AimLineLayer",     "BubbleLayer", "TempAimLineLayer",
          "ShootBubbleLayer", "AboveBubbleLayer", "DropLayer",   "EffectLayer",
          "FlyLayer",         "Common",           "Popup",       "Top"};
}

std::vector<std::string>& List() {
  static std::vector<std::string> names = BuiltIn();
  return names;
}

// Names already warned about; Set and Reset leave it alone, so a name is not reported again after
// the list changes.
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

int Find(std::string_view name) {
  const auto& names = List();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return List(); }

void SortingLayers::Set(std::vector<std::string> names) {
  // Inserting at the front shifts the given layers up by one: "A", "B" become ranks 1 and 2.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  List() = std::move(names);
}

void SortingLayers::Add(std::string name) {
  if (Find(name) < 0) List().push_back(std::move(name));
}

void SortingLayers::Reset() { List() = BuiltIn(); }

int SortingLayers::IndexOf(std::string_view name) {
  int index = Find(name);
  if (index >= 0) return index;
  if (Reported().insert(std::string(name)).second) Log::Warning("Unknown sorting layer \"{}\": drawn as \"Default\"", name);
  return Find("Default");
}

bool SortingLayers::Has(std::string_view name) { return Find(name) >= 0; }

}  // namespace engine
