#pragma once
#include "services/seams/IUIFormConflict.h"
#include "services/seams/IUIFormItemGet.h"
#include "services/seams/IUIFormLoading.h"
#include "services/seams/IUIFormMainMenu.h"
#include "services/seams/IUIFormTips.h"
#include "services/seams/Installed.h"

namespace qb {

// The screens the services open, installed by the screens layer. Each pop-up opens in the layer
// "Popup" by its class name and is none when it cannot be opened.
class IServiceWindows : public Installed<IServiceWindows> {
 public:
  virtual ~IServiceWindows() = default;
  virtual IUIFormLoading* PopUpLoading() = 0;
  virtual void RemoveLoading() = 0;
  // RemoveLoading on the installed screens, when there are any.
  static void RemoveLoadingIfAny() {
    if (IServiceWindows* windows = Get()) windows->RemoveLoading();
  }
  virtual IUIFormTips* PopUpTips() = 0;
  virtual IUIFormItemGet* PopUpItemGet() = 0;
  virtual IUIFormConflict* PopUpConflict() = 0;
  // The main menu of the loaded scene; none while the player is in a level.
  virtual IUIFormMainMenu* FindMainMenu() = 0;
};

}  // namespace qb
