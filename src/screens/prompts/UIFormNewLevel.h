#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qb {

// The notice after an update that added levels: tells how many levels are new since the player
// was last told, and records the new count so that it shows once per update.
class UIFormNewLevel : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormNewLevel"; }
  void ClearUIComponents() override;
  void Init() override;

  engine::Handle<engine::Text> desc;
  engine::Handle<engine::Button> btn_great;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
