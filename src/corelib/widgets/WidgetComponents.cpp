/*
 * Registers the widget component types with the engine under string keys equal to their class
 * names.
 */
#include "corelib/widgets/WidgetComponents.h"

#include "corelib/widgets/PlayableDirectorControl.h"
#include "corelib/widgets/RendererShaderPropertyRandomControl.h"
#include "corelib/widgets/UI_CheckBox.h"
#include "corelib/widgets/UI_CheckBoxGroup.h"
#include "corelib/widgets/UI_EventDrugExtend.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/widgets/UI_EventExtendLimitBase.h"
#include "corelib/widgets/UI_Gray.h"
#include "corelib/widgets/UI_GrayGroup.h"
#include "corelib/widgets/UI_NestedScrollRect.h"
#include "corelib/widgets/UI_ParticleRenderOption.h"
#include "corelib/widgets/UI_ParticleRenderUVUnTimeScale.h"
#include "corelib/widgets/UI_RebuiildLayout.h"
#include "corelib/widgets/UI_ReferenceImage.h"
#include "corelib/widgets/UI_ToggleExtend.h"
#include "engine/core/Prefab.h"

namespace qb {

// A widget kind that templates are to name needs a line here and its header included above. The
// key is a plain string, separate from the type argument, so renaming a class does not change it;
// templates that use the old name depend on the key staying as it is.
void RegisterWidgetComponents() {
  engine::ComponentTypes::Register<UI_CheckBox>("UI_CheckBox");
  engine::ComponentTypes::Register<UI_CheckBoxGroup>("UI_CheckBoxGroup");
  engine::ComponentTypes::Register<UI_EventExtend>("UI_EventExtend");
  // The base is usable as a kind of its own, since IsApply has a body; placed as it is, it blocks
  // nothing.
  engine::ComponentTypes::Register<UI_EventExtendLimitBase>("UI_EventExtendLimitBase");
  engine::ComponentTypes::Register<UI_EventDrugExtend>("UI_EventDrugExtend");
  engine::ComponentTypes::Register<UI_NestedScrollRect>("UI_NestedScrollRect");
  engine::ComponentTypes::Register<UI_ToggleExtend>("UI_ToggleExtend");
  // The key repeats the spelling of the class, double i included, and templates have to match it
  // letter for letter.
  engine::ComponentTypes::Register<UI_RebuiildLayout>("UI_RebuiildLayout");
  engine::ComponentTypes::Register<UI_ReferenceImage>("UI_ReferenceImage");
  engine::ComponentTypes::Register<UI_Gray>("UI_Gray");
  engine::ComponentTypes::Register<UI_GrayGroup>("UI_GrayGroup");
  engine::ComponentTypes::Register<UI_ParticleRenderOption>("UI_ParticleRenderOption");
  engine::ComponentTypes::Register<UI_ParticleRenderUVUnTimeScale>("UI_ParticleRenderUVUnTimeScale");
  engine::ComponentTypes::Register<RendererShaderPropertyRandomControl>("RendererShaderPropertyRandomControl");
  engine::ComponentTypes::Register<PlayableDirectorControl>("PlayableDirectorControl");
}

}  // namespace qb
