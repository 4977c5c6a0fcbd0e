/*
 * Reads keyframed clips from JSON and poses objects from them. Load goes through a cache that is
 * given Parse; Parse hands the document to AnimationClipReader, and a document error becomes an
 * error text and a null result. Reading sorts the curves by path, and Sample relies on that
 * grouping to look each object up once. Events and their times sit in two parallel vectors, which
 * have to change together.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/DocumentCache.h"
#include "engine/io/DocumentReader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

using nlohmann::json;

namespace {
// Built at the first call, so no start-up order matters; Load and ClearCache work on this one
// instance.
DocumentCache<AnimationClip>& Cache() {
  static DocumentCache<AnimationClip> cache("Clip", &AnimationClip::Parse);
  return cache;
}

template <typename T>
void SetAlphaOf(T* target, float alpha) {
  // The colour is read and written back whole, so red, green and blue stay as they are.
  Color c = target->color();
  c.a = alpha;
  target->SetColor(c);
}
}  // namespace

// Reads a clip document; the first bad member ends the read with a message that names it.
class AnimationClipReader : DocumentReader {
 public:
  // The clip is filled in place, so a failed read leaves it half built; Parse then drops it.
  explicit AnimationClipReader(AnimationClip& out) : out_(out) {}

  void Read(const json& doc) {
    if (!doc.is_object()) Fail("", "the document is not an object");
    std::string mode = Text(doc, "wrapMode", "Once", "");
    if (mode != "Once" && mode != "Loop") Fail("wrapMode", "expected \"Once\" or \"Loop\"");
    out_.wrapMode_ = mode == "Loop" ? AnimationClip::WrapMode::Loop : AnimationClip::WrapMode::Once;
    // Gathers the latest key or event time, which is both the default length and the smallest
    // length accepted: with a last key at 0.25 and an event at 0.5, the default is 0.5 and a
    // stated 0.4 is refused.
    double longest = 0;
    const json& curves = Array(doc, "curves", "");
    for (size_t i = 0; i < curves.size(); ++i) out_.curves_.push_back(ReadCurve(curves[i], At("curves", i), longest));
    // The sort is stable, so curves of one path keep their document order; where two drive the
    // same property, the later one wins in Sample.
    std::stable_sort(out_.curves_.begin(), out_.curves_.end(),
                     [](const auto& a, const auto& b) { return a.path < b.path; });
    const json& events = Array(doc, "events", "");
    double last = 0;
    for (size_t i = 0; i < events.size(); ++i) {
      std::string where = At("events", i);
      RequireObject(events[i], where);
      AnimationClip::Event e;
      e.time = Real(events[i], "time", 0, where);
      CheckTime(e.time, last, Join(where, "time"));
      e.function = Text(events[i], "function", "", where);
      if (e.function.empty()) Fail(Join(where, "function"), "a non-empty function name is required");
      e.stringParameter = Text(events[i], "string", "", where);
      longest = std::max(longest, e.time);
      out_.events_.push_back(std::move(e));
      out_.eventTimes_.push_back(out_.events_.back().time);
    }
    out_.length_ = Real(doc, "length", longest, "");
    if (out_.length_ < longest) Fail("length", "shorter than the last key or event");
  }

 private:
  AnimationClip::Curve ReadCurve(const json& value, const std::string& where, double& longest) {
    static const std::pair<const char*, AnimationClip::Property> kProperties[] = {
        {"position.x", AnimationClip::Property::PositionX}, {"position.y", AnimationClip::Property::PositionY},
        {"position.z", AnimationClip::Property::PositionZ}, {"scale.x", AnimationClip::Property::ScaleX},
        {"scale.y", AnimationClip::Property::ScaleY},       {"scale.z", AnimationClip::Property::ScaleZ},
        {"rotation.x", AnimationClip::Property::RotationX}, {"rotation.y", AnimationClip::Property::RotationY},
        {"rotation.z", AnimationClip::Property::RotationZ}, {"alpha", AnimationClip::Property::Alpha},
        {"active", AnimationClip::Property::Active}};
    RequireObject(value, where);
    AnimationClip::Curve curve;
    curve.path = Text(value, "path", "", where);
    std::string property = Text(value, "property", "", where);
    auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](const auto& p) { return property == p.first; });
    if (known == std::end(kProperties)) Fail(Join(where, "property"), "unknown property \"" + property + "\"");
    curve.property = known->second;
    const json& keys = Array(value, "keys", where);
    // Evaluate reads keys.front() without a check, so an empty curve must not get into a clip.
    if (keys.empty()) Fail(Join(where, "keys"), "a curve needs at least one key");
    double last = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string at = At(Join(where, "keys"), i);
      const json& k = keys[i];
      // The tests run left to right, so k[0] and k[1] are touched only once k is known to be an
      // array of two.
      if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
        Fail(at, "expected [time, value]");
      AnimationClip::Key key{k[0].get<double>(), k[1].get<float>()};
      CheckTime(key.time, last, at);
      longest = std::max(longest, key.time);
      curve.keys.push_back(key);
    }
    return curve;
  }

  AnimationClip& out_;
};

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) { return Cache().Load(path); }

void AnimationClip::ClearCache() { Cache().Clear(); }

// The name is cut after its last slash, so "Clips/questionmark" becomes "questionmark"; without a
// slash npos + 1 wraps to 0 and the name stays whole. Only a DocumentError is turned into the
// error text, and other exceptions reach the caller.
std::shared_ptr<AnimationClip> AnimationClip::Parse(const json& document, std::string name, std::string& error) {
  auto clip = std::make_shared<AnimationClip>();
  // The clip is named after its file, as the caches key it.
  clip->name_ = name.substr(name.find_last_of('/') + 1);
  try {
    AnimationClipReader(*clip).Read(document);
  } catch (const DocumentReader::DocumentError& bad) {
    error = bad.what();
    return nullptr;
  }
  return clip;
}

void AnimationClip::AddEvent(Event event) {
  // upper_bound needs the events in time order and finds the place after those of equal time: with
  // events at 0.2 and 0.5, a new one at 0.5 gets index 2.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](double t, const Event& e) { return t < e.time; });
  size_t index = static_cast<size_t>(at - events_.begin());
  length_ = std::max(length_, event.time);
  // The same index is used for both vectors, so entry i of each stays one event. The move into
  // events_ comes last, after event.time has been read.
  eventTimes_.insert(eventTimes_.begin() + static_cast<std::ptrdiff_t>(index), event.time);
  events_.insert(at, std::move(event));
}

float AnimationClip::Curve::Evaluate(double time) const {
  // Finds the first key later than time, so a time that falls exactly on a key takes that key's
  // value. Times before the first key give the first value, and times past the last key give the
  // last.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
  if (after == keys.begin()) return keys.front().value;
  const Key& before = *(after - 1);
  // An active curve steps, since a blend from 0 to 1 would cross the 0.5 threshold in Sample
  // halfway between the keys.
  if (after == keys.end() || property == Property::Active) return before.value;
  double span = after->time - before.time;
  // With keys [0, 1] and [0.25, 1.2], time 0.125 gives t = 0.5 and the value 1.1.
  float t = span > 0 ? static_cast<float>((time - before.time) / span) : 1.0f;
  return before.value + (after->value - before.value) * t;
}

// Takes the curves one path at a time: the inner loop finds the end of the run, and the run's
// object is looked up once. A path that finds no object is skipped, and the other paths are still
// posed.
void AnimationClip::Sample(GameObject& root, double time) const {
  for (size_t i = 0; i < curves_.size();) {
    const std::string& path = curves_[i].path;
    size_t end = i;
    while (end < curves_.size() && curves_[end].path == path) ++end;
    Transform* found = path.empty() ? root.transform() : root.transform()->Find(path);
    if (found) {
      Transform& t = *found;
      // The setters take whole vectors, so the present values are the starting point: a clip with
      // only "scale.x" leaves y and z of the scale as they are.
      Vec3 position = t.localPosition(), rotation = t.localEulerAngles(), scale = t.localScale();
      bool moved = false, turned = false, scaled = false;
      for (size_t c = i; c < end; ++c) {
        float v = curves_[c].Evaluate(time);
        switch (curves_[c].property) {
          case Property::PositionX: position.x = v; moved = true; break;
          case Property::PositionY: position.y = v; moved = true; break;
          case Property::PositionZ: position.z = v; moved = true; break;
          case Property::ScaleX: scale.x = v; scaled = true; break;
          case Property::ScaleY: scale.y = v; scaled = true; break;
          case Property::ScaleZ: scale.z = v; scaled = true; break;
          case Property::RotationX: rotation.x = v; turned = true; break;
          case Property::RotationY: rotation.y = v; turned = true; break;
          case Property::RotationZ: rotation.z = v; turned = true; break;
          // Alpha and active take effect at once in curve order, while the transform values wait
          // until the run is done.
          case Property::Alpha: ApplyAlpha(*t.gameObject(), v); break;
          case Property::Active: t.gameObject()->SetActive(v >= 0.5f); break;
        }
      }
      // Each part is written once, and only if a curve drove it, so a clip without rotation curves
      // leaves the rotation to others.
      if (moved) t.SetLocalPosition(position);
      if (turned) t.SetLocalEulerAngles(rotation);
      if (scaled) t.SetLocalScale(scale);
    }
    i = end;
  }
}

// Only the first kind found is changed: an object with both a canvas group and a graphic fades
// through the group alone. An object with none of the four is left as it is.
void AnimationClip::ApplyAlpha(GameObject& target, float alpha) {
  if (auto* group = target.GetComponent<CanvasGroup>())
    group->SetAlpha(alpha);
  else if (auto* graphic = target.GetComponent<Graphic>())
    SetAlphaOf(graphic, alpha);
  else if (auto* sprite = target.GetComponent<SpriteRenderer>())
    SetAlphaOf(sprite, alpha);
  else if (auto* text = target.GetComponent<TextMesh>())
    SetAlphaOf(text, alpha);
}

}  // namespace engine
