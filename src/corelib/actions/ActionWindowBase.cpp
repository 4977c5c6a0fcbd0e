/*
 * Adds the layer and window names to the base settings, and finds an owning window by walking up
 * from an object.
 */
#include "corelib/actions/ActionWindowBase.h"

#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"

namespace qb {

void ActionWindowBase::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  layerName_ = engine::DocumentReader::Text(entry, "layerName_", layerName_, where);
  windowName_ = engine::DocumentReader::Text(entry, "windowName_", windowName_, where);
}

// Null when there is no object or no window above it, so callers must check.
UI_Window* ActionWindowBase::OwningWindow(engine::GameObject* obj) { return obj ? obj->GetComponentInParent<UI_Window>() : nullptr; }

}  // namespace qb
