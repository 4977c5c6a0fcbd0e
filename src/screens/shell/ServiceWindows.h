#pragma once
#include "services/seams/IServiceWindows.h"

namespace qb {

// The screens the services open, as the game's windows: the busy spinner, the no-network tip,
// the reward window and the cloud conflict in "Popup", and the home page of the loaded main
// menu. Installed while it lives.
class ServiceWindows : public IServiceWindows {
 public:
  ServiceWindows() { Install(this); }
  ~ServiceWindows() override {
    if (Get() == this) Install(nullptr);
  }
  ServiceWindows(const ServiceWindows&) = delete;
  ServiceWindows& operator=(const ServiceWindows&) = delete;

  IUIFormLoading* PopUpLoading() override;
  void RemoveLoading() override;
  IUIFormTips* PopUpTips() override;
  IUIFormItemGet* PopUpItemGet() override;
  IUIFormConflict* PopUpConflict() override;
  IUIFormMainMenu* FindMainMenu() override;
};

}  // namespace qb
