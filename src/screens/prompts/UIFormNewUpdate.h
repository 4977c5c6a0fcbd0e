#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qb {

class UI_EventExtend;

// The update prompt: its button leads the player to the game's store page (the same platform
// call as rating) and closes the prompt; the close button only closes it.
class UIFormNewUpdate : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormNewUpdate"; }
  void ClearUIComponents() override;
  void Init() override;

  engine::Handle<engine::Image> img_title;
  engine::Handle<UI_EventExtend> btn_update;
  engine::Handle<engine::Button> btn_close;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void Leave();
};

}  // namespace qb
