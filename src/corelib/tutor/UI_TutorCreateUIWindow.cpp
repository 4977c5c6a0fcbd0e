/*
 * Opens the window when both names are set and a UI_Manager exists. GoNext follows in either case,
 * so a step with an empty name does not hold up the tutorial.
 */
#include "corelib/tutor/UI_TutorCreateUIWindow.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_Window.h"

namespace qb {

void UI_TutorCreateUIWindow::OnBeginTutor(UI_TutorLayer*) {
  Arm();
  if (!WindowName.empty() && !LayerName.empty())
    if (auto* manager = UI_Manager::GetInstance())
      manager->CreateAndAddWindowByName<UI_Window>(WindowName, LayerName, UI_Manager::UIAddType::eSuperposition);
  GoNext();
}

}  // namespace qb
