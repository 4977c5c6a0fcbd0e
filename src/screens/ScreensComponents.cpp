#include "screens/ScreensComponents.h"

#include "engine/core/Prefab.h"
#include "screens/cover/UIFormCover.h"
#include "screens/shell/Timer.h"
#include "screens/shell/UIFormCloud.h"
#include "screens/shell/UIFormLoading.h"
#include "screens/shell/UIFormPrivacyUpdate.h"
#include "screens/shell/UIFormTips.h"

namespace qb {

void RegisterScreensComponents() {
  engine::ComponentTypes::Register<Timer>("Timer");
  engine::ComponentTypes::Register<UIFormCloud>("UIFormCloud");
  engine::ComponentTypes::Register<UIFormCover>("UIFormCover");
  engine::ComponentTypes::Register<UIFormLoading>("UIFormLoading");
  engine::ComponentTypes::Register<UIFormPrivacyUpdate>("UIFormPrivacyUpdate");
  engine::ComponentTypes::Register<UIFormTips>("UIFormTips");
}

}  // namespace qb
