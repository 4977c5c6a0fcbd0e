#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace qb {

// An authoring aid for lining a screen up against a picture; it hides its object in play.
class UI_ReferenceImage : public engine::Component {
 public:
  const std::string& ReferenceImagePath() const { return m_ImagePath; }
  void LoadReferenceImage(const std::string& path) {
    if (path != m_ImagePath) m_ImagePath = path;
  }
  void Init() {}

  engine::Vec3 m_LastPos{-1, -1, 0};
  engine::Vec2 m_LastSize;

 protected:
  void Start() override { gameObject()->SetActive(false); }

 private:
  std::string m_ImagePath;
};

}  // namespace qb
