/*
 * Swaps the image's material between the grey one and the one it had at Awake. SetGray does this
 * at once when there is an image; otherwise it leaves the request in mGrayTag, which Start
 * replays.
 */
#include "corelib/widgets/UI_Gray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/ui/Image.h"

namespace qb {

void UI_Gray::Awake() {
  if (!mMat_) mMat_ = engine::Material::Shared(engine::GreyBitmaps::kGreyMaterialName);
  mCR_ = GetComponent<engine::Image>();
  if (engine::Image* image = mCR_.Get(); image && image->material()) mPreMat_ = image->material();
}

void UI_Gray::Start() {
  if (!mGrayTag) return;
  SetGray(true, false);
  mGrayTag = false;
}

void UI_Gray::SetGray(bool set, bool) {
  if (!mCR_) mCR_ = GetComponent<engine::Image>();
  engine::Image* image = mCR_.Get();
  if (!image) {
    engine::Log::Info("kor==== SetGray 7");
    // Keeps the latest request, so a false that comes before Start cancels an earlier true.
    mGrayTag = set;
    return;
  }
  image->SetMaterial(set ? mMat_ : mPreMat_);
}

engine::Routine UI_Gray::WaitToInitCR(bool set) {
  co_await engine::Wait::NextFrame();
  mCR_ = GetComponent<engine::Image>();
  SetGray(set, false);
}

}  // namespace qb
