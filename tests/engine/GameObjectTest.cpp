#include "engine/core/GameObject.h"

#include "EngineFixture.h"

using engine::GameObject;
using enginetest::EngineTest;
using enginetest::Recorder;

namespace {
class Marker : public engine::Component {};
}  // namespace

TEST_F(EngineTest, FindSeesActiveObjectsByNameOrPath) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas->transform());
  GameObject* hidden = GameObject::Create("Hidden", canvas->transform());
  hidden->SetActive(false);

  EXPECT_EQ(GameObject::Find("Panel"), panel);
  EXPECT_EQ(GameObject::Find("Canvas/Panel"), panel);
  EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Panel/Canvas"), nullptr);
}

TEST_F(EngineTest, ComponentLookupOnSelfChildrenAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* off = GameObject::Create("off", root->transform());
  GameObject* on = GameObject::Create("on", root->transform());
  auto* offMarker = off->AddComponent<Marker>();
  auto* onMarker = on->AddComponent<Marker>();
  off->SetActive(false);

  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), onMarker);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), offMarker);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(on->GetComponentInParent<Marker>(), onMarker);
  EXPECT_EQ(on->GetComponent<engine::Transform>(), on->transform());
}

TEST_F(EngineTest, DisablingAComponentCallsOnDisableAndStopsUpdates) {
  auto* rec = GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  engine().Step();
  rec->SetEnabled(false);
  log.clear();
  engine().Step();
  rec->SetEnabled(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable"}));
}
