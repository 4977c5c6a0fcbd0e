#pragma once
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
}

namespace qb {

// Greys a list of images together and gives each its own material back.
class UI_GrayGroup : public engine::Component {
 public:
  void SetGray(bool set);
  // "mImageList_": paths from the layout's root to the images greyed together.
  void Deserialize(const engine::Fields& fields) override;

  std::shared_ptr<engine::Material> mDefaultGrayMaterial_;
  std::vector<engine::Handle<engine::Image>> mImageList_;

 protected:
  void Start() override;

 private:
  // Each image's own material.
  std::vector<std::pair<engine::Handle<engine::Image>, std::shared_ptr<engine::Material>>> mPreMaterialToImageDic_;
  std::shared_ptr<engine::Material>* Remembered(const engine::Image* image);
};

}  // namespace qb
