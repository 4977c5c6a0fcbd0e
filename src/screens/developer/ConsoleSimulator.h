#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace qb {

class UIFormGoldFinger;

// The developer console of the play scene in a development build: F2 opens the developer panel
// and holds it; F1 closes the held panel, applying its queued changes, and lets it go, so a
// second F1 does nothing until F2 opens another.
class ConsoleSimulator : public engine::Component {
 public:
  engine::Handle<UIFormGoldFinger> goldFinger;

 protected:
  void Update() override;

 private:
  void OpenPanel();
};

}  // namespace qb
