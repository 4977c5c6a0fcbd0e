/*
 * Interpolates a float or vector between two ends. Capture, or ApplyFrom for a From tween, must
 * fix both ends before Apply runs, and each passes them to Adjust first. Values go out through
 * WriteAxes, which keeps the live value of unmasked axes.
 */
#include "engine/tween/ValueTweener.h"

#include <type_traits>

namespace engine {

namespace {
// The live value with the masked axes replaced.
Vec2 WithAxes(Vec2 live, Vec2 value, int axes) {
  return {axes & 1 ? value.x : live.x, axes & 2 ? value.y : live.y};
}
Vec3 WithAxes(Vec3 live, Vec3 value, int axes) {
  return {axes & 1 ? value.x : live.x, axes & 2 ? value.y : live.y, axes & 4 ? value.z : live.z};
}
}  // namespace

template <typename V>
ValueTweener<V>::ValueTweener(const Object* target, typename Tweener<V>::Getter get,
                              typename Tweener<V>::Setter set, V value, float duration, int axes)
    : Tweener<V>(target, std::move(get), std::move(set), duration), value_(value), axes_(axes) {}

template <typename V>
void ValueTweener<V>::Capture() {
  start_ = this->Read();
  end_ = this->relative() ? start_ + value_ : value_;
  Adjust(start_, end_);
}

template <typename V>
bool ValueTweener<V>::ApplyFrom() {
  // The live value becomes the end here: live 10 with a relative -4 starts at 6 and returns to 10.
  end_ = this->Read();
  start_ = this->relative() ? end_ + value_ : value_;
  Adjust(start_, end_);
  WriteAxes(start_);
  return true;
}

template <typename V>
void ValueTweener<V>::Apply(float eased, int increments) {
  // Each increment adds a whole span: from 2 to 5, increments 1 and eased 0.5 give 2 + 3 * 1.5 =
  // 6.5.
  WriteAxes(start_ + (end_ - start_) * (static_cast<float>(increments) + eased));
}

template <typename V>
void ValueTweener<V>::WriteAxes(V value) const {
  if constexpr (std::is_same_v<V, float>)
    this->Write(value);
  else
    this->Write(axes_ == kAllAxes ? value : WithAxes(this->Read(), value, axes_));
}

template class ValueTweener<float>;
template class ValueTweener<Vec2>;
template class ValueTweener<Vec3>;

}  // namespace engine
