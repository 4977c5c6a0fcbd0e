#pragma once
#include "engine/tween/Tweener.h"

namespace engine {

// A tween from a start value to an end value: start read when the tween starts (or, for From,
// at once), end given or an offset from the start (relative). A vector tween can move only some
// axes (a mask of 1 << Axis); the others keep their live values.
template <typename V>
class ValueTweener : public Tweener<V> {
 public:
  static constexpr int kAllAxes = 0b111;

  ValueTweener(const Object* target, typename Tweener<V>::Getter get, typename Tweener<V>::Setter set, V value,
               float duration, int axes = kAllAxes);

  V startValue() const { return start_; }
  V endValue() const { return end_; }

 protected:
  void Capture() override;
  bool ApplyFrom() override;
  void Apply(float eased, int increments) override;
  // Once start and end are known: a rotation picks its way round here.
  virtual void Adjust(const V& /*start*/, V& /*end*/) const {}

 private:
  void WriteAxes(V value) const;

  V value_;
  V start_{};
  V end_{};
  int axes_;
};

extern template class ValueTweener<float>;
extern template class ValueTweener<Vec2>;
extern template class ValueTweener<Vec3>;

}  // namespace engine
