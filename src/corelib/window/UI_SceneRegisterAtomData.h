#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "foundation/Dictionary.h"

namespace qb {

// The windows a scene opens when it loads: for the scene's path (as Scene::path() gives it), the
// window names of each layer, in creation order.
struct UI_SceneRegisterAtomData {
  using LayerWindows = Dictionary<std::string, std::vector<std::string>>;

  UI_SceneRegisterAtomData() = default;
  explicit UI_SceneRegisterAtomData(std::string scenePath) : scenePath_(std::move(scenePath)) {}

  // A stored record: "sceneLayerDic_" is an object of layer name -> array of window names, in
  // the order stored; throws nlohmann::json::exception on a member of the wrong kind.
  static UI_SceneRegisterAtomData FromJson(const nlohmann::ordered_json& record);

  // Editing, for editor tools.
  void deleteLayerDataByName(const std::string& layer);
  // The layer's entry goes when its list becomes empty.
  void deleteWindowDataByName(const std::string& layer, const std::string& window);
  // One place towards the front (back); nothing at the front (back).
  void moveForwardWindowDataByName(const std::string& layer, const std::string& window);
  void moveBackwardWindowDataByName(const std::string& layer, const std::string& window);

  std::string scenePath_;
  LayerWindows sceneLayerDic_;

 private:
  // The window's place in the layer's list, or -1.
  int IndexOf(const std::string& layer, const std::string& window) const;
};

}  // namespace qb
