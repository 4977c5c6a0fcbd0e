#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "screens/mainmenu/MainIconCellView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// The cloud-save sign-in icon, shown while the player is signed out; its red dot stays until
// the first tap.
class SaveloginIcon : public MainIconCellView {
 public:
  void SetData(std::function<void()> refresh) override;

  engine::Handle<engine::Button> btn_fblogin;
  engine::Handle<engine::GameObject> fbloginRedPoint;

 protected:
  // Fields: "btn_fblogin", "fbloginRedPoint" (paths).
  void Deserialize(const engine::Fields& fields) override;

 private:
  uint64_t clickToken_ = 0;
};

}  // namespace qb
