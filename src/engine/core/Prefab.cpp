/*
 * Turns JSON descriptions of object trees into game objects. Component types are made through a
 * registry of factories keyed by name, and loaded documents are shared through a cache keyed by
 * normalised path. Instantiation runs in three steps: Build creates objects and components depth
 * first and queues their field values, each queued component then deserializes its values, and the
 * root's active state is refreshed last. The order matters because object references in the fields
 * are paths from the new root, which resolve only once the tree is complete.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/BuiltInComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
// A function-local static is created at first use, so a kind can be registered even during static
// initialisation, whatever the order of the translation units.
std::map<std::string, ComponentTypes::Factory, std::less<>>& Factories() {
  static std::map<std::string, ComponentTypes::Factory, std::less<>> factories;
  return factories;
}

// The engine's own kinds join on the first lookup; a game registration of the same name, made
// before or after, wins.
void EnsureBuiltIns() {
  static bool done = false;
  if (done) return;
  // Set before registering, so that a lookup made during the registration would not start it
  // again.
  done = true;
  // This is a copy, not a reference: the built-ins may overwrite entries of the same name, and the
  // loop below puts the game's factories back. Registrations made later simply replace the entry
  // in Add.
  auto games = Factories();
  RegisterBuiltInComponents();
  for (auto& [name, factory] : games) Factories()[name] = std::move(factory);
}

std::map<std::string, std::shared_ptr<Prefab>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Prefab>, std::less<>> cache;
  return cache;
}

Vec3 ReadVec3(const nlohmann::json& tree, const char* key, Vec3 fallback) {
  auto it = tree.find(key);
  if (it == tree.end() || !it->is_array() || it->size() < 2) return fallback;
  // Elements fall back one by one: with fallback (1, 1, 1), [2, "x"] reads as (2, 1, 1) and [2, 3]
  // as (2, 3, 1). An array of fewer than two elements gives the whole fallback.
  auto at = [&](size_t i, float d) { return i < it->size() && (*it)[i].is_number() ? (*it)[i].get<float>() : d; };
  return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}
}  // namespace

void ComponentTypes::Add(std::string typeName, Factory factory) { Factories()[std::move(typeName)] = std::move(factory); }

std::unique_ptr<Component> ComponentTypes::Make(std::string_view typeName) {
  EnsureBuiltIns();
  auto it = Factories().find(typeName);
  return it == Factories().end() ? nullptr : it->second();
}

bool ComponentTypes::Has(std::string_view typeName) {
  EnsureBuiltIns();
  return Factories().count(typeName) > 0;
}

GameObject* Fields::ObjectRef(std::string_view name) const {
  // Has is also false when the values are not a JSON object, so the at() calls find their key. An
  // empty string passes this test and refers to the root.
  if (!Has(name) || !values_.at(std::string(name)).is_string()) return nullptr;
  return ObjectAt(values_.at(std::string(name)).get<std::string>());
}

GameObject* Fields::ObjectAt(std::string_view path) const {
  if (path.empty()) return root_;
  Transform* found = root_->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

Prefab::Prefab(nlohmann::json document) : document_(std::move(document)) {
  if (!document_.is_object()) document_ = nlohmann::json::object();
  name_ = document_.value("name", std::string("GameObject"));
}

std::shared_ptr<Prefab> Prefab::Load(std::string_view path) {
  std::string key = Resources::NormalisePath(path);
  auto it = Cache().find(key);
  if (it != Cache().end()) return it->second;
  auto document = Resources::LoadJson(key);
  // A failed load leaves no cache entry, so the next call tries the path again.
  if (!document) return nullptr;
  // "ui/hint" gives the name "hint". Without a slash, npos + 1 wraps to 0 and the whole key is the
  // name.
  if (!document->contains("name")) (*document)["name"] = key.substr(key.find_last_of('/') + 1);
  auto prefab = std::make_shared<Prefab>(std::move(*document));
  // Callers of the same path share this one template, so a component added to its root shows up in
  // copies made by any of them, until ClearCache makes the next Load read the document again.
  Cache()[key] = prefab;
  return prefab;
}

// Templates still held by a caller live on through their shared_ptr.
void Prefab::ClearCache() { Cache().clear(); }

void Prefab::AddRootComponent(std::string typeName, nlohmann::json fields) {
  // On a document without "components", operator[] inserts a null, which push_back turns into an
  // array.
  document_["components"].push_back({{"type", std::move(typeName)}, {"fields", std::move(fields)}});
}

bool Prefab::RootHasComponent(std::string_view typeName) const {
  auto it = document_.find("components");
  if (it == document_.end()) return false;
  for (const auto& c : *it)
    if (c.value("type", std::string()) == typeName) return true;
  return false;
}

void Prefab::SetRootComponentFields(std::string_view typeName, const nlohmann::json& fields) {
  if (auto it = document_.find("components"); it != document_.end() && it->is_array())
    for (auto& c : *it)
      if (c.value("type", std::string()) == typeName) {
        if (!c.contains("fields") || !c["fields"].is_object()) c["fields"] = nlohmann::json::object();
        // Merges by top-level key: {"a": 1, "b": 2} updated with {"b": 3} becomes {"a": 1, "b":
        // 3}. A nested object is replaced whole.
        c["fields"].update(fields);
        return;
      }
  AddRootComponent(std::string(typeName), fields);
}

GameObject* Prefab::Instantiate(Transform* parent) const { return InstantiateTree(document_, parent); }

// Builds the tree with no hooks running: the objects stay inactive in the hierarchy until the
// whole copy exists and its fields are set.
GameObject* Prefab::Build(const nlohmann::json& tree, Transform* parent, std::vector<PendingFields>& pending) {
  GameObject* object = GameObject::CreateDetached(tree.value("name", std::string("GameObject")));
  Transform* t = object->transform();
  t->SetLocalPosition(ReadVec3(tree, "position", {}));
  t->SetLocalEulerAngles(ReadVec3(tree, "rotation", {}));
  t->SetLocalScale(ReadVec3(tree, "scale", {1, 1, 1}));
  if (auto tag = tree.find("tag"); tag != tree.end() && tag->is_string()) object->SetTag(tag->get<std::string>());
  if (auto layer = tree.find("layer"); layer != tree.end()) {
    int value = layer->is_string() ? Layers::NameToLayer(layer->get<std::string>()) : layer->get<int>();
    // A negative number, whether looked up by name or written in the document, becomes layer 0.
    object->SetLayer(value < 0 ? 0 : value);
  }
  object->PlaceDetached(parent, tree.value("active", true));
  if (auto comps = tree.find("components"); comps != tree.end() && comps->is_array()) {
    for (const auto& c : *comps) {
      std::string type = c.value("type", std::string());
      std::unique_ptr<Component> component = ComponentTypes::Make(type);
      if (!component) {
        Log::Error("Template \"{}\": unknown component type \"{}\"", object->name(), type);
        // An unknown type costs only that component; the object, its other components and its
        // children are still built.
        continue;
      }
      component->SetEnabled(c.value("enabled", true));
      Component* raw = object->AddComponent(std::move(component));
      // Holds a pointer into the caller's tree, not a copy, so the tree must stay unchanged until
      // InstantiateTree has handed out the fields.
      if (auto f = c.find("fields"); f != c.end()) pending.push_back({raw, &*f});
    }
  }
  // The children share one pending list, so an object's components are deserialized before those
  // of its descendants.
  if (auto children = tree.find("children"); children != tree.end() && children->is_array())
    for (const auto& child : *children) Build(child, t, pending);
  return object;
}

GameObject* Prefab::InstantiateTree(const nlohmann::json& tree, Transform* parent) {
  std::vector<PendingFields> pending;
  GameObject* root = Build(tree, parent, pending);
  for (const PendingFields& p : pending) p.component->Deserialize(Fields(*p.fields, root));
  root->RefreshActiveInHierarchy();
  return root;
}

}  // namespace engine
