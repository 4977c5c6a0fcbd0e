/*
 * Wraps a particle system as a node and reacts when it stops. OnCreated caches the system and
 * subscribes to its stop event, which then runs the handler and the remove or hide flags. Sorting
 * is applied straight to the renderers below the object.
 */
#include "scene/CCParticle.h"

#include "engine/render/Renderer.h"
#include "scene/AssetManager.h"

namespace qb {

CCParticle* CCParticle::Create(std::string_view name) {
  if (CCParticle* node = AssetManager::GetInstance().InstantiateParticle(name)) return node;
  if (CCParticle* node = AssetManager::InstantiateResource<CCParticle>(name)) return node;
  AssetManager::GetInstance().ReportMissing("Prefabs/Particles", name);
  return nullptr;
}

void CCParticle::OnCreated() {
  CCNode::OnCreated();
  particle_ = GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* system = particle_.Get()) {
    engine::Handle<CCParticle> self(this);
    system->onStopped().Add([self] {
      if (CCParticle* node = self.Get()) node->OnParticleSystemStopped();
    });
  }
}

void CCParticle::OnParticleSystemStopped() {
  if (onParticleSystemStopped) onParticleSystemStopped();
  // The handler above runs first, while the object is still active. Destruction waits for the end
  // of the frame, so with both flags set the object is also hidden until then.
  if (isRemoveWhenStop) engine::Destroy(gameObject());
  if (isHideWhenStop) gameObject()->SetActive(false);
}

void CCParticle::Play() {
  if (engine::ParticleSystem* system = particle_.Get()) system->Play();
}

void CCParticle::SetColor(engine::Color color) {
  if (engine::ParticleSystem* system = particle_.Get()) system->SetStartColor(color);
}

template <class Set>
void CCParticle::ForEachRenderer(Set set) {
  for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>()) set(*renderer);
}

// Replaces the base cascade: the renderers found are set whatever the child nodes' cascade flags
// say, and those nodes' stored layers stay unchanged.
void CCParticle::SetSortingLayerName(const std::string& sortingLayerName) {
  _sortingLayer = sortingLayerName;
  ForEachRenderer([&](engine::Renderer& r) { r.SetSortingLayerName(sortingLayerName); });
}

void CCParticle::SetSortingOrder(int32_t order) {
  _orderInLayer = order;
  ForEachRenderer([&](engine::Renderer& r) { r.SetSortingOrder(order); });
}

void CCParticle::Deserialize(const engine::Fields& fields) {
  CCNode::Deserialize(fields);
  fields.Read("isRemoveWhenStop", isRemoveWhenStop);
  fields.Read("isHideWhenStop", isHideWhenStop);
}

}  // namespace qb
