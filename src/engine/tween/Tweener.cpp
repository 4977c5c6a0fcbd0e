/*
 * Connects the timeline to typed accessors: Render eases the loop position and passes it to the
 * subclass's Apply, with a loop count for incremental tweens only.
 */
#include "engine/tween/Tweener.h"

namespace engine {

template <typename V>
Tweener<V>::Tweener(const Object* target, Getter get, Setter set, float duration)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)) {
  if (target) LinkTarget(target);
}

template <typename V>
void Tweener<V>::Render(int loop, double position) {
  Apply(EasedProgress(loop, position), loopType() == LoopType::Incremental ? loop : 0);
}

// The header declares these extern, so a new value type needs a line in both places.
template class Tweener<float>;
template class Tweener<Vec2>;
template class Tweener<Vec3>;

}  // namespace engine
