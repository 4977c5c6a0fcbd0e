#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/io/AssetReference.h"

namespace qb {

// One window of the window register: the name it is created, found and removed under (a game
// screen's class name), and its template, given directly or through an asset reference.
struct UI_WindowRegisterAtomData {
  UI_WindowRegisterAtomData() = default;
  UI_WindowRegisterAtomData(std::string name, std::string description, std::shared_ptr<engine::Prefab> windowTemplate)
      : registName_(std::move(name)),
        windowTemplate_(std::move(windowTemplate)),
        description_(std::move(description)) {}

  // A stored record: "windowTemplate_" is a template's resource path (kept, and loaded when the
  // window is first made: a start-up that read every template spent most of its time on
  // windows it never showed), "windowTemplateRef_" the GUID of a catalogue template; throws
  // nlohmann::json::exception on a member of the wrong kind.
  static UI_WindowRegisterAtomData FromJson(const nlohmann::ordered_json& record);
  // "<name>  [<description>]", as the editor lists it.
  std::string GetShowInEditorName() const;

  std::string registName_;
  bool mUseWindowRefTemplate_ = false;
  std::shared_ptr<engine::Prefab> windowTemplate_;
  // The template's resource path when the record names one instead of holding it.
  std::string windowTemplatePath_;
  engine::AssetReference windowTemplateRef_;
  std::string description_;
  // An editor mark; never read at run time.
  bool invaildWindowTemplateData_ = true;
};

}  // namespace qb
