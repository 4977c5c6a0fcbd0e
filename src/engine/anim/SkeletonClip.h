#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

// One named animation of a skeleton: an exact duration, timelines that key bone transforms and
// slot colours and attachments, and the events it fires. Keys interpolate linearly unless a key
// is "stepped" (it holds until the next key); attachment keys always hold. Before its first key a
// timeline shows that key's value, after its last key the last value.
//
// Applying poses over the skeleton's set-up values: a translation is added to the bone's set-up
// position, a rotation (degrees, not wrapped) to its set-up rotation, a scale multiplies its
// set-up scale; slot colours, alphas and attachments replace the slot's.
class SkeletonClip {
 public:
  struct EventKey {
    double time = 0;
    int event = 0;  // index into SkeletonData::events()
  };

  const std::string& name() const { return name_; }
  float duration() const { return static_cast<float>(duration_); }
  double exactDuration() const { return duration_; }
  // Sorted by time.
  const std::vector<EventKey>& events() const { return events_; }
  const std::vector<double>& eventTimes() const { return eventTimes_; }

  // Poses the skeleton at this time of the animation (wrapped into it when looping).
  void Apply(Skeleton& skeleton, double time, bool loop) const;

 private:
  friend class SkeletonDataReader;

  enum class BoneProperty { Translate, Rotate, Scale };
  struct VectorKey {
    double time = 0;
    float x = 0, y = 0;
    bool stepped = false;
  };
  struct ColorKey {
    double time = 0;
    Color color;
    bool stepped = false;
  };
  struct NameKey {
    double time = 0;
    std::string name;  // "" hides the slot's attachment
  };
  struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Translate;
    std::vector<VectorKey> keys;
  };
  struct ColorTimeline {
    int slot = 0;
    bool alphaOnly = false;
    std::vector<ColorKey> keys;
  };
  struct AttachmentTimeline {
    int slot = 0;
    std::vector<NameKey> keys;
  };

  static Vec2 Sample(const std::vector<VectorKey>& keys, double time);
  static Color Sample(const std::vector<ColorKey>& keys, double time);
  static const std::string& Sample(const std::vector<NameKey>& keys, double time);

  std::string name_;
  double duration_ = 0;
  std::vector<BoneTimeline> bones_;
  std::vector<ColorTimeline> colors_;
  std::vector<AttachmentTimeline> attachments_;
  std::vector<EventKey> events_;
  std::vector<double> eventTimes_;
};

}  // namespace engine
