#pragma once
#include "engine/core/Component.h"

namespace qb {

// Makes the camera on its object the window manager's default UI camera; every scene build
// clears that camera, so a scene that wants one gives its camera this component.
class UI_DefaultCameraRegister : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace qb
