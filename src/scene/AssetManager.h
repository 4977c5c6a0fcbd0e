#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace qb {

class CCMarrow;
class CCParticle;

// The name-keyed caches of everything the play scene and the screens make by name: templates
// of particle nodes, skeletal nodes, play-scene parts and UI modules, animation clips, sound
// clips and the bubbles atlas. Load fills them once per run; nodes are always made from copies,
// and the templates themselves belong to the resource system. Main thread only.
class AssetManager {
 public:
  static AssetManager& GetInstance();
  // For tests: the next GetInstance makes a fresh, unloaded manager.
  static void ResetForTests();
  // For tests: forgets the skeletal template of that name, as if its art were missing.
  void RemoveTemplateForTests(std::string_view name) {
    if (auto it = marrowCache.find(name); it != marrowCache.end()) marrowCache.erase(it);
  }

  // Loads every folder once; later calls do nothing.
  void Load();
  bool IsLoaded() const { return isLoad; }

  // The cached asset of that name; none for a miss (nothing is logged: callers ask whether art
  // exists).
  std::shared_ptr<const engine::Prefab> GetParticle(std::string_view name) const;
  std::shared_ptr<const engine::Prefab> GetMarrow(std::string_view name) const;
  std::shared_ptr<engine::AnimationClip> GetAimationClip(std::string_view name) const;
  std::shared_ptr<const engine::Prefab> GetPartAsset(std::string_view name) const;
  // Keyed with the folder: "sounds/ball_shot", "sounds/gameplay/coin_get".
  std::shared_ptr<engine::AudioClip> GetAudioClipAsset(std::string_view name) const;
  std::shared_ptr<const engine::Prefab> GetRdModuleAsset(std::string_view name) const;
  std::shared_ptr<const engine::Prefab> GetModuleAsset(std::string_view name) const;
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;
  const std::shared_ptr<engine::SpriteAtlas>& bubblesAtlas() const { return bubbles; }

  // A copy of the cached template and the copy's node; none when the template is missing (not
  // logged: the node kinds fall back to a resource load first).
  CCParticle* InstantiateParticle(std::string_view name) const;
  CCMarrow* InstantiateMarrow(std::string_view name) const;

  // A copy of the cached template (a new root object) and the copy's component T. None when the
  // template is missing (logged once per name); a copy without a T gives none but stays in
  // the scene (logged).
  template <class T>
  T* InstantiatePart(std::string_view name) {
    return ComponentOf<T>(Instantiate(partCache, "Prefabs/Part", name));
  }
  template <class T>
  T* InstantiateRdModule(std::string_view name) {
    return ComponentOf<T>(Instantiate(rdModule, "Prefabs/UI/RdModule", name));
  }
  template <class T>
  T* InstantiateModule(std::string_view name) {
    return ComponentOf<T>(Instantiate(module, "Prefabs/UI/module", name));
  }

  // Logs a miss once per folder and name, so that missing art asked for in every frame does not
  // flood the log.
  void ReportMissing(std::string_view folder, std::string_view name);

  // A copy of the template loaded from a resource path, when its root is a Node; none otherwise
  // (the node kinds' fallback when a name is not cached).
  template <class Node>
  static Node* InstantiateResource(std::string_view path) {
    std::shared_ptr<engine::Prefab> loaded = engine::Prefab::Load(path);
    return loaded && IsTemplateOf<Node>(*loaded) ? loaded->Instantiate()->GetComponent<Node>() : nullptr;
  }

  // Whether a template's root carries a component of the kind Kind (a node kind, say).
  template <class Kind>
  static bool IsTemplateOf(const engine::Prefab& prefab) {
    return RootHasKind(prefab, [](const engine::Component& c) { return dynamic_cast<const Kind*>(&c) != nullptr; });
  }

 private:
  using TemplateCache = std::map<std::string, std::shared_ptr<const engine::Prefab>, std::less<>>;

  AssetManager() = default;
  engine::GameObject* Instantiate(const TemplateCache& cache, std::string_view folder, std::string_view name);
  template <class T>
  static T* ComponentOf(engine::GameObject* copy) {
    if (!copy) return nullptr;
    T* component = copy->GetComponent<T>();
    if (!component) ReportMissingComponent(*copy);
    return component;
  }
  static void ReportMissingComponent(const engine::GameObject& copy);
  // The cached entry of that name; none for a miss.
  template <class Cache>
  static typename Cache::mapped_type Find(const Cache& cache, std::string_view name) {
    auto it = cache.find(name);
    return it == cache.end() ? nullptr : it->second;
  }
  template <class Node>
  static Node* InstantiateNode(const TemplateCache& cache, std::string_view name) {
    std::shared_ptr<const engine::Prefab> prefab = Find(cache, name);
    return prefab ? prefab->Instantiate()->GetComponent<Node>() : nullptr;
  }
  void LoadClips();
  void LoadSounds();
  using KindTest = bool (*)(const engine::Component&);
  static bool RootHasKind(const engine::Prefab& prefab, KindTest isKind);
  // Every template under folder for which isTemplate holds (any template without a test), by
  // its name.
  using TemplateTest = bool (*)(const engine::Prefab&);
  static void LoadTemplates(std::string_view folder, TemplateCache& cache, TemplateTest isTemplate = nullptr);

  bool isLoad = false;
  TemplateCache particleCache;
  TemplateCache marrowCache;
  std::map<std::string, std::shared_ptr<engine::AnimationClip>, std::less<>> animationClipCache;
  TemplateCache partCache;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> audioClipCache;
  TemplateCache rdModule;
  TemplateCache module;
  std::shared_ptr<engine::SpriteAtlas> bubbles;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace qb
