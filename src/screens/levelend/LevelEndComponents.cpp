/*
 * Ties the names used in the pop-up layouts to the C++ classes that implement them. Each call
 * pairs one class with one string, and the string is what a layout has to spell exactly. The calls
 * do not build on one another, so their order is free.
 */
#include "screens/levelend/LevelEndComponents.h"

#include "engine/core/Prefab.h"
#include "screens/levelend/LevelEndWindows.h"
#include "screens/levelend/Noads_board.h"
#include "screens/levelend/Teach.h"
#include "screens/levelend/UIFormAdd10balls.h"
#include "screens/levelend/UIFormHelp.h"
#include "screens/levelend/UIFormItemShop.h"
#include "screens/levelend/UIFormPause.h"
#include "screens/levelend/UIFormPlayOn.h"
#include "screens/levelend/UIFormReplay.h"
#include "screens/levelend/UIFormTeach.h"
#include "screens/levelend/UIFormWin.h"

namespace qb {

// Run this before a layout naming one of these kinds is built. A new component class for these
// pop-ups needs its own call here; plain helpers such as DifficultyLook and EndCoinBoard are not
// components and are held by value or called directly.
void RegisterLevelEndComponents() {
  engine::ComponentTypes::Register<LevelEndWindows>("LevelEndWindows");
  engine::ComponentTypes::Register<Noads_board>("Noads_board");
  engine::ComponentTypes::Register<Teach>("Teach");
  engine::ComponentTypes::Register<UIFormAdd10balls>("UIFormAdd10balls");
  engine::ComponentTypes::Register<UIFormHelp>("UIFormHelp");
  engine::ComponentTypes::Register<UIFormItemShop>("UIFormItemShop");
  engine::ComponentTypes::Register<UIFormPause>("UIFormPause");
  engine::ComponentTypes::Register<UIFormPlayOn>("UIFormPlayOn");
  engine::ComponentTypes::Register<UIFormReplay>("UIFormReplay");
  engine::ComponentTypes::Register<UIFormTeach>("UIFormTeach");
  engine::ComponentTypes::Register<UIFormWin>("UIFormWin");
}

}  // namespace qb
