#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"

namespace qb {

// The plain window registered as "Canvas": a dimmed layer with no behaviour of its own (a tap
// closes it through its layout). Its class has its own name so that it never meets the UI kit's
// Canvas component; it is opened by its window name.
class UIFormCanvas : public UI_WindowBase {
 public:
  static constexpr const char* kWindowName = "Canvas";

  std::string GetWindowName() const override { return kWindowName; }
};

}  // namespace qb
