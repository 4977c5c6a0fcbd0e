#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A picture drawn onto a parallelogram of a 32-bit target (both ARGB8888): every target pixel
// whose centre lies inside takes the picture's pixel at the matching place (nearest, as SDL's
// software geometry samples), tinted and blended over by PixelBlend. SDL's software renderer
// draws turned and stretched pictures through its generic per-pixel blending, several times
// slower; this keeps those frames cheap.
class QuadBlit {
 public:
  struct Picture {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;  // rows of width pixels
  };
  struct Target {
    uint32_t* pixels = nullptr;
    int pitch = 0;                     // in pixels
    int left = 0, top = 0, right = 0, bottom = 0;  // the pixels that may be drawn, right and bottom excluded
  };
  // A corner of the parallelogram: its target position in pixels and its place on the picture
  // (0 to 1 across its width and height).
  struct Corner {
    float x = 0, y = 0, u = 0, v = 0;
  };

  // The parallelogram spanned from `origin` to the corners `alongS` and `alongT` (the fourth is
  // alongS + alongT - origin); the picture is read only inside the part the corners' places span.
  void Draw(const Target& target, const Picture& picture, const Corner& origin, const Corner& alongS,
            const Corner& alongT, uint32_t tint);

 private:
  std::vector<uint32_t> row_;  // one row's picture pixels, reused
};

}  // namespace engine
