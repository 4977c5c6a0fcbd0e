#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonClip.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

// The shared, immutable set-up of a skeleton, read from our own JSON format (see
// assets/Skeletons/README.md): bones, slots, skins with their sprite attachments, events and
// named animations. Loaded once per resource path and shared by every skeleton made from it.
//
//   auto data = SkeletonData::Load("Skeletons/example");   // nullptr (logged) when missing or bad
//   if (data && data->FindAnimation("stand")) ...
class SkeletonData {
 public:
  struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // set-up attachment; "" shows nothing
    Color color = Color::White();
  };
  struct EventData {
    std::string name;
    std::string audioPath;  // "" for a silent event
  };
  // A sprite placed on a slot's bone: an offset, a turn and a scale in the bone's space; the
  // sprite's own size (world units) unless a size is given.
  struct Attachment {
    std::string name;
    std::string atlas;
    std::string sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Vec2 size;  // (0, 0): the sprite's size
    Color color = Color::White();
    // The atlas sprite, looked up on first use; nullptr when the atlas lacks it.
    const std::shared_ptr<Sprite>& ResolveSprite() const;

   private:
    mutable std::shared_ptr<Sprite> sprite_;
    mutable bool resolved_ = false;
  };
  struct Skin {
    std::string name;
    std::map<std::pair<int, std::string>, Attachment, std::less<>> attachments;  // (slot, name)
    const Attachment* Find(int slot, std::string_view name) const;
  };

  // The cached data of a resource path; nullptr when missing or invalid (logged once per path).
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
  static void ClearCache();
  // Reads a document; nullptr with error set to a message naming the bad member.
  static std::shared_ptr<const SkeletonData> Parse(const nlohmann::json& document, std::string name,
                                                   std::string& error);

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<Skin>& skins() const { return skins_; }
  const std::vector<EventData>& events() const { return events_; }
  const std::vector<SkeletonClip>& animations() const { return animations_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  // The skin named "default", or nullptr.
  const Skin* defaultSkin() const { return FindSkin("default"); }
  const EventData* FindEvent(std::string_view name) const;
  const SkeletonClip* FindAnimation(std::string_view name) const;
  // Whether an event carries exactly this audio path.
  bool HasEventAudio(std::string_view audioPath) const;

 private:
  friend class SkeletonDataReader;

  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;
  std::vector<EventData> events_;
  std::vector<SkeletonClip> animations_;
};

}  // namespace engine
