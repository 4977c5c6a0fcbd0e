/*
 * Builds a layer record from JSON, where only registName_ is required and the other members
 * default to empty.
 */
#include "corelib/window/UI_LayerRegisterAtomData.h"

namespace qb {

UI_LayerRegisterAtomData UI_LayerRegisterAtomData::FromJson(const nlohmann::ordered_json& record) {
  UI_LayerRegisterAtomData atom(record.at("registName_").get<std::string>(), record.value("description_", ""));
  atom.sortingLayer_ = record.value("sortingLayer_", "");
  return atom;
}

}  // namespace qb
