/*
 * Checks how a scene's record keeps the ordered window names of each layer while it is edited and
 * read from JSON. The first test edits hand-made layers step by step, each expectation resting on
 * the edits before it. The second reads a stored record, then adds paths to the register that
 * holds such records.
 */
#include <gtest/gtest.h>

#include "corelib/window/UI_SceneRegisterAtomData.h"
#include "corelib/window/UI_SceneRegisterData.h"
#include "corelib/window/UI_WindowRegisterAtomData.h"

namespace corelibtest {
namespace {

using qb::UI_SceneRegisterAtomData;
using Names = std::vector<std::string>;

TEST(UI_SceneRegisterAtomDataTest, EditingMovesWithinTheEndsAndDropsEmptiedLayers) {
  UI_SceneRegisterAtomData scene("Scenes/menu");
  scene.sceneLayerDic_["Popup"] = {"a", "b", "c"};
  scene.sceneLayerDic_["Common"] = {"x"};

  scene.moveForwardWindowDataByName("Popup", "a");   // at the front already
  scene.moveBackwardWindowDataByName("Popup", "c");  // at the back already
  // From a, b, c, moving c forward gives a, c, b, and moving a backward then gives c, a, b; the
  // unlisted name changes nothing.
  scene.moveForwardWindowDataByName("Popup", "c");
  scene.moveBackwardWindowDataByName("Popup", "a");
  scene.moveBackwardWindowDataByName("Popup", "none");
  EXPECT_EQ(scene.sceneLayerDic_.at("Popup"), (Names{"c", "a", "b"}));

  scene.deleteWindowDataByName("Popup", "a");
  EXPECT_EQ(scene.sceneLayerDic_.at("Popup"), (Names{"c", "b"}));
  // x is the layer's sole name, so the layer's key goes with it.
  scene.deleteWindowDataByName("Common", "x");
  EXPECT_FALSE(scene.sceneLayerDic_.contains("Common"));
  scene.deleteLayerDataByName("Popup");
  EXPECT_TRUE(scene.sceneLayerDic_.empty());
}

TEST(UI_SceneRegisterAtomDataTest, StoredRecordsKeepTheirLayerOrderAndAPathIsRegisteredOnce) {
  // ordered_json keeps Z ahead of A, where plain json would sort the keys.
  auto record =
      nlohmann::ordered_json::parse(R"({"scenePath_": "Scenes/s", "sceneLayerDic_": {"Z": ["a"], "A": ["b", "b"]}})");
  UI_SceneRegisterAtomData scene = UI_SceneRegisterAtomData::FromJson(record);
  Names layers;
  for (const auto& [layer, names] : scene.sceneLayerDic_) layers.push_back(layer);
  EXPECT_EQ(layers, (Names{"Z", "A"}));
  EXPECT_EQ(scene.sceneLayerDic_.at("A"), (Names{"b", "b"}));

  qb::UI_SceneRegisterData data;
  data.AddNewSceneRegisterAtomData("Scenes/s");
  data.AddNewSceneRegisterAtomData("Scenes/s");
  EXPECT_EQ(data.dataList_.size(), 1u);
  EXPECT_EQ(qb::UI_WindowRegisterAtomData("UIFormWin", "won", nullptr).GetShowInEditorName(), "UIFormWin  [won]");
}

}  // namespace
}  // namespace corelibtest
