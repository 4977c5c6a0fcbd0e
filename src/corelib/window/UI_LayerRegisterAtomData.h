#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace qb {

// One UI layer of the layer register: its name (unique in the register), the engine sorting
// layer its windows' canvases take, and an editor note.
struct UI_LayerRegisterAtomData {
  UI_LayerRegisterAtomData() = default;
  UI_LayerRegisterAtomData(std::string name, std::string description)
      : registName_(std::move(name)), description_(std::move(description)) {}

  // A stored record; throws nlohmann::json::exception on a member of the wrong kind.
  static UI_LayerRegisterAtomData FromJson(const nlohmann::ordered_json& record);

  std::string registName_;
  std::string sortingLayer_;
  std::string description_;
};

}  // namespace qb
