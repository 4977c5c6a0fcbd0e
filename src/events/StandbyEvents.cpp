/*
 * Answers the level-start window's questions about two events by forwarding them to the seams of
 * those events. Each call looks the seam up again, so a model installed or removed in between
 * counts at once and no pointer is kept here. A missing model gives false, 0 or an empty list.
 */
#include "events/StandbyEvents.h"

#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "screens/seams/IScreensDrillSystem.h"

namespace qb {

namespace {
// Without the event's model nothing is open and every count is 0.
IScreensDrillSystem* Drill() { return IScreensDrillSystem::Get(); }
// Null while no model is installed, so every use tests it first.
IScreensUnicornSystem* Race() { return IScreensUnicornSystem::Get(); }
}  // namespace

bool StandbyEvents::IsDrillOpen() { return Drill() && Drill()->IsOpen(); }
int32_t StandbyEvents::GetFuelCount() const { return Drill() ? Drill()->GetFuelCount() : 0; }
int32_t StandbyEvents::MaxFuelCount() const { return Drill() ? Drill()->MaxFuelCount() : 0; }
int64_t StandbyEvents::GetDrillCountDown() { return Drill() ? Drill()->GetCountDown() : 0; }

void StandbyEvents::OpenDrillWindow() {
  // Without an existing manager the request is dropped.
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->CreateAndAddWindowByName<engine::GameObject>(kDrillWindow, UI_ManagerEx::kPopupLayer,
                                                          UI_Manager::UIAddType::eSuperposition);
}

bool StandbyEvents::IsUnicornOpen() { return Race() && Race()->IsUnicornOpen(); }
int64_t StandbyEvents::GetUnicornTimeLong() { return Race() ? Race()->GetUnicornTimeLong() : 0; }
std::vector<IStandbyEvents::Racer> StandbyEvents::GetUniMemberVec(bool sort, bool save) {
  // The empty list names its type because both sides of the conditional need a common one.
  return Race() ? Race()->GetUniMemberVec(sort, save) : std::vector<Racer>{};
}
int32_t StandbyEvents::GoalLevel() const { return Race() ? Race()->GetGoalLevel() : 0; }

}  // namespace qb
