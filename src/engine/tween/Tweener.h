#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one property of type V, read and written through accessors: of a target (which it
// dies with) or of a plain value. Subclasses turn the eased progress into the value to write.
template <typename V>
class Tweener : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(V)>;

 protected:
  // target may be none (a value tween); the accessors must be set.
  Tweener(const Object* target, Getter get, Setter set, float duration);

  void Render(int loop, double position) final;
  // Writes the value at this eased progress, increments loops on (an incremental tween's).
  virtual void Apply(float eased, int increments) = 0;

  V Read() const { return get_(); }
  void Write(V value) const { set_(value); }

 private:
  Getter get_;
  Setter set_;
};

extern template class Tweener<float>;
extern template class Tweener<Vec2>;
extern template class Tweener<Vec3>;

}  // namespace engine
