#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "foundation/DateTime.h"

namespace engine {
class Button;
}

namespace qb {

class UI_Base;

// The challenge's intro, at most once a day on the home page's start-up queue: it offers
// today's level.
class UIFormChallengeOpen : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormChallengeOpen"; }
  void Init() override;
  void ClearUIComponents() override;
  void ToGameScene(const DateTime& today);

  engine::Handle<UI_Base> board;
  engine::Handle<engine::Button> btn_close, btn_play;

 protected:
  // Fields: "board", "btn_close", "btn_play" (paths); the other objects are pictures and texts.
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
