#pragma once
#include <string>

#include "engine/core/Component.h"

namespace qb {

// Opens a pop-up by its window name when the button on the same object is tapped: what a side
// icon of the home page opens is set on its template.
class PopUpOnClick : public engine::Component {
 public:
  std::string windowName;

 protected:
  // Fields: "windowName".
  void Deserialize(const engine::Fields& fields) override;
  void Awake() override;
};

}  // namespace qb
