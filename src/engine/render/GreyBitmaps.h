#pragma once
#include "engine/render/Bitmap.h"

namespace engine {

// Grey copies of bitmaps (luminance, alpha kept), made once per bitmap version, so a picture
// drawn with the grey UI material looks the same in every backend.
class GreyBitmaps {
 public:
  static constexpr const char* kGreyMaterialName = "__UI__/UI_Gray";
  static const Bitmap* Of(const Bitmap& source);
  static void Clear();
};

}  // namespace engine
