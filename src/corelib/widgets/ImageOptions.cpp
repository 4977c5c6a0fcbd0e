/*
 * Copies one set of display options onto an image, overwriting eight settings and leaving the
 * choice of sprite to the caller.
 */
#include "corelib/widgets/ImageOptions.h"

namespace qb {

void ImageOptions::SynchronousToImage(engine::Image& image) const {
  image.SetColor(m_Color);
  image.SetMaterial(m_Material);
  image.SetType(m_ImageType);
  image.SetPreserveAspect(m_PreserveAspect);
  image.SetFillMethod(m_FillMethod);
  image.SetFillOrigin(m_FillOrigin);
  image.SetFillClockwise(m_Clockwise);
  image.SetFillAmount(m_FillAmount);
}

}  // namespace qb
