#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qb {

class Item_di;

// A note beside the level's prop bar that a prop was swapped; its green button acts through the
// layout.
class UIFormChangeUsed : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormChangeUsed"; }
  void ClearUIComponents() override;
  // Keeps the prop bar the note belongs to.
  void InitWith(Item_di* propBar);

  engine::Handle<Item_di> item_di;
  engine::Handle<engine::Image> di;
  engine::Handle<engine::Button> btn_green_s;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
