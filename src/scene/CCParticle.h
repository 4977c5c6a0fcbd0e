#pragma once
#include <string>
#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "scene/CCNode.h"

namespace qb {

// The node of a particle effect made from a particle template: it plays the particle system on
// its object and, when the system has stopped (its last particle dead), calls back and then,
// as the template says, destroys or deactivates its object. Its sorting applies to every
// renderer of the effect (sub-emitters included) and is not handed to child nodes.
class CCParticle : public CCNode {
 public:
  // A copy of the cached particle template of that name, else of a particle template loaded
  // from that resource path; none when neither exists (logged once per name).
  static CCParticle* Create(std::string_view name);

  void Play();
  // The start colour of the effect's own system.
  void SetColor(engine::Color color);
  void SetReleaseCallBack(ActionCallback callback) { onParticleSystemStopped = std::move(callback); }
  // Every renderer on the object and its active descendants, the node's own first.
  void SetSortingLayerName(const std::string& sortingLayerName) override;
  void SetSortingOrder(int32_t order) override;
  engine::ParticleSystem* particle() const { return particle_.Get(); }

  // Fields of CCNode, and "isRemoveWhenStop", "isHideWhenStop".
  void Deserialize(const engine::Fields& fields) override;

  bool isRemoveWhenStop = false;
  bool isHideWhenStop = false;
  // Runs when the system stops, before the object goes, so it can still read the node.
  ActionCallback onParticleSystemStopped;

 protected:
  void OnCreated() override;

 private:
  void OnParticleSystemStopped();
  template <class Set>
  void ForEachRenderer(Set set);

  engine::Handle<engine::ParticleSystem> particle_;
};

}  // namespace qb
