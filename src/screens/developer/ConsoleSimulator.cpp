/*
 * Polls both keys in Update and keeps the open panel in a handle. F1 is tested before F2, so when
 * both go down in one frame the held panel closes and a fresh one opens.
 */
#include "screens/developer/ConsoleSimulator.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/input/Input.h"
#include "screens/developer/UIFormGoldFinger.h"

namespace qb {

void ConsoleSimulator::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::F1) && goldFinger) {
    goldFinger->Close(true);
    goldFinger.Reset();
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::F2) && !goldFinger) OpenPanel();
}

void ConsoleSimulator::OpenPanel() {
  // With no manager or no form returned, the handle stays empty and the next F2 tries again.
  UI_Manager* manager = UI_Manager::Existing();
  if (UIFormGoldFinger* panel = manager ? UI_ManagerEx::PopUpForm<UIFormGoldFinger>(manager) : nullptr)
    goldFinger = engine::Handle<UIFormGoldFinger>(panel);
}

}  // namespace qb
