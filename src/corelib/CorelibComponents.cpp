/*
 * Fills the engine's component table with the core library's window, asset, pool, registry,
 * tutorial and back-key components, each under a string equal to its class name. The last two
 * calls hand over to separate registration functions, one for the widgets and one for the clip
 * animation track kinds, so a single call prepares all three groups. No state is kept here; the
 * entries live in the engine's table and in whatever those two functions fill.
 */
#include "corelib/CorelibComponents.h"

#include "corelib/asset/AssetRefAutoRelease.h"
#include "corelib/asset/ReleaseObjectsHelper.h"
#include "corelib/backkey/UI_BackKeyEventRegister.h"
#include "corelib/clipanim/ClipAnimationTrackKinds.h"
#include "corelib/pool/ParticleSystemExtend.h"
#include "corelib/registry/SignSceneObject.h"
#include "corelib/tutor/UI_RayIgnore.h"
#include "corelib/tutor/UI_TutorClick.h"
#include "corelib/tutor/UI_TutorShowObject.h"
#include "corelib/tutor/UI_TutorLayer.h"
#include "corelib/widgets/WidgetComponents.h"
#include "corelib/window/UI_AutoUnregisterRefreshEvent.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_CanvasSortingLayerOption.h"
#include "corelib/window/UI_DefaultCameraRegister.h"
#include "corelib/window/UI_Window.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Prefab.h"

namespace qb {

void RegisterCorelibComponents() {
  // The string, not the C++ type, is what a layout refers to. If a class is renamed, keep its
  // string, or layouts that use the old name no longer find it.
  engine::ComponentTypes::Register<UI_Window>("UI_Window");
  engine::ComponentTypes::Register<UI_WindowBase>("UI_WindowBase");
  engine::ComponentTypes::Register<UI_Base>("UI_Base");
  engine::ComponentTypes::Register<UI_AutoUnregisterRefreshEvent>("UI_AutoUnregisterRefreshEvent");
  engine::ComponentTypes::Register<AssetRefAutoRelease>("AssetRefAutoRelease");
  engine::ComponentTypes::Register<ReleaseObjectsHelper>("ReleaseObjectsHelper");
  engine::ComponentTypes::Register<ParticleSystemExtend>("ParticleSystemExtend");
  engine::ComponentTypes::Register<SignSceneObject>("SignSceneObject");
  engine::ComponentTypes::Register<UI_TutorLayer>("UI_TutorLayer");
  engine::ComponentTypes::Register<UI_RayIgnore>("UI_RayIgnore");
  engine::ComponentTypes::Register<UI_TutorClick>("UI_TutorClick");
  engine::ComponentTypes::Register<UI_TutorShowObject>("UI_TutorShowObject");
  engine::ComponentTypes::Register<UI_CanvasSortingLayerOption>("UI_CanvasSortingLayerOption");
  engine::ComponentTypes::Register<UI_DefaultCameraRegister>("UI_DefaultCameraRegister");
  engine::ComponentTypes::Register<UI_BackKeyEventRegister>("UI_BackKeyEventRegister");
  RegisterWidgetComponents();
  RegisterClipAnimationTrackKinds();
}

}  // namespace qb
