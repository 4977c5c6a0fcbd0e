#pragma once
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

namespace qb {

// A live event's help pop-up: its animation plays "show" once, then "stand" over and over, and
// the close button appears once the show has played.
class TeachHelpWindow : public UI_WindowBase {
 public:
  void ClearUIComponents() override;
  void Init() override;

  engine::Handle<engine::SkeletonGraphic> tc_teach;
  engine::Handle<engine::Button> btn_close;

 protected:
  // Fields: "tc_teach", "btn_close".
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
