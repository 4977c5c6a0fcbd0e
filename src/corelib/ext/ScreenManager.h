#pragma once
#include "engine/core/Geometry.h"
#include "foundation/Singleton.h"

namespace qb {

// A snapshot of the screen taken when the manager is made (or set by Init); it does not follow
// later changes of the screen.
class ScreenManager : public Singleton<ScreenManager> {
 public:
  void Init(int w, int h, int rr, engine::Rect sa);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int RefreshRate() const { return refreshRate_; }
  engine::Rect SafeArea() const { return safeArea_; }

 protected:
  void Awake() override;

 private:
  int width_ = 0;
  int height_ = 0;
  int refreshRate_ = 0;
  engine::Rect safeArea_;
};

}  // namespace qb
