/*
 * Switches the images of mImageList_ to one shared grey material and back. Deserialize fills the
 * list, Start records the material each image has by then, and SetGray reads that record to
 * restore it. Handles whose image is gone are skipped.
 */
#include "corelib/widgets/UI_GrayGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/ui/Image.h"

namespace qb {

// The result points into mPreMaterialToImageDic_, so it must not be kept across an emplace_back,
// which may move the entries.
std::shared_ptr<engine::Material>* UI_GrayGroup::Remembered(const engine::Image* image) {
  for (auto& [handle, material] : mPreMaterialToImageDic_)
    if (handle.Get() == image) return &material;
  return nullptr;
}

void UI_GrayGroup::Deserialize(const engine::Fields& fields) {
  std::vector<std::string> paths;
  if (!fields.Read("mImageList_", paths)) return;
  mImageList_.clear();
  for (const std::string& path : paths) {
    engine::GameObject* object = fields.ObjectAt(path);
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr)
      mImageList_.emplace_back(image);
    else
      engine::Log::Error("UI_GrayGroup: no image at \"{}\"", path);
  }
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
      // Recorded just once: on a second SetGray(true) the image already wears the grey material,
      // and storing that would lose its own.
      if (!Remembered(image)) mPreMaterialToImageDic_.emplace_back(image, image->material());
      image->SetMaterial(mDefaultGrayMaterial_);
    } else if (auto* remembered = Remembered(image)) {
      image->SetMaterial(*remembered);
    }
  }
}

}  // namespace qb
