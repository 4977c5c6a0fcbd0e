/*
 * Builds a window record from its stored JSON object and formats its label for the editor.
 */
#include "corelib/window/UI_WindowRegisterAtomData.h"

#include <fmt/format.h>

namespace qb {

UI_WindowRegisterAtomData UI_WindowRegisterAtomData::FromJson(const nlohmann::ordered_json& record) {
  // A record without "registName_" makes at throw, while the other members fall back to the
  // defaults given here; the template pointer starts null.
  UI_WindowRegisterAtomData atom(record.at("registName_").get<std::string>(), record.value("description_", ""), nullptr);
  atom.windowTemplatePath_ = record.value("windowTemplate_", "");
  atom.mUseWindowRefTemplate_ = record.value("mUseWindowRefTemplate_", false);
  atom.windowTemplateRef_ = {record.value("windowTemplateRef_", "")};
  atom.invaildWindowTemplateData_ = record.value("invaildWindowTemplateData_", true);
  return atom;
}

std::string UI_WindowRegisterAtomData::GetShowInEditorName() const {
  return fmt::format("{}  [{}]", registName_, description_);
}

}  // namespace qb
