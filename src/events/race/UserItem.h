#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace qb {

struct UnicornMember;

// One lane of the race window: the racer's name and levels left, the trail and the plane flying
// from the start line to the racer's progress, and the medal once the racer has finished.
class UserItem : public engine::Component {
 public:
  // Before the trail and the plane set off.
  static constexpr float kTrailDelay = 0.8f;
  static constexpr float kFlightSeconds = 1.5f;
  static constexpr float kFinishTrailSeconds = 1.0f;
  // How far past the lane's end a finisher flies on.
  static constexpr float kFinishOvershoot = 300;
  // A finisher's medal waiting at the line goes this long after the flight starts.
  static constexpr float kFinishLineDelay = 1.5f;
  static constexpr float kFlyEventDelay = 0.5f;
  static constexpr float kFinishFlyEventDelay = 0.3f;
  // The name moves down this much when no levels are left to show.
  static constexpr float kNameDrop = 20;

  // How far a racer flies for its progress: p x (lane - 1.5 planes); 0 for a progress that is
  // below 0, above 1 or not a number.
  static float Distance(float progress, float laneWidth, float planeWidth);

  void SetActiveByIsSelf(bool isSelf);
  // The row's look and texts for a racer of a race of that goal.
  void Fill(const UnicornMember& member, int goal);
  // The flight (see the constants); finishedNow runs 1.5 s after a finisher's flight starts.
  void Fly(const UnicornMember& member, int goal, std::function<void()> finishedNow);
  // The medal of a place shown, at once or fading in with its sound.
  void ShowFinishMark(int place, bool withSound);
  // The trail starts this much further left, by half its own width.
  void ShiftTrailBackByHalf();
  static void ShowLog(std::string_view content);

  engine::Handle<engine::RectTransform> panel, plane_01;
  engine::Handle<engine::SkeletonGraphic> tc_rainbow_01, tc_plane_01;
  engine::Handle<engine::GameObject> img_shadow_01, user_own_01, user_other_01;
  engine::Handle<engine::Text> own_name_01, own_level_01, other_name_01, other_level_01;

 protected:
  // Fields: the objects above by path.
  void Deserialize(const engine::Fields& fields) override;

 private:
  float PlaneWidth() const;
  void MoveRight(engine::Component* what, float by, float delay, float seconds, bool finish);
};

}  // namespace qb
