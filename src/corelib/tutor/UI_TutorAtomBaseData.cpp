/*
 * Builds tutorial steps from JSON. Kinds maps each "$type" name to a maker function, which creates
 * the step and copies the keys present in the document into its fields. Keys that are absent leave
 * the step's own defaults in place, so a document need only hold what differs. Templates, sprites
 * and action sequences are resolved while reading, before any tutorial runs.
 */
#include "corelib/tutor/UI_TutorAtomBaseData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "corelib/tutor/UI_TutorCreateUIWindow.h"
#include "corelib/tutor/UI_TutorDelayTime.h"
#include "corelib/tutor/UI_TutorEnd.h"
#include "corelib/tutor/UI_TutorShowObject.h"
#include "corelib/tutor/UI_TutorShowTips.h"
#include "corelib/tutor/UI_TutorStart.h"
#include "corelib/tutor/UI_TutorTouchUIObjet.h"
#include "engine/render/SpriteAtlas.h"

namespace qb {
namespace {

using Json = nlohmann::json;

// An absent key leaves out untouched, so callers set the default beforehand. A key that is present
// with the wrong type throws instead of falling back.
template <typename T>
void Read(const Json& d, const char* name, T& out) {
  if (d.contains(name)) out = d.at(name).get<T>();
}

// A template by its resource path; none for an empty or missing one.
std::shared_ptr<engine::Prefab> ReadTemplate(const Json& d, const char* name) {
  // Stays empty when the key is absent, so one test covers both the missing and the empty path.
  std::string path;
  Read(d, name, path);
  return path.empty() ? nullptr : engine::Prefab::Load(path);
}

std::unique_ptr<UI_TutorAtomBaseData> MakeStart(const Json& d) {
  auto step = std::make_unique<UI_TutorStart>();
  Read(d, "FadeInTime_", step->FadeInTime_);
  Read(d, "KeepStartAlpha_", step->KeepStartAlpha_);
  Read(d, "StartAlpha_", step->StartAlpha_);
  Read(d, "EndAlpha_", step->EndAlpha_);
  Read(d, "GoNextTutorTime_", step->GoNextTutorTime_);
  return step;
}

std::unique_ptr<UI_TutorAtomBaseData> MakeEnd(const Json& d) {
  auto step = std::make_unique<UI_TutorEnd>();
  Read(d, "FadeInTime_", step->FadeInTime_);
  Read(d, "EndAlpha_", step->EndAlpha_);
  return step;
}

std::unique_ptr<UI_TutorAtomBaseData> MakeDelay(const Json& d) {
  auto step = std::make_unique<UI_TutorDelayTime>();
  Read(d, "DelayTime_", step->DelayTime_);
  return step;
}

// The keys differ in their trailing underscore, as the fields do. A misspelt key raises no error:
// the field just keeps its default.
std::unique_ptr<UI_TutorAtomBaseData> MakeTips(const Json& d) {
  auto step = std::make_unique<UI_TutorShowTips>();
  Read(d, "AutoGoNextTutorTime", step->AutoGoNextTutorTime);
  Read(d, "CanTouchGoNextTutor", step->CanTouchGoNextTutor);
  Read(d, "TouchGoNextTutorDelayTime", step->TouchGoNextTutorDelayTime);
  step->TemplateShowObject_ = ReadTemplate(d, "TemplateShowObject_");
  Read(d, "templateShowObjectAutoDestory_", step->templateShowObjectAutoDestory_);
  return step;
}

std::unique_ptr<UI_TutorAtomBaseData> MakeWindow(const Json& d) {
  auto step = std::make_unique<UI_TutorCreateUIWindow>();
  Read(d, "WindowName", step->WindowName);
  Read(d, "LayerName", step->LayerName);
  return step;
}

std::unique_ptr<UI_TutorAtomBaseData> MakeTouch(const Json& d) {
  auto step = std::make_unique<UI_TutorTouchUIObjet>();
  Read(d, "WindowName_", step->WindowName_);
  // Read as a plain int because the document stores a number. Only 1 selects the path; 0, an
  // absent key or any other number selects the name.
  int findType = 0;
  Read(d, "mControlFindType_", findType);
  step->mControlFindType_ = findType == 1 ? UI_TutorTouchUIObjet::ePath : UI_TutorTouchUIObjet::eName;
  Read(d, "ControlName_", step->ControlName_);
  Read(d, "ControlPath_", step->ControlPath_);
  Read(d, "LayerName_", step->LayerName_);
  // The sprite is an object naming its atlas and itself. Without the key MaskImage_ keeps its
  // default; a value that is not an object, null included, makes value() throw.
  if (d.contains("MaskImage_")) {
    const Json& sprite = d.at("MaskImage_");
    step->MaskImage_ = engine::SpriteAtlas::Find(sprite.value("atlas", std::string()), sprite.value("name", std::string()));
  }
  int imageType = 0;
  Read(d, "MaskImageType_", imageType);
  // Clamped before the cast so that a number outside 0 to 2 still gives a value in that range: 7
  // becomes 2 and -1 becomes 0.
  step->MaskImageType_ = static_cast<engine::Image::Type>(std::clamp(imageType, 0, 2));
  Read(d, "mDelayTouchVaildTime_", step->mDelayTouchVaildTime_);
  step->templateShowObject_ = ReadTemplate(d, "templateShowObject_");
  Read(d, "templateShowObjectAutoDestory_", step->templateShowObjectAutoDestory_);
  Read(d, "mEnableMaskObjectAlwaysFollowControl_", step->mEnableMaskObjectAlwaysFollowControl_);
  // Both sequences go through the reader of UI_TutorShowObject, so a change to their format
  // belongs there.
  step->MaskImageEnterAction_ = UI_TutorShowObject::ReadSequence(d, "MaskImageEnterAction_");
  step->MaskImageOutAction_ = UI_TutorShowObject::ReadSequence(d, "MaskImageOutAction_");
  return step;
}

}  // namespace

// The table is built on the first call and then shared. Each name must equal the "$type" written
// in the documents, so renaming one here breaks existing data, and a new step kind needs both a
// maker and a row.
const engine::KindTable<UI_TutorAtomBaseData>& UI_TutorAtomBaseData::Kinds() {
  static const engine::KindTable<UI_TutorAtomBaseData> kinds = [] {
    using Maker = std::unique_ptr<UI_TutorAtomBaseData> (*)(const Json&);
    const std::pair<const char*, Maker> makers[] = {
        {"UI_TutorStart", MakeStart},   {"UI_TutorEnd", MakeEnd},               {"UI_TutorDelayTime", MakeDelay},
        {"UI_TutorShowTips", MakeTips}, {"UI_TutorCreateUIWindow", MakeWindow}, {"UI_TutorTouchUIObjet", MakeTouch},
    };
    engine::KindTable<UI_TutorAtomBaseData> table;
    // The wrapper drops the location string, which the makers do not take. It captures make by
    // value because the makers array is gone once the table has been built.
    for (const auto& [name, make] : makers) table.Add(name, [make](const Json& entry, const std::string&) { return make(entry); });
    return table;
  }();
  return kinds;
}

}  // namespace qb
