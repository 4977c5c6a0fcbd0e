/*
 * Turns a JSON document into immutable skeleton data and serves it from a cache by path. Load goes
 * through the cache, which is given Parse to build entries; Parse runs a SkeletonDataReader that
 * fills the private members and throws on the first bad one, which Parse turns into nullptr and a
 * message. Names become indices while reading, so sections are read in dependency order. The Find
 * methods scan by name and hand out indices or pointers into the data, valid as long as the data
 * lives.
 */
#include "engine/anim/SkeletonData.h"

#include <cmath>

#include "engine/io/DocumentCache.h"
#include "engine/io/DocumentReader.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr const char* kDefaultAtlas = "Atlas/bubbles";

// The local static is built on the first call, so Load and ClearCache share one cache that needs
// no set-up order between source files.
DocumentCache<const SkeletonData>& Cache() {
  static DocumentCache<const SkeletonData> cache("Skeleton", &SkeletonData::Parse);
  return cache;
}

// Returns the position of the first match, or -1. The readers use it for both duplicate checks and
// references, so it sees just the items added so far.
template <typename List>
int IndexByName(const List& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

// Reads the document into the data, member by member; the first bad member ends the read with
// a message that names it ("animations.die.bones.body.rotate[2].time: ...").
class SkeletonDataReader : DocumentReader {
 public:
  explicit SkeletonDataReader(SkeletonData& out) : out_(out) {}

  // The order matters: slots look up bones, skins look up slots, and animations look up bones,
  // slots and events. Reading a section earlier would make valid names fail as unknown. The atlas
  // comes first because skin attachments fall back to it.
  void Read(const json& doc) {
    if (!doc.is_object()) Fail("", "the document is not an object");
    atlas_ = Text(doc, "atlas", kDefaultAtlas, "");
    ReadBones(Array(doc, "bones", ""));
    ReadSlots(Array(doc, "slots", ""));
    ReadSkins(Object(doc, "skins", ""));
    ReadEvents(Object(doc, "events", ""));
    ReadAnimations(Object(doc, "animations", ""));
  }

 private:
  // Hides the base check so that each key time passing through ForEachKey, events included, also
  // raises longest_, from which ReadAnimations gets a clip's default duration.
  void CheckTime(double time, double& last, const std::string& where) {
    DocumentReader::CheckTime(time, last, where);
    longest_ = std::max(longest_, time);
  }

  // Reads the keys of a timeline in order: each an object whose "time" may not go back; read
  // gets the key, its path and its time.
  template <typename ReadKey>
  void ForEachKey(const json& keys, const std::string& where, ReadKey read) {
    // A running time per timeline lets separate timelines each start over at 0 while keys within
    // one stay sorted, as the binary search in SkeletonClip's sampling requires.
    double last = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string keyWhere = At(where, i);
      RequireObject(keys[i], keyWhere);
      double time = Real(keys[i], "time", 0, keyWhere);
      CheckTime(time, last, Join(keyWhere, "time"));
      read(keys[i], keyWhere, time);
    }
  }

  void ReadBones(const json& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
      std::string where = At("bones", i);
      RequireObject(bones[i], where);
      SkeletonData::BoneData bone;
      bone.name = Name(bones[i], where);
      if (IndexByName(out_.bones_, bone.name) >= 0) Fail(where, "a second bone \"" + bone.name + "\"");
      std::string parent = Text(bones[i], "parent", "", where);
      if (!parent.empty()) {
        // The bone is not in the list yet, so it cannot name itself or a later bone. Parents thus
        // precede children, which rules out cycles and lets Skeleton build and update bones in one
        // pass.
        bone.parent = IndexByName(out_.bones_, parent);
        if (bone.parent < 0) Fail(Join(where, "parent"), "no earlier bone \"" + parent + "\"");
      }
      bone.x = Number(bones[i], "x", 0, where);
      bone.y = Number(bones[i], "y", 0, where);
      bone.rotation = Number(bones[i], "rotation", 0, where);
      bone.scaleX = Number(bones[i], "scaleX", 1, where);
      bone.scaleY = Number(bones[i], "scaleY", 1, where);
      out_.bones_.push_back(std::move(bone));
    }
  }

  void ReadSlots(const json& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      std::string where = At("slots", i);
      RequireObject(slots[i], where);
      SkeletonData::SlotData slot;
      slot.name = Name(slots[i], where);
      if (IndexByName(out_.slots_, slot.name) >= 0) Fail(where, "a second slot \"" + slot.name + "\"");
      slot.bone = BoneIndex(Text(slots[i], "bone", "", where), Join(where, "bone"));
      // Kept as a plain name: skins are read later, and Skeleton resolves it against the current
      // skin. A name no skin has is no error here; the slot's attachment stays null.
      slot.attachment = Text(slots[i], "attachment", "", where);
      slot.color = ColorOf(slots[i], "color", Color::White(), where);
      out_.slots_.push_back(std::move(slot));
    }
  }

  int SlotIndex(const std::string& name, const std::string& where) const {
    int slot = IndexByName(out_.slots_, name);
    if (slot < 0) Fail(where, "no slot \"" + name + "\"");
    return slot;
  }
  int BoneIndex(const std::string& name, const std::string& where) const {
    int bone = IndexByName(out_.bones_, name);
    if (bone < 0) Fail(where, "no bone \"" + name + "\"");
    return bone;
  }

  // nlohmann::json keeps object members sorted by name, so skins, like events and animations, are
  // stored in name order and not in the order written.
  void ReadSkins(const json& skins) {
    for (const auto& [skinName, slots] : skins.items()) {
      std::string where = Join("skins", skinName);
      RequireObject(slots, where);
      SkeletonData::Skin skin;
      skin.name = skinName;
      for (const auto& [slotName, attachments] : slots.items()) {
        std::string slotWhere = Join(where, slotName);
        int slot = SlotIndex(slotName, slotWhere);
        RequireObject(attachments, slotWhere);
        for (const auto& [attachmentName, value] : attachments.items()) {
          std::string at = Join(slotWhere, attachmentName);
          RequireObject(value, at);
          SkeletonData::Attachment a;
          a.name = attachmentName;
          // An attachment's own atlas wins, then the document's, then kDefaultAtlas; the sprite
          // name falls back to the attachment's name.
          a.atlas = Text(value, "atlas", atlas_, at);
          a.sprite = Text(value, "sprite", attachmentName, at);
          a.x = Number(value, "x", 0, at);
          a.y = Number(value, "y", 0, at);
          a.rotation = Number(value, "rotation", 0, at);
          a.scaleX = Number(value, "scaleX", 1, at);
          a.scaleY = Number(value, "scaleY", 1, at);
          a.size = {Number(value, "width", 0, at), Number(value, "height", 0, at)};
          a.color = ColorOf(value, "color", Color::White(), at);
          // The slot index is part of the key, so two slots may use the same attachment name for
          // different sprites.
          skin.attachments.emplace(std::make_pair(slot, attachmentName), std::move(a));
        }
      }
      out_.skins_.push_back(std::move(skin));
    }
  }

  void ReadEvents(const json& events) {
    for (const auto& [name, value] : events.items()) {
      std::string where = Join("events", name);
      RequireObject(value, where);
      out_.events_.push_back({name, Text(value, "audio", "", where)});
    }
  }

  void ReadAnimations(const json& animations) {
    for (const auto& [name, value] : animations.items()) {
      std::string where = Join("animations", name);
      RequireObject(value, where);
      SkeletonClip clip;
      clip.name_ = name;
      // Cleared per clip, or a long animation would stretch the default duration of the ones after
      // it.
      longest_ = 0;
      ReadBoneTimelines(clip, Object(value, "bones", where), Join(where, "bones"));
      ReadSlotTimelines(clip, Object(value, "slots", where), Join(where, "slots"));
      ReadEventKeys(clip, Array(value, "events", where), Join(where, "events"));
      // With the last key at 1.5 and an event at 2, an absent duration becomes 2, and a written
      // 1.8 fails below. A longer one is accepted, and the last values hold until the end.
      clip.duration_ = Real(value, "duration", longest_, where);
      if (clip.duration_ < longest_) Fail(Join(where, "duration"), "shorter than the last key or event");
      out_.animations_.push_back(std::move(clip));
    }
  }

  void ReadBoneTimelines(SkeletonClip& clip, const json& bones, const std::string& where) {
    static const std::pair<const char*, SkeletonClip::BoneProperty> kinds[] = {
        {"translate", SkeletonClip::BoneProperty::Translate},
        {"rotate", SkeletonClip::BoneProperty::Rotate},
        {"scale", SkeletonClip::BoneProperty::Scale}};
    for (const auto& [boneName, timelines] : bones.items()) {
      std::string boneWhere = Join(where, boneName);
      int bone = BoneIndex(boneName, boneWhere);
      RequireObject(timelines, boneWhere);
      for (const auto& [key, property] : kinds) {
        const json& keys = Array(timelines, key, boneWhere);
        // SkeletonClip's samplers index keys without checking for an empty list, so an empty
        // timeline must not be stored.
        if (keys.empty()) continue;
        SkeletonClip::BoneTimeline timeline{bone, property, {}};
        // The neutral value for an omitted axis: scale multiplies and translation adds, so a scale
        // key with just x 2 doubles x and leaves the set-up y alone.
        float fallback = property == SkeletonClip::BoneProperty::Scale ? 1.0f : 0.0f;
        ForEachKey(keys, Join(boneWhere, key), [&](const json& value, const std::string& keyWhere, double time) {
          SkeletonClip::VectorKey k;
          k.time = time;
          if (property == SkeletonClip::BoneProperty::Rotate) {
            // The angle travels in x, where SkeletonClip::Apply reads it; y stays 0.
            k.x = Number(value, "angle", 0, keyWhere);
          } else {
            k.x = Number(value, "x", fallback, keyWhere);
            k.y = Number(value, "y", fallback, keyWhere);
          }
          k.stepped = Stepped(value, keyWhere);
          timeline.keys.push_back(k);
        });
        clip.bones_.push_back(std::move(timeline));
      }
    }
  }

  void ReadSlotTimelines(SkeletonClip& clip, const json& slots, const std::string& where) {
    for (const auto& [slotName, timelines] : slots.items()) {
      std::string slotWhere = Join(where, slotName);
      int slot = SlotIndex(slotName, slotWhere);
      RequireObject(timelines, slotWhere);
      // Colour goes in before alpha because Apply runs the timelines in stored order and a colour
      // key overwrites the whole colour, alpha included.
      ReadColorTimeline(clip, slot, Array(timelines, "color", slotWhere), false, Join(slotWhere, "color"));
      ReadColorTimeline(clip, slot, Array(timelines, "alpha", slotWhere), true, Join(slotWhere, "alpha"));
      const json& keys = Array(timelines, "attachment", slotWhere);
      if (keys.empty()) continue;
      SkeletonClip::AttachmentTimeline timeline{slot, {}};
      ForEachKey(keys, Join(slotWhere, "attachment"), [&](const json& value, const std::string& keyWhere, double time) {
        SkeletonClip::NameKey k;
        k.time = time;
        // A missing or null name leaves k.name empty, which hides the slot's attachment from this
        // key on.
        auto name = value.find("name");
        if (name != value.end() && !name->is_null()) {
          if (!name->is_string()) Fail(Join(keyWhere, "name"), "expected a string or null");
          k.name = name->get<std::string>();
        }
        timeline.keys.push_back(std::move(k));
      });
      clip.attachments_.push_back(std::move(timeline));
    }
  }

  void ReadColorTimeline(SkeletonClip& clip, int slot, const json& keys, bool alphaOnly, const std::string& where) {
    if (keys.empty()) return;
    SkeletonClip::ColorTimeline timeline{slot, alphaOnly, {}};
    ForEachKey(keys, where, [&](const json& value, const std::string& keyWhere, double time) {
      SkeletonClip::ColorKey k;
      k.time = time;
      if (alphaOnly)
        k.color.a = Number(value, "alpha", 1, keyWhere);
      else
        k.color = ColorOf(value, "color", Color::White(), keyWhere);
      k.stepped = Stepped(value, keyWhere);
      timeline.keys.push_back(k);
    });
    clip.colors_.push_back(std::move(timeline));
  }

  void ReadEventKeys(SkeletonClip& clip, const json& keys, const std::string& where) {
    ForEachKey(keys, where, [&](const json& value, const std::string& keyWhere, double time) {
      SkeletonClip::EventKey k;
      k.time = time;
      std::string name = Name(value, keyWhere);
      k.event = IndexByName(out_.events_, name);
      if (k.event < 0) Fail(Join(keyWhere, "name"), "no event \"" + name + "\" in \"events\"");
      // Both lists grow together, so eventTimes_[i] is the time of events_[i].
      clip.events_.push_back(k);
      clip.eventTimes_.push_back(k.time);
    });
  }

  static bool Stepped(const json& key, const std::string& where) {
    std::string curve = Text(key, "curve", "linear", where);
    if (curve != "linear" && curve != "stepped") Fail(Join(where, "curve"), "expected \"linear\" or \"stepped\"");
    return curve == "stepped";
  }

  SkeletonData& out_;
  std::string atlas_;
  double longest_ = 0;
};

