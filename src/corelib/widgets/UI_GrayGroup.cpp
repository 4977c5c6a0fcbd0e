#include "corelib/widgets/UI_GrayGroup.h"

#include "engine/render/GreyBitmaps.h"
#include "engine/ui/Image.h"

namespace qb {

std::shared_ptr<engine::Material>* UI_GrayGroup::Remembered(const engine::Image* image) {
  for (auto& [handle, material] : mPreMaterialToImageDic_)
    if (handle.Get() == image) return &material;
  return nullptr;
}

void UI_GrayGroup::Start() {
  for (const auto& handle : mImageList_)
    if (engine::Image* image = handle.Get()) {
      if (auto* remembered = Remembered(image))
        *remembered = image->material();
      else
        mPreMaterialToImageDic_.emplace_back(image, image->material());
    }
  if (!mDefaultGrayMaterial_) mDefaultGrayMaterial_ = engine::Material::Shared(engine::GreyBitmaps::kGreyMaterialName);
}

void UI_GrayGroup::SetGray(bool set) {
  for (const auto& handle : mImageList_) {
    engine::Image* image = handle.Get();
    if (!image) continue;
    if (set) {
      if (!Remembered(image)) mPreMaterialToImageDic_.emplace_back(image, image->material());
      image->SetMaterial(mDefaultGrayMaterial_);
    } else if (auto* remembered = Remembered(image)) {
      image->SetMaterial(*remembered);
    }
  }
}

}  // namespace qb
