/*
 * Loads the action asset as JSON and turns it into GameAction objects in document order. getData
 * logs a document error and returns null, while FromJson lets the error pass to its caller.
 */
#include "corelib/actions/GameActions.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/DocumentReader.h"
#include "engine/io/Resources.h"

namespace qb {

using engine::DocumentReader;

std::string GameActions::ResourcePath() {
  std::string_view folder = DataFilePath;
  // The cuts go by length alone, so DataFilePath must start with "Resources/" and DataFileName
  // must end in ".asset". For instance, "Resources/a" and "b.asset" give "a/b".
  folder.remove_prefix(std::string_view("Resources/").size());
  std::string_view file = DataFileName;
  file.remove_suffix(std::string_view(".asset").size());
  return std::string(folder) + "/" + std::string(file);
}

std::shared_ptr<GameActions> GameActions::getData() {
  std::optional<nlohmann::json> document = engine::Resources::LoadJson(ResourcePath());
  if (!document) return nullptr;
  // Just DocumentError becomes null here; other exceptions travel on to the caller.
  try {
    return std::make_shared<GameActions>(FromJson(*document));
  } catch (const DocumentReader::DocumentError& e) {
    engine::Log::Error("{}: {}", ResourcePath(), e.what());
    return nullptr;
  }
}

GameActions GameActions::FromJson(const nlohmann::json& document) {
  DocumentReader::RequireObject(document, "");
  GameActions actions;
  const nlohmann::json& list = DocumentReader::Array(document, "m_Actions", "");
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = DocumentReader::At("m_Actions", i);
    DocumentReader::RequireObject(list[i], where);
    auto action = std::make_shared<GameAction>(DocumentReader::Text(list[i], "m_Name", "", where),
                                               DocumentReader::Text(list[i], "m_Description", "", where));
    const nlohmann::json& sequence = DocumentReader::Object(list[i], "m_Action", where);
    // The GameAction constructor has already made the sequence, so its fields are read in place
    // and the editor settings made there are set beforehand.
    action->m_Action->ReadFields(sequence, DocumentReader::Join(where, "m_Action"));
    actions.m_Actions.push_back(std::move(action));
  }
  return actions;
}

}  // namespace qb
