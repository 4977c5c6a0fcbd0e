/*
 * Hands the camera on the same object to the window manager at start, if both exist.
 */
#include "corelib/window/UI_DefaultCameraRegister.h"

#include "corelib/window/UI_Manager.h"
#include "engine/render/Camera.h"

namespace qb {

void UI_DefaultCameraRegister::Start() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  if (UI_Manager* manager = UI_Manager::GetInstance()) manager->SetUIDefaultCamera(camera);
}

}  // namespace qb