const std::shared_ptr<Sprite>& SkeletonData::Attachment::ResolveSprite() const {
  if (!resolved_) {
    // Set before the lookup, so a missing sprite is remembered as nullptr and not searched for
    // again. The members are mutable because attachments are reached through const shared data.
    resolved_ = true;
    sprite_ = SpriteAtlas::Find(atlas, sprite);
  }
  return sprite_;
}

const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, std::string_view name) const {
  auto it = attachments.find(std::make_pair(slot, std::string(name)));
  return it == attachments.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const json& document, std::string name, std::string& error) {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(name);
  try {
    // On failure the half-filled data is dropped with this shared_ptr, so callers do not see a
    // partial skeleton.
    SkeletonDataReader(*data).Read(document);
  } catch (const DocumentReader::DocumentError& bad) {
    error = bad.what();
    return nullptr;
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) { return Cache().Load(path); }

// Skeletons keep their own shared_ptr, so clearing the cache does not pull data from under them.
void SkeletonData::ClearCache() { Cache().Clear(); }

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones_, name); }

int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots_, name); }

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
  int i = IndexByName(skins_, name);
  return i < 0 ? nullptr : &skins_[static_cast<size_t>(i)];
}

const SkeletonData::EventData* SkeletonData::FindEvent(std::string_view name) const {
  int i = IndexByName(events_, name);
  return i < 0 ? nullptr : &events_[static_cast<size_t>(i)];
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& clip : animations_)
    if (clip.name() == name) return &clip;
  return nullptr;
}

bool SkeletonData::HasEventAudio(std::string_view audioPath) const {
  // Silent events store an empty path, so without this an empty query would match them.
  if (audioPath.empty()) return false;
  for (const auto& e : events_)
    if (e.audioPath == audioPath) return true;
  return false;
}

}  // namespace engine
