/*
 * Samples keyed timelines at one time and writes the results into a skeleton's bones and slots.
 * Apply settles the local time, then the samplers find the key at or before it, and those for
 * vectors and colours blend toward the next key by the fraction from Between. Bones and slots
 * without a timeline keep what they had, and world transforms are left for the caller to
 * recompute.
 */
#include "engine/anim/SkeletonClip.h"

#include <algorithm>

#include "engine/anim/PlayheadStep.h"
#include "engine/anim/Skeleton.h"

namespace engine {

namespace {
// The index of the last key at or before time; 0 before the first key.
template <typename Key>
size_t KeyBefore(const std::vector<Key>& keys, double time) {
  // Of keys sharing a time the last wins: with times 0, 1, 1, 2 and time 1, upper_bound stops at
  // index 3 and the result is 2.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
  return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// How far time lies from key i to key i + 1, or 0 when key i holds (stepped, last, or before the
// first key).
template <typename Key>
float Between(const std::vector<Key>& keys, size_t i, double time) {
  if (i + 1 >= keys.size() || keys[i].stepped || time <= keys[i].time) return 0;
  double span = keys[i + 1].time - keys[i].time;
  // Keys at 1 and 3 with time 1.5 give 0.5 / 2 = 0.25.
  return span > 0 ? static_cast<float>((time - keys[i].time) / span) : 1.0f;
}
}  // namespace

Vec2 SkeletonClip::Sample(const std::vector<VectorKey>& keys, double time) {
  size_t i = KeyBefore(keys, time);
  float t = Between(keys, i, time);
  Vec2 from{keys[i].x, keys[i].y};
  // Returning here also keeps the last key from reading keys[i + 1] past the end.
  if (t <= 0) return from;
  return Vec2::Lerp(from, {keys[i + 1].x, keys[i + 1].y}, t);
}

Color SkeletonClip::Sample(const std::vector<ColorKey>& keys, double time) {
  size_t i = KeyBefore(keys, time);
  float t = Between(keys, i, time);
  return t <= 0 ? keys[i].color : Color::Lerp(keys[i].color, keys[i + 1].color, t);
}

const std::string& SkeletonClip::Sample(const std::vector<NameKey>& keys, double time) {
  return keys[KeyBefore(keys, time)].name;
}

void SkeletonClip::Apply(Skeleton& skeleton, double time, bool loop) const {
  time = PlayheadStep::LocalTime(std::max(0.0, time), duration_, loop);
  auto& bones = skeleton.bones();
  for (const BoneTimeline& timeline : bones_) {
    Bone& bone = bones[static_cast<size_t>(timeline.bone)];
    Vec2 v = Sample(timeline.keys, time);
    const auto& setup = bone.data();
    switch (timeline.property) {
      case BoneProperty::Translate:
        bone.x = setup.x + v.x;
        bone.y = setup.y + v.y;
        break;
      case BoneProperty::Rotate:
        bone.rotation = setup.rotation + v.x;
        break;
      case BoneProperty::Scale:
        bone.scaleX = setup.scaleX * v.x;
        bone.scaleY = setup.scaleY * v.y;
        break;
    }
  }
  auto& slots = skeleton.slots();
  // In data from SkeletonDataReader a slot's alpha timeline follows its colour timeline, so the
  // alpha keys override the colour's alpha.
  for (const ColorTimeline& timeline : colors_) {
    Slot& slot = slots[static_cast<size_t>(timeline.slot)];
    Color c = Sample(timeline.keys, time);
    if (timeline.alphaOnly)
      slot.color.a = c.a;
    else
      slot.color = c;
  }
  for (const AttachmentTimeline& timeline : attachments_)
    skeleton.SetAttachment(slots[static_cast<size_t>(timeline.slot)], Sample(timeline.keys, time));
}

}  // namespace engine
