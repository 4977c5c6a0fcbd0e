/*
 * Turns one stored scene record into lists of window names per layer and edits those lists in
 * place. The edits of a single window first ask IndexOf for its place; -1, for an unknown layer or
 * name, makes them do nothing.
 */
#include "corelib/window/UI_SceneRegisterAtomData.h"

#include <algorithm>
#include <utility>

namespace qb {

UI_SceneRegisterAtomData UI_SceneRegisterAtomData::FromJson(const nlohmann::ordered_json& record) {
  // A record without scenePath_ throws here, while one without sceneLayerDic_ gives a scene with
  // no layers.
  UI_SceneRegisterAtomData atom(record.at("scenePath_").get<std::string>());
  if (auto layers = record.find("sceneLayerDic_"); layers != record.end())
    for (const auto& [layer, names] : layers->items())
      atom.sceneLayerDic_[layer] = names.get<std::vector<std::string>>();
  return atom;
}

void UI_SceneRegisterAtomData::deleteLayerDataByName(const std::string& layer) { sceneLayerDic_.erase(layer); }

int UI_SceneRegisterAtomData::IndexOf(const std::string& layer, const std::string& window) const {
  auto it = sceneLayerDic_.find(layer);
  if (it == sceneLayerDic_.end()) return -1;
  // With a duplicated name the first match counts, so an edit touches that entry alone.
  auto at = std::find(it->second.begin(), it->second.end(), window);
  return at == it->second.end() ? -1 : static_cast<int>(at - it->second.begin());
}

void UI_SceneRegisterAtomData::deleteWindowDataByName(const std::string& layer, const std::string& window) {
  int index = IndexOf(layer, window);
  if (index < 0) return;
  std::vector<std::string>& names = sceneLayerDic_.at(layer);
  names.erase(names.begin() + index);
  // The reference names points into the entry erased here and is dangling afterwards.
  if (names.empty()) sceneLayerDic_.erase(layer);
}

void UI_SceneRegisterAtomData::moveForwardWindowDataByName(const std::string& layer, const std::string& window) {
  int index = IndexOf(layer, window);
  // Covers both -1 (not listed) and 0 (already at the front).
  if (index <= 0) return;
  std::vector<std::string>& names = sceneLayerDic_.at(layer);
  std::swap(names[index], names[index - 1]);
}

void UI_SceneRegisterAtomData::moveBackwardWindowDataByName(const std::string& layer, const std::string& window) {
  int index = IndexOf(layer, window);
  std::vector<std::string>* names = index < 0 ? nullptr : &sceneLayerDic_.at(layer);
  // In a list of three, index 2 stays put (2 + 1 >= 3), while index 1 swaps with 2.
  if (!names || index + 1 >= static_cast<int>(names->size())) return;
  std::swap((*names)[index], (*names)[index + 1]);
}

}  // namespace qb
