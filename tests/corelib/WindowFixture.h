#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "corelib/CorelibComponents.h"
#include "corelib/asset/AssetRefManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/io/AssetCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "scene/TempResources.h"

namespace corelibtest {

// Screens of the tests; a window's name is its class name.
class UIFormA : public qb::UI_WindowBase {};
class UIFormB : public qb::UI_WindowBase {};
class UIFormC : public qb::UI_WindowBase {};

using Json = nlohmann::ordered_json;

// A fresh engine whose only resources are the register and template documents the test writes,
// and the log's lines.
// The default registers: layers "Common", "Popup" and "TopMost" (each bound to a sorting layer of
// its own), and the canvas windows UIFormA, UIFormB and UIFormC (camera mode on, not
// self-registering), each a template under "UI/Test/<name>".
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lines.clear();
    engine_ = std::make_unique<engine::Engine>();
    // The shipped registers stay out of these tests.
    resources_ = std::make_unique<scenetest::TempResources>("wm", false);
    qb::RegisterCorelibComponents();
    engine::ComponentTypes::Register<UIFormA>("UIFormA");
    engine::ComponentTypes::Register<UIFormB>("UIFormB");
    engine::ComponentTypes::Register<UIFormC>("UIFormC");
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      lines.push_back(std::string(level == engine::LogLevel::Error     ? "E "
                                  : level == engine::LogLevel::Warning ? "W "
                                                                       : "I ") +
                      std::string(line));
    });
    WriteLayers({{"Common", "UICommon"}, {"Popup", "UIPopup"}, {"TopMost", "UITop"}});
    Json windows = Json::array();
    for (const char* name : {"UIFormA", "UIFormB", "UIFormC"}) {
      WriteTemplate(name, CanvasWindow(name));
      windows.push_back(WindowRecord(name));
    }
    WriteRegister("ZelCoreExData/UI_WindowRegisterData", windows);
    WriteRegister("ZelCoreExData/UI_SceneRegisterData", Json::array());
  }
  void TearDown() override {
    qb::UI_Manager::ResetForTests();
    qb::AssetRefManager::ResetForTests();
    engine::AssetCatalog::Reload();
    engine_.reset();
    resources_.reset();
    engine::Log::SetSink(previousSink_);
    engine::SortingLayers::Reset();
  }

  // Documents
  void WriteText(const std::string& path, const std::string& text) const {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    resources_->WriteBytes(path, ".json", bytes);
  }
  void WriteRegister(const std::string& path, const Json& records) const {
    WriteText(path, Json{{"dataList_", records}}.dump());
  }
  void WriteLayers(const std::vector<std::pair<std::string, std::string>>& layers) const {
    Json records = Json::array();
    for (const auto& [name, sorting] : layers) records.push_back({{"registName_", name}, {"sortingLayer_", sorting}});
    WriteRegister("ZelCoreEx/UI_LayerRegisterData", records);
  }
  void WriteTemplate(const std::string& name, const Json& tree) const { WriteText("UI/Test/" + name, tree.dump()); }
  // The asset catalogue's table, read again by the catalogue.
  void WriteCatalog(const Json& entries) const {
    WriteText("AssetCatalog", Json{{"entries", entries}}.dump());
    engine::AssetCatalog::Reload();
  }
  static Json WindowRecord(const std::string& name) {
    return {{"registName_", name}, {"windowTemplate_", "UI/Test/" + name}, {"description_", "test"}};
  }
  // A window with a canvas, UI_Window (these fields over camera mode on, self-registration off)
  // and a screen class component.
  static Json CanvasWindow(const std::string& screen, Json windowFields = Json::object()) {
    Json fields = {{"autoRegister_", false}, {"canvasRenderModeUseCamera_", true}};
    fields.update(windowFields);
    return {{"name", screen},
            {"components", {{{"type", "Canvas"}}, {{"type", "UI_Window"}, {"fields", fields}}, {{"type", screen}}}}};
  }

  // The run
  void Start() {
    qb::UI_Manager::OnInitializeLoad();
    manager = qb::UI_Manager::GetInstance();
    ASSERT_NE(manager, nullptr);
  }
  // Loads a scene whose builder makes the cameras named (the first tagged as the main camera).
  void LoadScene(const std::string& name, std::vector<std::string> cameras = {"Main Camera"}) {
    engine::SceneManager::Register(name, [cameras](engine::Scene&) {
      for (size_t i = 0; i < cameras.size(); ++i) {
        auto* object = engine::GameObject::Create(cameras[i]);
        if (i == 0) object->SetTag("MainCamera");
        object->AddComponent<engine::Camera>();
      }
    });
    engine::SceneManager::LoadScene(name);
    engine_->Step();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  // Names of the layer's listed windows ("-" for a dead entry).
  std::vector<std::string> Listed(const std::string& layer) const {
    std::vector<std::string> names;
    if (const auto* list = manager->GetAllWindowByLayerName(layer))
      for (const auto& entry : *list) names.push_back(entry ? entry->name() : "-");
    return names;
  }
  static int OrderOf(engine::GameObject* window) { return window->GetComponent<engine::Canvas>()->sortingOrder(); }
  int CountLines(const std::string& text) const {
    int count = 0;
    for (const auto& line : lines) count += line.find(text) != std::string::npos;
    return count;
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<scenetest::TempResources> resources_;
  engine::Log::Sink previousSink_;
  std::vector<std::string> lines;
  qb::UI_Manager* manager = nullptr;
};

}  // namespace corelibtest
