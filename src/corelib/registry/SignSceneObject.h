#pragma once
#include <string>

#include "engine/core/Component.h"

namespace qb {

// Registers its object under a sign name while it exists. Fields: "mSignName_", "mOverwrite_".
class SignSceneObject : public engine::Component {
 public:
  void Deserialize(const engine::Fields& fields) override;

  std::string mSignName_;
  bool mOverwrite_ = true;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace qb
