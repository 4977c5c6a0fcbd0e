#include "scene/AssetManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace qb {

namespace {
std::unique_ptr<AssetManager>& Instance() {
  static std::unique_ptr<AssetManager> instance;
  return instance;
}
}  // namespace

AssetManager& AssetManager::GetInstance() {
  if (!Instance()) Instance().reset(new AssetManager());
  return *Instance();
}

void AssetManager::ResetForTests() { Instance().reset(); }

void AssetManager::Load() {
  if (isLoad) return;
  bubbles = engine::SpriteAtlas::Load("Atlas/bubbles");
  LoadTemplates("Prefabs/Part", partCache);
  LoadTemplates("Prefabs/UI/RdModule", rdModule);
  LoadTemplates("Prefabs/UI/module", module);
  isLoad = true;
}

void AssetManager::LoadTemplates(std::string_view folder, TemplateCache& cache) {
  for (const std::string& path : engine::Resources::List(folder)) {
    std::shared_ptr<const engine::Prefab> prefab = engine::Prefab::Load(path);
    if (!prefab) continue;
    // Of two templates with one name the later-listed wins.
    cache[prefab->name()] = prefab;
    engine::Log::Debug("{}", prefab->name());
  }
}

std::shared_ptr<const engine::Prefab> AssetManager::Find(const TemplateCache& cache, std::string_view name) {
  auto it = cache.find(name);
  return it == cache.end() ? nullptr : it->second;
}

std::shared_ptr<const engine::Prefab> AssetManager::GetPartAsset(std::string_view name) const {
  return Find(partCache, name);
}

std::shared_ptr<const engine::Prefab> AssetManager::GetRdModuleAsset(std::string_view name) const {
  return Find(rdModule, name);
}

std::shared_ptr<const engine::Prefab> AssetManager::GetModuleAsset(std::string_view name) const {
  return Find(module, name);
}

std::shared_ptr<engine::Sprite> AssetManager::GetSprite(std::string_view name) const {
  return bubbles ? bubbles->GetSprite(name) : nullptr;
}

engine::GameObject* AssetManager::Instantiate(const TemplateCache& cache, std::string_view folder,
                                              std::string_view name) {
  if (std::shared_ptr<const engine::Prefab> prefab = Find(cache, name)) return prefab->Instantiate();
  if (reportedMissing_.insert(fmt::format("{}/{}", folder, name)).second)
    engine::Log::Warning("AssetManager: no template \"{}\" in \"{}\"", name, folder);
  return nullptr;
}

void AssetManager::ReportMissingComponent(const engine::GameObject& copy) {
  engine::Log::Warning("AssetManager: the copy of \"{}\" lacks the component asked for; it stays in the scene",
                       copy.name());
}

}  // namespace qb
