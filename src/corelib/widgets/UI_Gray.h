#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
}

namespace qb {

// Greys the image on its object by swapping its material for the grey UI material and back. A
// request made before the image is found is applied when the component starts.
class UI_Gray : public engine::Component {
 public:
  // recursion has no effect.
  void SetGray(bool set, bool recursion = false);
  // Waits a frame, finds the image again and applies the request.
  engine::Routine WaitToInitCR(bool set);

  std::shared_ptr<engine::Material> mMat_;
  int mMatIndex_ = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::Image> mCR_;
  std::shared_ptr<engine::Material> mPreMat_;
  bool mGrayTag = false;
};

}  // namespace qb
