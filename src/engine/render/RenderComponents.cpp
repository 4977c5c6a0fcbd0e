/*
 * Registers the concrete drawing components by name; Renderer, a base class, is not among them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// The names are plain strings, not derived from the classes, so renaming a class does not change
// its registered name. A new component kind here needs its own line.
void RegisterRenderComponents() {
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<LineRenderer>("LineRenderer");
  ComponentTypes::Register<TrailRenderer>("TrailRenderer");
  ComponentTypes::Register<MeshFilter>("MeshFilter");
  ComponentTypes::Register<MeshRenderer>("MeshRenderer");
  ComponentTypes::Register<TextMesh>("TextMesh");
  ComponentTypes::Register<Camera>("Camera");
}

}  // namespace engine
