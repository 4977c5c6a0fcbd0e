/*
 * Builds the tweens for transforms, interface elements, materials and plain values out of a
 * getter, a setter and an end value. Nearly every factory picks its accessors, makes the matching
 * tweener and passes it through Play, which registers it with the TweenManager or kills it when
 * there is nothing to animate. The accessors hold raw pointers, which works because a tween is
 * linked to its target and checks that link before it steps. The kill and complete functions at
 * the end forward to the manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// X gives 1, Y 2 and Z 4, so axes can be combined in one mask.
constexpr int AxisBit(Axis axis) { return 1 << static_cast<int>(axis); }

// Hands a made tween to the manager; one for a missing target stays out, inert.
template <typename T>
std::shared_ptr<T> Play(std::shared_ptr<T> tween, bool hasTarget, const char* what) {
  // The caller still gets a tween it can chain settings on. Being killed, it returns early from
  // From and is never in the manager's list, so its accessors, which may hold a null pointer, are
  // not called.
  if (!hasTarget) {
    Log::Error("A tween of a missing {} does not play", what);
    tween->Kill();
    return tween;
  }
  TweenManager::Instance().Add(tween);
  return tween;
}

template <typename V>
std::shared_ptr<Tween> Value(const Object* target, std::function<V()> get, std::function<void(V)> set, V end,
                             float duration, const char* what, int axes = ValueTweener<V>::kAllAxes) {
  // The target pointer is passed a second time as the hasTarget flag, so null means missing.
  return Play(std::make_shared<ValueTweener<V>>(target, std::move(get), std::move(set), end, duration, axes), target,
              what);
}

// The position accessors of a transform in a space.
std::function<Vec3()> PositionGetter(Transform* t, Space space) {
  // The space is chosen once, here, rather than on every read. Getter and setter must be made for
  // the same space, or a tween would start from a value in one frame and write it in another.
  if (space == Space::World) return [t] { return t->position(); };
  return [t] { return t->localPosition(); };
}
std::function<void(Vec3)> PositionSetter(Transform* t, Space space) {
  if (space == Space::World) return [t](Vec3 p) { t->SetPosition(p); };
  return [t](Vec3 p) { t->SetLocalPosition(p); };
}

// The alpha of anything with a colour.
template <typename T>
std::shared_ptr<Tween> FadeColour(T* target, float end, float duration, const char* what) {
  return Value<float>(
      target, [target] { return target->color().a; },
      [target](float a) {
        // The colour is read afresh for each write, so a change that other code makes to red,
        // green or blue during the fade is kept and only alpha is replaced.
        Color c = target->color();
        c.a = a;
        target->SetColor(c);
      },
      end, duration, what);
}

}  // namespace

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vec3 end, float duration, Space space) {
  return Value<Vec3>(transform, PositionGetter(transform, space), PositionSetter(transform, space), end, duration,
                     "transform");
}

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Axis axis, float end, float duration, Space space) {
  Vec3 target;
  (axis == Axis::X ? target.x : axis == Axis::Y ? target.y : target.z) = end;
  // Only the coordinate of the chosen axis was given a value; the mask, 2 for Y, marks it as the
  // one that counts.
  return Value<Vec3>(transform, PositionGetter(transform, space), PositionSetter(transform, space), target, duration,
                     "transform", AxisBit(axis));
}

std::shared_ptr<Tween> Tweens::MoveAnchored(RectTransform* rect, Vec2 end, float duration) {
  return Value<Vec2>(
      rect, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, end,
      duration, "rect transform");
}

std::shared_ptr<Tween> Tweens::MoveAnchored(RectTransform* rect, Axis axis, float end, float duration) {
  Vec2 target = axis == Axis::X ? Vec2{end, 0} : Vec2{0, end};
  // A Vec2 has no Z, and AxisBit would give 4, a bit beyond its two axes; a mask of 0 selects
  // none.
  int axes = axis == Axis::Z ? 0 : AxisBit(axis);
  return Value<Vec2>(
      rect, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, target,
      duration, "rect transform", axes);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vec3 end, float duration) {
  return Value<Vec3>(
      transform, [transform] { return transform->localScale(); },
      [transform](Vec3 s) { transform->SetLocalScale(s); }, end, duration, "transform");
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, float end, float duration) {
  // One number scales all three axes alike, z included.
  return Scale(transform, Vec3{end, end, end}, duration);
}

std::shared_ptr<Tween> Tweens::Rotate(Transform* transform, Vec3 angles, float duration, RotateMode mode, Space space) {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  // Both accessors are set in the same branch, so the angles are read and written in one space.
  if (space == Space::World) {
    get = [transform] { return transform->eulerAngles(); };
    set = [transform](Vec3 a) { transform->SetEulerAngles(a); };
  } else {
    get = [transform] { return transform->localEulerAngles(); };
    set = [transform](Vec3 a) { transform->SetLocalEulerAngles(a); };
  }
  return Play(std::make_shared<RotationTweener>(transform, std::move(get), std::move(set), angles, duration, mode),
              transform, "transform");
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup* group, float end, float duration) {
  return Value<float>(
      group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, end, duration,
      "canvas group");
}

std::shared_ptr<Tween> Tweens::Fade(Graphic* graphic, float end, float duration) {
  return FadeColour(graphic, end, duration, "graphic");
}

std::shared_ptr<Tween> Tweens::Fade(SpriteRenderer* sprite, float end, float duration) {
  return FadeColour(sprite, end, duration, "sprite");
}

std::shared_ptr<Tween> Tweens::Fade(TextMesh* text, float end, float duration) {
  return FadeColour(text, end, duration, "text");
}

std::shared_ptr<Tween> Tweens::Fade(const std::shared_ptr<Material>& material, float end, float duration) {
  // The accessors take the raw pointer on purpose: a shared one held inside the tween would keep
  // the material alive, and the weak link made in OfMaterial could not expire.
  Material* m = material.get();
  return OfMaterial(
      material, [m] { return m->color().a; },
      [m](float a) {
        Color c = m->color();
        c.a = a;
        m->SetColor(c);
      },
      end, duration);
}

std::shared_ptr<Tween> Tweens::MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                                             float duration) {
  Material* m = material.get();
  // Each accessor keeps its own copy of the property name, since both outlive this call.
  std::function<float()> get = [m, property] { return m->GetFloat(property); };
  std::function<void(float)> set = [m, property](float v) { m->SetFloat(property, v); };
  return OfMaterial(material, std::move(get), std::move(set), end, duration);
}

std::shared_ptr<Tween> Tweens::OfMaterial(const std::shared_ptr<Material>& material, std::function<float()> get,
                                          std::function<void(float)> set, float end, float duration) {
  auto tween = std::make_shared<ValueTweener<float>>(nullptr, std::move(get), std::move(set), end, duration);
  // A material is no scene object: the tween lives as long as somebody holds the material.
  if (material) tween->LinkSharedTarget(std::weak_ptr<const void>(material), material.get());
  return Play(tween, material != nullptr, "material");
}

std::shared_ptr<Tween> Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                                  float duration) {
  // Tested before the moves below, which leave get and set in an unspecified state. With no target
  // to link to, the tween runs until it completes or is killed, unless SetTarget ties it to an
  // object, so whatever the accessors refer to has to last that long.
  bool usable = get && set;
  auto tween = std::make_shared<ValueTweener<float>>(nullptr, std::move(get), std::move(set), end, duration);
  return Play(tween, usable, "value (no accessor)");
}

std::shared_ptr<Tween> Tweens::ToInt(std::function<int()> get, std::function<void(int)> set, int end,
                                     float duration) {
  // The test must be on the caller's functions: the lambdas that wrap them below are never empty,
  // even around an empty one.
  bool usable = get && set;
  auto tween = std::make_shared<ValueTweener<float>>(
      nullptr, [get = std::move(get)] { return static_cast<float>(get()); },
      [set = std::move(set)](float v) { set(static_cast<int>(RoundHalfEven(v))); }, static_cast<float>(end), duration);
  return Play(tween, usable, "value (no accessor)");
}

std::shared_ptr<Tween> Tweens::Path(Transform* transform, std::vector<Vec3> waypoints, float duration, PathType type,
                                    Space space, int resolution) {
  // The waypoints are moved into the tweener, so this function's copy is not usable afterwards.
  return Play(std::make_shared<PathTweener>(transform, PositionGetter(transform, space),
                                            PositionSetter(transform, space), std::move(waypoints), duration, type,
                                            resolution),
              transform, "transform");
}

std::shared_ptr<Tween> Tweens::Shake(Transform* transform, float duration, Vec3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
  // Shaking the local position lets a moving parent carry the transform along. Each step writes
  // the captured origin plus an offset, so other changes to the local position during the shake
  // are overwritten.
  return Play(std::make_shared<ShakeTweener>(transform, PositionGetter(transform, Space::Local),
                                             PositionSetter(transform, Space::Local), duration, strength, vibrato,
                                             randomness, fadeOut),
              transform, "transform");
}

// A sequence needs no target of its own, so it counts as present and is registered while still
// empty.
std::shared_ptr<Sequence> Tweens::NewSequence() { return Play(std::make_shared<Sequence>(), true, "sequence"); }

std::shared_ptr<Sequence> Tweens::DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale) {
  auto sequence = NewSequence();
  // The interval goes in first, so the callback sits at its end. The sequence is already with the
  // manager, but it is not stepped until the manager's next pass, which leaves time to fill it and
  // set its clock here. Killing the returned sequence before then cancels the call.
  sequence->AppendInterval(seconds).AppendCallback(std::move(call));
  sequence->SetIgnoreTimeScale(ignoreTimeScale);
  return sequence;
}

// Going through Object gives the same address that LinkTarget stored; a derived pointer turned
// straight into void could differ under multiple inheritance. The cast also selects the other
// overload instead of calling this one again.
int Tweens::Kill(const Object* key, bool complete) { return Kill(static_cast<const void*>(key), complete); }

// A null key gives 0 and touches nothing; acting on every tween takes KillAll.
int Tweens::Kill(const void* key, bool complete) { return TweenManager::Instance().Kill(key, complete); }

int Tweens::Complete(const Object* key) { return Complete(static_cast<const void*>(key)); }

int Tweens::Complete(const void* key) { return TweenManager::Instance().Complete(key); }

int Tweens::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }

// Endless tweens and those already complete are passed over and not counted.
int Tweens::CompleteAll() { return TweenManager::Instance().CompleteAll(); }

}  // namespace engine
