#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Component kinds that templates and scene documents can name ("type": "CCNode").
class ComponentTypes {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <typename T>
  static void Register(std::string typeName) {
    Add(std::move(typeName), [] { return std::unique_ptr<Component>(new T()); });
  }
  static void Add(std::string typeName, Factory factory);
  static std::unique_ptr<Component> Make(std::string_view typeName);
  static bool Has(std::string_view typeName);
};

// The editor-set field values of one component in a template, handed to
// Component::Deserialize once the whole object tree of the instantiation exists.
class Fields {
 public:
  Fields(const nlohmann::json& values, GameObject* root) : values_(values), root_(root) {}

  bool Has(std::string_view name) const { return values_.is_object() && values_.contains(name); }
  const nlohmann::json& Json() const { return values_; }

  // Sets out from the named field when present; a value of the wrong type is logged and leaves
  // out unchanged.
  template <typename T>
  bool Read(std::string_view name, T& out) const {
    if (!Has(name)) return false;
    try {
      out = values_.at(std::string(name)).template get<T>();
      return true;
    } catch (const nlohmann::json::exception& e) {
      Log::Error("Template field \"{}\" has the wrong type: {}", name, e.what());
      return false;
    }
  }
  // An object reference: the field holds a "/"-separated path from the instantiated root ("" is
  // the root itself). nullptr when absent or not found.
  GameObject* ObjectRef(std::string_view name) const;
  // The object at a "/"-separated path from the instantiated root ("" is the root), for fields
  // that list several references; nullptr when not found.
  GameObject* ObjectAt(std::string_view path) const;
  template <typename T>
  T* ComponentRef(std::string_view name) const {
    GameObject* object = ObjectRef(name);
    return object ? object->GetComponent<T>() : nullptr;
  }

 private:
  const nlohmann::json& values_;
  GameObject* root_;
};

// A template: an object tree described by a JSON document:
//   { "name": "hint", "active": true, "tag": "Untagged", "layer": 0,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [sx, sy, sz],
//     "components": [ { "type": "CCNode", "fields": { ... } } ],
//     "children": [ <object tree>, ... ] }
// Every member is optional. Templates are inert data: instantiating builds a copy whose hooks run;
// the template itself never runs anything.
class Prefab {
 public:
  explicit Prefab(nlohmann::json document);
  // Loads (once, then cached) the template document at a resource path; nullptr when missing.
  static std::shared_ptr<Prefab> Load(std::string_view path);
  static void ClearCache();

  const std::string& name() const { return name_; }
  const nlohmann::json& document() const { return document_; }
  // Adds a component to the template's root: every later copy gets it.
  void AddRootComponent(std::string typeName, nlohmann::json fields = nlohmann::json::object());
  bool RootHasComponent(std::string_view typeName) const;
  // Sets these field values on the root's first component of that kind (its other fields stay),
  // adding the component when the root has none.
  void SetRootComponentFields(std::string_view typeName, const nlohmann::json& fields);

  // A new object tree: a root with the template's own local values (under parent when given,
  // keeping those local values), named after the template.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  static GameObject* InstantiateTree(const nlohmann::json& tree, Transform* parent);

 private:
  struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
  };
  static GameObject* Build(const nlohmann::json& tree, Transform* parent, std::vector<PendingFields>& pending);

  nlohmann::json document_;
  std::string name_;
};

}  // namespace engine
