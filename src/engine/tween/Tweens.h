#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKinds.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Material;
class Object;
class RectTransform;
class SpriteRenderer;
class TextMesh;
class Transform;

// Makes tweens (which play at once, stepped by the TweenManager) and controls them by key. A
// tween of a component dies with it; a tween asked of a missing target is logged and comes back
// inert (killed, never playing), so settings can still be chained on it.
//
//   Tweens::Fade(group, 0, 0.3f)->SetIgnoreTimeScale().OnComplete([this] { Close(); });
//   auto sequence = Tweens::NewSequence();
//   sequence->Append(Tweens::Scale(transform, 1.4f, 0.066f)->SetEase(Ease::InSine))
//       .Append(Tweens::Scale(transform, 1.0f, 0.266f)->SetEase(Ease::OutSine));
//   sequence->SetLoops(3);
class Tweens {
 public:
  Tweens() = delete;

  // The world or local position; by one axis the other axes keep their live values.
  static std::shared_ptr<Tween> Move(Transform* transform, Vec3 end, float duration, Space space = Space::World);
  static std::shared_ptr<Tween> Move(Transform* transform, Axis axis, float end, float duration,
                                     Space space = Space::World);
  // The anchored position of a UI object (x and y; Axis::Z moves nothing).
  static std::shared_ptr<Tween> MoveAnchored(RectTransform* rect, Vec2 end, float duration);
  static std::shared_ptr<Tween> MoveAnchored(RectTransform* rect, Axis axis, float end, float duration);
  // The local scale; a number scales all three axes.
  static std::shared_ptr<Tween> Scale(Transform* transform, Vec3 end, float duration);
  static std::shared_ptr<Tween> Scale(Transform* transform, float end, float duration);
  // The world or local Euler angles, in degrees.
  static std::shared_ptr<Tween> Rotate(Transform* transform, Vec3 angles, float duration,
                                       RotateMode mode = RotateMode::Shortest, Space space = Space::World);

  // Alphas: of a canvas group, of an image or a text (any UI graphic), of a sprite, of a world
  // text, and of a material's "_Color".
  static std::shared_ptr<Tween> Fade(CanvasGroup* group, float end, float duration);
  static std::shared_ptr<Tween> Fade(Graphic* graphic, float end, float duration);
  static std::shared_ptr<Tween> Fade(SpriteRenderer* sprite, float end, float duration);
  static std::shared_ptr<Tween> Fade(TextMesh* text, float end, float duration);
  static std::shared_ptr<Tween> Fade(const std::shared_ptr<Material>& material, float end, float duration);
  // A named float of a material.
  static std::shared_ptr<Tween> MaterialFloat(const std::shared_ptr<Material>& material, std::string property,
                                              float end, float duration);

  // A value through its accessors; SetTarget links it to an object it writes into. The integer
  // form rounds half to even.
  static std::shared_ptr<Tween> To(std::function<float()> get, std::function<void(float)> set, float end,
                                   float duration);
  static std::shared_ptr<Tween> ToInt(std::function<int()> get, std::function<void(int)> set, int end,
                                      float duration);

  // The world or local position along a path from where the object is through the waypoints
  // (TweenPath), at constant speed; resolution is the samples per Bezier segment.
  static std::shared_ptr<Tween> Path(Transform* transform, std::vector<Vec3> waypoints, float duration,
                                     PathType type = PathType::Linear, Space space = Space::World, int resolution = 10);
  // Shakes the local position (ShakeTweener); a 2D shake gives strength.z 0.
  static std::shared_ptr<Tween> Shake(Transform* transform, float duration, Vec3 strength, int vibrato = 10,
                                      float randomness = 90, bool fadeOut = true);

  // An empty sequence to fill.
  static std::shared_ptr<Sequence> NewSequence();
  // Calls once after this many seconds of game time, or of real time.
  static std::shared_ptr<Sequence> DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale = false);

  // The top-level tweens with this key (Tween::HasKey: id, target, or the target's object):
  // killed (completed first when asked) or completed; each gives how many.
  static int Kill(const Object* key, bool complete = false);
  static int Kill(const void* key, bool complete = false);
  static int Complete(const Object* key);
  static int Complete(const void* key);
  // Every top-level tween; endless ones cannot complete.
  static int KillAll(bool complete = false);
  static int CompleteAll();

 private:
  static std::shared_ptr<Tween> OfMaterial(const std::shared_ptr<Material>& material, std::function<float()> get,
                                           std::function<void(float)> set, float end, float duration);
};

}  // namespace engine
