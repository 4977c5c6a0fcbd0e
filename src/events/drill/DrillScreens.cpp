/*
 * Passes the screens' calls about the drilling event on to the bound DrillSystem, so the fuel cap,
 * saving and icon refresh stay in the model. MaxFuelCount needs no model and returns the class
 * constant.
 */
#include "events/drill/DrillScreens.h"

#include "events/drill/DrillSystem.h"

namespace qb {

// Not a plain query: like GetCountDown, it can make the model reset its record.
bool DrillScreens::IsOpen() { return model_.IsOpen(); }
bool DrillScreens::IsPullSucces() const { return model_.IsPullSucces(); }
void DrillScreens::InitConfigData(bool isRefresh) { model_.InitConfigData(isRefresh); }
int64_t DrillScreens::GetCountDown() { return model_.GetCountDown(); }
int32_t DrillScreens::GetFuelCount() const { return model_.GetFuelCount(); }
void DrillScreens::SetFuelCount(int32_t count) { model_.SetFuelCount(count); }
int32_t DrillScreens::MaxFuelCount() const { return DrillSystem::MaxFuelCount; }
int32_t DrillScreens::GetIncreFuelCount() const { return model_.GetIncreFuelCount(); }
bool DrillScreens::IsFristOpen() const { return model_.IsFristOpen(); }
void DrillScreens::SetFristOpen(bool value) { model_.SetFristOpen(value); }
bool DrillScreens::IsFristFullFuel() const { return model_.IsFristFullFuel(); }
void DrillScreens::SetFristFullFuel(bool value) { model_.SetFristFullFuel(value); }

}  // namespace qb
