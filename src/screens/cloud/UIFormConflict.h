#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "services/cloud/LoginData.h"
#include "services/seams/IUIFormConflict.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;

// The choice between the cloud copy and the device's progress: both columns side by side (top
// level, coins, ads removed), one picked and confirmed. The cloud copy replaces the device's
// progress and the main menu reloads; the device's progress goes up to both cloud saves. There
// is no other way out.
class UIFormConflict : public UI_WindowBase, public IUIFormConflict {
 public:
  std::string GetWindowName() const override { return "UIFormConflict"; }
  void ClearUIComponents() override;
  void InitCloud(const LoginData::UserDefaultInfo& info) override;
  void Init() override;
  void InitLocal();
  void InitSelect();

  LoginData::UserDefaultInfo userDefaultInfo;
  bool isUseCloud = false;
  bool isUseLocal = false;

  engine::Handle<engine::Image> all;
  engine::Handle<engine::Button> cloud_board, local_board, btn_confim;
  engine::Handle<engine::Text> cloud_maxlv, local_maxlv, cloud_coins, local_coins;
  engine::Handle<engine::Image> cloud_no, cloud_yes, local_no, local_yes;
  engine::Handle<engine::Image> cloud_unselected, cloud_selected, local_unselected, local_selected;
  engine::Handle<UI_Base> btn_confim_grey, panel;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void Choose(bool cloud);
  void Confirm();
  // A column: top level and coins into their formats, and the ads mark.
  static void Fill(engine::Text* maxlv, engine::Text* coins, engine::Image* adsKept, engine::Image* adsRemoved, int topLevel,
                   int golds, bool removeAds);
};

}  // namespace qb
