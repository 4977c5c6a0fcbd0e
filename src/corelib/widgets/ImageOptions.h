#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace qb {

// Display options a check box applies to its image with a state's sprite.
struct ImageOptions {
  engine::Color m_Color = engine::Color::White();
  std::shared_ptr<engine::Material> m_Material;
  engine::Image::Type m_ImageType = engine::Image::Type::Sliced;
  bool m_PreserveAspect = false;
  engine::Image::FillMethod m_FillMethod = engine::Image::FillMethod::Horizontal;
  int m_FillOrigin = 0;
  float m_FillAmount = 0.5f;
  bool m_Clockwise = true;

  void SynchronousToImage(engine::Image& image) const;
};

// Display options a check box applies to its skeletal graphic with a state's animation.
struct MarrowOptions {
  engine::Color m_Color = engine::Color::White();
  bool m_Loop = true;
  float m_TimeScale = 1;
  bool m_UnScaleTime = false;
  bool m_Freeze = false;
};

}  // namespace qb
