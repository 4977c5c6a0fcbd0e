#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "services/tables/RDHelpData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qb {

class MarrowGraphic_Extend;

// The booster help: pages 1 to n, each with its title, text and a looping demonstration, turned
// both ways with wrap-around.
class UIFormHelp : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormHelp"; }
  void ClearUIComponents() override;
  // Loads the tables, shows page 1 and binds the buttons.
  void Init() override;
  void Next();
  void Prev();

  int32_t curIdx = 1;
  std::map<int32_t, RDHelpData::HelpData> data;
  engine::Handle<MarrowGraphic_Extend> guide_ani;
  engine::Handle<engine::Button> btn_prev, btn_next, btn_close_normal;
  engine::Handle<engine::Text> title, tb;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void ShowPage(bool playGuide);
};

}  // namespace qb
