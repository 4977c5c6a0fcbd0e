#pragma once
#include <cstdint>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace qb {

// The rate prompt: a player who likes the game is sent to the store's rating flow; like and
// dislike both mark the prompt answered, so it never comes again, while closing leaves it for the
// next milestone. Each answer is reported with the context the opener set.
class UIFormRateus : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormRateus"; }
  void ClearUIComponents() override;
  void Init() override { RegisterBtnCallBack(); }
  void SetIsSeting(bool setting, int32_t level) {
    isStting = setting;
    topLv = level;
  }
  void RegisterBtnCallBack();

  bool isStting = true;
  int32_t topLv = -1;
  engine::Handle<engine::Button> btn_yes, btn_no, btn_close;
  engine::Handle<engine::Toggle> star1, star2, star3, star4, star5;
  engine::Handle<engine::GameObject> tips_sorry;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  // Marks the prompt answered (once) and reports the answer.
  void Answer(const char* button);
};

}  // namespace qb
