#include "corelib/CorelibComponents.h"

#include "corelib/asset/AssetRefAutoRelease.h"
#include "corelib/asset/ReleaseObjectsHelper.h"
#include "corelib/window/UI_AutoUnregisterRefreshEvent.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Window.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Prefab.h"

namespace qb {

void RegisterCorelibComponents() {
  engine::ComponentTypes::Register<UI_Window>("UI_Window");
  engine::ComponentTypes::Register<UI_WindowBase>("UI_WindowBase");
  engine::ComponentTypes::Register<UI_Base>("UI_Base");
  engine::ComponentTypes::Register<UI_AutoUnregisterRefreshEvent>("UI_AutoUnregisterRefreshEvent");
  engine::ComponentTypes::Register<AssetRefAutoRelease>("AssetRefAutoRelease");
  engine::ComponentTypes::Register<ReleaseObjectsHelper>("ReleaseObjectsHelper");
}

}  // namespace qb
