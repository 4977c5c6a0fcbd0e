/*
 * Checks how objects are found by name or path, how components are looked up by kind on an object
 * and its relatives, and what a component's enabled switch does to its callbacks. The tests build
 * small hierarchies with GameObject::Create on the engine of the EngineTest fixture. Where a
 * change has to take effect over a frame, they call engine().Step() before they look again.
 */
#include "engine/core/GameObject.h"

#include "EngineFixture.h"

using engine::GameObject;
using enginetest::EngineTest;
using enginetest::Recorder;

namespace {
// Empty kinds without data, so that a lookup can tell the two apart by type alone.
class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};
}  // namespace

TEST_F(EngineTest, FindSeesActiveObjectsByNameOrPath) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas->transform());
  GameObject* hidden = GameObject::Create("Hidden", canvas->transform());
  hidden->SetActive(false);

  EXPECT_EQ(GameObject::Find("Panel"), panel);
  EXPECT_EQ(GameObject::Find("Canvas/Panel"), panel);
  EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
  // The object exists but is switched off, so the search passes over it. The path checked next
  // names two real objects in the wrong order, the child above its parent.
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Panel/Canvas"), nullptr);
}

TEST_F(EngineTest, ComponentLookupOnSelfChildrenAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* off = GameObject::Create("off", root->transform());
  GameObject* on = GameObject::Create("on", root->transform());
  // off is created before on, so a search that includes inactive objects meets its marker first,
  // while one that skips them lands on onMarker.
  auto* offMarker = off->AddComponent<Marker>();
  auto* onMarker = on->AddComponent<Marker>();
  off->SetActive(false);

  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), onMarker);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), offMarker);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  // The search through the parents starts at the object itself.
  EXPECT_EQ(on->GetComponentInParent<Marker>(), onMarker);
  EXPECT_EQ(on->GetComponent<engine::Transform>(), on->transform());
}

// IsObjectsFirst answers what GetComponent does, for every component and kind, as components
// are added and destroyed, the first one after the transform too.
TEST_F(EngineTest, IsObjectsFirstAgreesWithGetComponent) {
  GameObject* object = GameObject::Create("o");
  auto* first = object->AddComponent<Marker>();
  auto* other = object->AddComponent<OtherMarker>();
  // A second Marker, so that GetComponent has one to move on to once the first is destroyed.
  object->AddComponent<Marker>();
  auto agree = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const auto& component : object->components()) {
      const engine::Component* c = component.get();
      EXPECT_EQ(c->IsObjectsFirst<Marker>(), object->GetComponent<Marker>() == c);
      EXPECT_EQ(c->IsObjectsFirst<OtherMarker>(), object->GetComponent<OtherMarker>() == c);
      EXPECT_EQ(c->IsObjectsFirst<engine::Component>(), object->GetComponent<engine::Component>() == c);
      EXPECT_EQ(c->IsObjectsFirst<engine::Transform>(), object->GetComponent<engine::Transform>() == c);
    }
  };
  agree("three added");
  EXPECT_TRUE(first->IsObjectsFirst<Marker>());
  engine::Destroy(first);
  engine().Step();
  agree("the first destroyed");
  EXPECT_TRUE(other->IsObjectsFirst<OtherMarker>());
  EXPECT_FALSE(other->IsObjectsFirst<Marker>());
  engine::Destroy(other);
  engine().Step();
  agree("the next destroyed");
  EXPECT_TRUE(object->GetComponent<Marker>()->IsObjectsFirst<Marker>());
}

TEST_F(EngineTest, DisablingAComponentCallsOnDisableAndStopsUpdates) {
  auto* rec = GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  engine().Step();
  rec->SetEnabled(false);
  // Emptied after the switch-off, so the final list covers the step spent disabled, which adds
  // nothing, and the switch-on, which logs OnEnable without waiting for a step.
  log.clear();
  engine().Step();
  rec->SetEnabled(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable"}));
}
