#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace qb {

class MarrowGraphic_Extend;

// How the drilling works, shown once a season when the drill window first opens; its close
// button closes it through the layout.
class UIFormDrillGuide : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormDrillGuide"; }
  // The guide plays "show" once, then loops "stand".
  void Init() override;
  void ClearUIComponents() override { guide_marrow.Reset(); }

  engine::Handle<MarrowGraphic_Extend> guide_marrow;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
