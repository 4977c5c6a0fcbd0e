#pragma once
#include "engine/core/Object.h"
#include "screens/mainmenu/MainIconCellView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// The daily challenge's side icon: opens the calendar pop-up, with a red dot while some day
// from the opening to today is not completed.
class DailychallengeIcon : public MainIconCellView {
 public:
  void SetData(std::function<void()> refresh) override;

  engine::Handle<engine::Button> btn_dailychallenge;
  engine::Handle<engine::GameObject> red_point;

 protected:
  // Fields: "btn_dailychallenge", "red_point" (paths).
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
