#pragma once
#include "engine/core/Component.h"

namespace engine {

class StandInButton;

// The store's confirmation in a window: a dialog naming the billing id, with Cancel and Buy.
class PurchaseStandIn : public Component {
 public:
  enum class Choice { None, Confirm, Cancel };

  static PurchaseStandIn* Show(int billingId);

  // The player's answer so far.
  Choice choice() const;
  void Close();

 private:
  StandInButton* confirm_ = nullptr;
  StandInButton* cancel_ = nullptr;
};

}  // namespace engine
