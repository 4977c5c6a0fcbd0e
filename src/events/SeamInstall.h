#pragma once

namespace qb {

// Installs a live-event model as the implementation of a services interface for as long as the
// model lives: a member of the model, made with the model and gone with it.
template <class Interface>
class SeamInstall {
 public:
  explicit SeamInstall(Interface* model) : model_(model) { Interface::Install(model); }
  ~SeamInstall() {
    if (Interface::Get() == model_) Interface::Install(nullptr);
  }
  SeamInstall(const SeamInstall&) = delete;
  SeamInstall& operator=(const SeamInstall&) = delete;

 private:
  Interface* model_;
};

}  // namespace qb
