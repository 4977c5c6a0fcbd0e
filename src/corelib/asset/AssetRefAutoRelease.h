#pragma once
#include <string>

#include "engine/core/Component.h"

namespace qb {

// Rides on a template loaded through AssetRefManager, so every instance made from it holds one
// reference of the template's key while it lives. An empty key manages nothing.
class AssetRefAutoRelease : public engine::Component {
 public:
  const std::string& Key() const { return mKey_; }
  void SetKey(std::string key) { mKey_ = std::move(key); }

  // Fields: "mKey_".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Awake() override;
  // Gives the reference back while the manager exists (not once the run is quitting).
  void OnDestroy() override;

 private:
  std::string mKey_;
};

}  // namespace qb
