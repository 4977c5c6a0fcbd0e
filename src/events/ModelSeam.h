#pragma once
#include "events/SeamInstall.h"

namespace qb {

// A seam of the screens answered by one live-event model: the adapter is a member of the model,
// made with it and installed for as long as it lives.
template <class Interface, class Model>
class ModelSeam : public Interface {
 public:
  explicit ModelSeam(Model& model) : model_(model) {}

 protected:
  Model& model_;

 private:
  SeamInstall<Interface> seam_{this};
};

}  // namespace qb
