#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/TouchSteps.h"
#include "WindowFixture.h"
#include "corelib/tutor/UI_RayIgnore.h"
#include "corelib/tutor/UI_TutorData.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace corelibtest {

// The window fixture with the shipped tutorial layer, an event system, a scene with the main
// camera and the tutorial manager; tutorials come from documents the test gives.
class TutorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteText("__UI__/TudorLayer", ShippedText("__UI__/TudorLayer.json"));
    // UIFormB holds a button and a plain panel, both 200 x 100 px; the button at the screen's
    // centre, the panel above it.
    Json form = CanvasWindow("UIFormB");
    form["children"] = Json::array({Control("btn_go", {0, 0}, true), Control("panel", {0, 300}, false)});
    WriteTemplate("UIFormB", form);
    engine::Screen::SetSize(720, 1280);
    Start();
    LoadScene("play");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    tutor = qb::UI_TutorManager::GetInstance();
    ASSERT_NE(tutor->GetTutorLayer(), nullptr);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    qb::UI_TutorManager::ResetForTests();
    WindowTest::TearDown();
  }

  // A shipped resource's text, read from the shipped asset folders.
  static std::string ShippedText(const std::string& file) {
    for (const auto& root : engine::Resources::DefaultRoots()) {
      std::ifstream in(root / file);
      if (!in) continue;
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    ADD_FAILURE() << "no shipped " << file;
    return {};
  }

  // Tutorials from {"name": [steps...]}.
  void Tutorials(const nlohmann::json& byName) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, steps] : byName.items()) list.push_back({{"Name", name}, {"dataList_", steps}});
    tutor->SetData(qb::UI_TutorData::FromJson({{"dataList_", list}}));
  }
  static Json Control(const char* name, engine::Vec2 at, bool button) {
    Json components = Json::array({{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {at.x, at.y}}, {"sizeDelta", {200, 100}}}}},
                                   {{"type", "Image"}}});
    if (button) components.push_back({{"type", "Button"}});
    return {{"name", name}, {"components", components}};
  }
  engine::GameObject* OpenForm() {
    return manager->CreateAndAddWindowByName<engine::GameObject>("UIFormB", "Popup", qb::UI_Manager::UIAddType::eSuperposition);
  }
  qb::UI_TutorLayer* Layer() const { return tutor->GetTutorLayer(); }
  qb::UI_RayIgnore* Filter() const { return Layer()->RayIgnore(); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  void Press(engine::Vec2 at) { enginetest::PressAt(*engine_, at); }
  void Lift(engine::Vec2 at) { enginetest::LiftAt(*engine_, at); }
  void Tap(engine::Vec2 at) {
    Press(at);
    Lift(at);
  }

  qb::UI_TutorManager* tutor = nullptr;
};

}  // namespace corelibtest
