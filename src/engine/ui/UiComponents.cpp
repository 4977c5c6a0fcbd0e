#include "engine/ui/UiComponents.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiComponents() {
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<CanvasScaler>("CanvasScaler");
  ComponentTypes::Register<CanvasGroup>("CanvasGroup");
  ComponentTypes::Register<RectTransform>("RectTransform");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Localize>("Localize");
}

}  // namespace engine
