/*
 * Fills name-keyed maps from the resource folders in one Load, then answers lookups from those
 * maps alone. Templates and animation clips are keyed by their own names, sounds by their resource
 * paths. Until Load has run the maps are empty and each lookup misses. Plain lookups miss
 * silently; parts and UI modules are made through Instantiate, which reports a miss through a set
 * that remembers what was already logged.
 */
#include "scene/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"

namespace qb {

namespace {
// The owner sits in a function's static so that ResetForTests can drop the manager and GetInstance
// can build another. References taken before a reset are dangling after it.
std::unique_ptr<AssetManager>& Instance() {
  static std::unique_ptr<AssetManager> instance;
  return instance;
}

}  // namespace

AssetManager& AssetManager::GetInstance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!Instance()) Instance().reset(new AssetManager());
  return *Instance();
}

void AssetManager::ResetForTests() { Instance().reset(); }

void AssetManager::Load() {
  if (isLoad) return;
  bubbles = engine::SpriteAtlas::Load("Atlas/bubbles");
  // The test keeps out templates whose root lacks the node kind, so a name found in this cache can
  // be made into that node.
  LoadTemplates("Prefabs\\Particles", particleCache, IsTemplateOf<CCParticle>);
  LoadTemplates("Prefabs\\Marrow", marrowCache, IsTemplateOf<CCMarrow>);
  LoadClips();
  LoadTemplates("Prefabs/Part", partCache);
  LoadSounds();
  LoadTemplates("Prefabs/UI/RdModule", rdModule);
  LoadTemplates("Prefabs/UI/module", module);
  // Set last, so IsLoaded stays false while the folders are still being read.
  isLoad = true;
}

void AssetManager::LoadClips() {
  for (const std::string& path : engine::Resources::List("Clips")) {
    std::shared_ptr<engine::AnimationClip> clip = engine::AnimationClip::Load(path);
    if (!clip) continue;
    // Of two clips with one name the later-listed stays.
    animationClipCache[clip->name()] = clip;
    engine::Log::Debug("{}", clip->name());
  }
}

// The key is the resource path, "sounds/" and the clip's name with its subfolders.
void AssetManager::LoadSounds() {
  constexpr std::string_view kFolder = "sounds/";
  for (const std::string& path : engine::Resources::List("sounds")) {
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(path);
    if (!clip) continue;
    audioClipCache[path] = clip;
    // Only the log drops the folder: "sounds/gameplay/coin_get" is the key, "gameplay/coin_get"
    // the logged text.
    engine::Log::Debug("{}", std::string_view(path).substr(kFolder.size()));
  }
}

// Judged by making each of the root's component types once (the template never runs anything).
bool AssetManager::RootHasKind(const engine::Prefab& prefab, KindTest isKind) {
  auto components = prefab.document().find("components");
  if (components == prefab.document().end() || !components->is_array()) return false;
  for (const auto& c : *components) {
    if (!c.is_object()) continue;
    // An entry whose type cannot be made is passed over. The test is a dynamic_cast on the made
    // object, so a type derived from the wanted kind counts too.
    std::unique_ptr<engine::Component> made = engine::ComponentTypes::Make(c.value("type", std::string()));
    if (made && isKind(*made)) return true;
  }
  return false;
}

void AssetManager::LoadTemplates(std::string_view folder, TemplateCache& cache, TemplateTest isTemplate) {
  for (const std::string& path : engine::Resources::List(folder)) {
    std::shared_ptr<const engine::Prefab> prefab = engine::Prefab::Load(path);
    if (!prefab || (isTemplate && !isTemplate(*prefab))) continue;
    // Of two templates with one name the later-listed wins.
    cache[prefab->name()] = prefab;
    engine::Log::Debug("{}", prefab->name());
  }
}

std::shared_ptr<const engine::Prefab> AssetManager::GetParticle(std::string_view name) const {
  return Find(particleCache, name);
}

CCParticle* AssetManager::InstantiateParticle(std::string_view name) const {
  return InstantiateNode<CCParticle>(particleCache, name);
}

std::shared_ptr<const engine::Prefab> AssetManager::GetMarrow(std::string_view name) const {
  return Find(marrowCache, name);
}

std::shared_ptr<engine::AnimationClip> AssetManager::GetAimationClip(std::string_view name) const {
  return Find(animationClipCache, name);
}

CCMarrow* AssetManager::InstantiateMarrow(std::string_view name) const {
  return InstantiateNode<CCMarrow>(marrowCache, name);
}

std::shared_ptr<const engine::Prefab> AssetManager::GetPartAsset(std::string_view name) const {
  return Find(partCache, name);
}

std::shared_ptr<engine::AudioClip> AssetManager::GetAudioClipAsset(std::string_view name) const {
  return Find(audioClipCache, name);
}

std::shared_ptr<const engine::Prefab> AssetManager::GetRdModuleAsset(std::string_view name) const {
  return Find(rdModule, name);
}

std::shared_ptr<const engine::Prefab> AssetManager::GetModuleAsset(std::string_view name) const {
  return Find(module, name);
}

std::shared_ptr<engine::Sprite> AssetManager::GetSprite(std::string_view name) const {
  // There is no atlas before Load, and then any name gives none.
  return bubbles ? bubbles->GetSprite(name) : nullptr;
}

// The folder plays no part in the lookup; it only tells misses of the same name in different
// caches apart.
engine::GameObject* AssetManager::Instantiate(const TemplateCache& cache, std::string_view folder,
                                              std::string_view name) {
  if (std::shared_ptr<const engine::Prefab> prefab = Find(cache, name)) return prefab->Instantiate();
  ReportMissing(folder, name);
  return nullptr;
}

void AssetManager::ReportMissing(std::string_view folder, std::string_view name) {
  // insert reports true only for a new key, so a repeated miss stays quiet until the manager
  // itself is replaced.
  if (reportedMissing_.insert(fmt::format("{}/{}", folder, name)).second)
    engine::Log::Warning("AssetManager: no template \"{}\" in \"{}\"", name, folder);
}

void AssetManager::ReportMissingComponent(const engine::GameObject& copy) {
  engine::Log::Warning("AssetManager: the copy of \"{}\" lacks the component asked for; it stays in the scene",
                       copy.name());
}

}  // namespace qb
