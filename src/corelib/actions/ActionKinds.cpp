/*
 * Builds the table that turns the "$type" of a document entry into a filled element, and registers
 * the same kinds by label with GameProtoTypeActionManager. Both happen on the first call of
 * ActionKinds, and later calls return the same table. Nested sequences come back to this table
 * from their ReadFields, so one lookup can lead to a whole tree of elements.
 */
#include "corelib/actions/ActionKinds.h"

#include "corelib/actions/ActionButtonTouchBase.h"
#include "corelib/actions/ActionScale.h"
#include "corelib/actions/ActionSequence.h"
#include "corelib/actions/ActionWindowKinds.h"
#include "corelib/actions/Action_CanvasGroup_Fade.h"
#include "corelib/actions/Action_Common_ChangeScene.h"
#include "corelib/actions/Action_Common_CustomLog.h"
#include "corelib/actions/Action_Common_DelayTime.h"
#include "corelib/actions/Action_Common_PlaySound.h"
#include "corelib/actions/Action_Common_PlaySoundEx.h"
#include "corelib/actions/Action_Common_PlayVibrate.h"
#include "corelib/actions/Action_SceneObject_ActivateOrDeActivate.h"
#include "corelib/actions/Action_SceneObject_Destory.h"
#include "corelib/actions/Action_Transform_Move.h"
#include "corelib/actions/Action_Transform_Rotate.h"
#include "corelib/actions/GameProtoTypeActionManager.h"

namespace qb {

namespace {

// Kind must offer static Create and GetActionTypeName. The name is passed separately from
// Kind::kTypeName, so keep the two equal; otherwise TypeName() reports something other than the
// key used in documents.
template <typename Kind>
void Add(engine::KindTable<ActionBase>& table, const char* name) {
  // For "ActionScale" this creates an ActionScale and calls its ReadFields, which reads the base
  // settings, then the tween settings, then scale_. The virtual call is what lets one loader serve
  // all the kinds.
  table.Add(name, [](const nlohmann::json& entry, const std::string& where) {
    std::unique_ptr<ActionBase> element = Kind::Create();
    element->ReadFields(entry, where);
    return element;
  });
  // This route hands out bare elements: Create runs without ReadFields, so the fields keep their
  // defaults.
  GameProtoTypeActionManager::GetInstance()->RegistGameAction(Kind::GetActionTypeName(), &Kind::Create);
}

// A new kind needs a line here before documents can name it. Nothing in this function may read an
// element, because ActionSequence::ReadFields calls ActionKinds() and would re-enter the static
// while it is still being initialised.
engine::KindTable<ActionBase> MakeKinds() {
  engine::KindTable<ActionBase> table;
  Add<ActionSequence>(table, "ActionSequence");
  Add<Action_Common_DelayTime>(table, "Action_Common_DelayTime");
  Add<Action_Common_CustomLog>(table, "Action_Common_CustomLog");
  Add<Action_SceneObject_ActivateOrDeActivate>(table, "Action_SceneObject_ActivateOrDeActivate");
  Add<Action_Transform_Move>(table, "Action_Transform_Move");
  Add<Action_Transform_Rotate>(table, "Action_Transform_Rotate");
  Add<ActionScale>(table, "ActionScale");
  Add<Action_CanvasGroup_Fade>(table, "Action_CanvasGroup_Fade");
  Add<Action_Common_ChangeScene>(table, "Action_Common_ChangeScene");
  Add<Action_SceneObject_Destory>(table, "Action_SceneObject_Destory");
  Add<Action_Common_PlaySound>(table, "Action_Common_PlaySound");
  Add<Action_Common_PlaySoundEx>(table, "Action_Common_PlaySoundEx");
  Add<Action_Common_PlayVibrate>(table, "Action_Common_PlayVibrate");
  Add<Action_Common_CreateWindow>(table, "Action_Common_CreateWindow");
  Add<Action_Common_RemoveWindow>(table, "Action_Common_RemoveWindow");
  Add<Action_Common_NotifyWindowRunOutAction>(table, "Action_Common_NotifyWindowRunOutAction");
  Add<Action_Common_RemoveOwnedWindow>(table, "Action_Common_RemoveOwnedWindow");
  Add<Action_Common_NotifyRemoveOwnedWindow>(table, "Action_Common_NotifyRemoveOwnedWindow");
  Add<Action_WindowCreateRemoveEventCall>(table, "Action_WindowCreateRemoveEventCall");
  Add<Action_Common_ChangeWindowVisibleStatus>(table, "Action_Common_ChangeWindowVisibleStatus");
  Add<Action_Common_RemoveButtonTouch>(table, "Action_Common_RemoveButtonTouch");
  Add<Action_Common_EnableButtonTouch>(table, "Action_Common_EnableButtonTouch");
  return table;
}

}  // namespace

const engine::KindTable<ActionBase>& ActionKinds() {
  // Until this first runs, the manager has received none of these kinds from here.
  static const engine::KindTable<ActionBase> kinds = MakeKinds();
  return kinds;
}

}  // namespace qb
