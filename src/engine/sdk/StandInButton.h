#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image;
class Transform;

// A labelled rectangle that counts a tap: a touch that begins and ends on it while it is the
// topmost raycast target under the finger.
class StandInButton : public Component {
 public:
  static StandInButton* Make(const std::string& name, Transform* parent, const std::string& label, Color color,
                             Vec2 offset, Vec2 size);

  bool clicked() const { return clicked_; }

 protected:
  void Update() override;

 private:
  bool IsTopmostAt(Vec2 screenPoint) const;

  Image* image_ = nullptr;
  int pressedFinger_ = -1;
  bool clicked_ = false;
};

}  // namespace engine
