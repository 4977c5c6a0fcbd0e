/*
 * Ties each UI component class to the string it is registered under, in one function that has to
 * run before anything looks these kinds up by name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// The names are plain strings, separate from the template arguments, so renaming a class does not
// change its registered name. A new UI component needs its header above and a line here. Graphic
// is not in the list though Toggle refers to it, while Selectable is registered in its own right
// beside Toggle, which derives from it.
void RegisterUiComponents() {
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<CanvasScaler>("CanvasScaler");
  ComponentTypes::Register<CanvasGroup>("CanvasGroup");
  ComponentTypes::Register<RectTransform>("RectTransform");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Localize>("Localize");
  ComponentTypes::Register<EventSystem>("EventSystem");
  ComponentTypes::Register<Selectable>("Selectable");
  ComponentTypes::Register<Button>("Button");
  ComponentTypes::Register<Toggle>("Toggle");
  ComponentTypes::Register<ToggleGroup>("ToggleGroup");
  ComponentTypes::Register<Slider>("Slider");
  ComponentTypes::Register<ScrollRect>("ScrollRect");
  ComponentTypes::Register<RecyclingScroller>("RecyclingScroller");
  ComponentTypes::Register<RectMask2D>("RectMask2D");
  ComponentTypes::Register<InputField>("InputField");
  // This and the vertical kind share the header HorizontalOrVerticalLayoutGroup.h; the grid has
  // its own.
  ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace engine
