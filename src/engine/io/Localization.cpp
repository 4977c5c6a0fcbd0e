/*
 * Translates terms through per-language tables that are loaded from the resources on first lookup
 * and then kept. A lookup tries the current language, then the fallback, and a miss in both is
 * logged once. All calls share one static state without locking, so they must not run
 * concurrently.
 */
#include "engine/io/Localization.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
constexpr const char* kFolder = "Localization";
constexpr const char* kEnglish = "English";

struct State {
  std::string current = kEnglish;
  std::string fallback = kEnglish;
  // Map nodes do not move on insertion, so references handed out by TableOf hold until Reset
  // clears the tables.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
  std::set<std::pair<std::string, std::string>> reported;  // (language, term)
  Event<> changed;
};

State& TheState() {
  static State state;
  return state;
}
}  // namespace

const std::string& Localization::CurrentLanguage() { return TheState().current; }

void Localization::SetCurrentLanguage(std::string language) {
  TheState().current = std::move(language);
  // Runs after the assignment, so listeners already read the new language. Setting the same
  // language again notifies too.
  TheState().changed.Invoke();
}

const std::string& Localization::FallbackLanguage() { return TheState().fallback; }

void Localization::SetFallbackLanguage(std::string language) { TheState().fallback = std::move(language); }

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> languages;
  // Cuts the folder prefix: "Localization/English" becomes "English".
  for (const std::string& path : Resources::List(kFolder)) languages.push_back(path.substr(path.find('/') + 1));
  return languages;
}

const Localization::Table& Localization::TableOf(const std::string& language) {
  auto& tables = TheState().tables;
  if (auto it = tables.find(language); it != tables.end()) return it->second;
  // Inserted before loading, so a missing or malformed table stays cached as empty and is neither
  // read nor logged again until Reset.
  Table& table = tables[language];
  auto document = Resources::LoadJson(std::string(kFolder) + "/" + language);
  if (!document) {
    Log::Warning("Localization: no table for {}", language);
    return table;
  }
  if (!document->is_object()) {
    Log::Error("Localization: the table of {} is not an object of terms", language);
    return table;
  }
  for (const auto& [term, value] : document->items()) {
    if (value.is_string())
      table.emplace(term, value.get<std::string>());
    else
      Log::Error("Localization: the translation of \"{}\" in {} is not a string", term, language);
  }
  return table;
}

const std::string* Localization::Find(std::string_view term) {
  const State& state = TheState();
  // An empty translation counts as found and stops the search before the fallback.
  for (const std::string* language : {&state.current, &state.fallback}) {
    const Table& table = TableOf(*language);
    if (auto it = table.find(term); it != table.end()) return &it->second;
  }
  return nullptr;
}

std::string Localization::GetTranslation(std::string_view term) {
  if (const std::string* found = Find(term)) return *found;
  State& state = TheState();
  // The insertion succeeds only the first time for this pair, which limits the log to one line per
  // term and current language.
  if (state.reported.emplace(state.current, std::string(term)).second) {
    if (state.current == state.fallback)
      Log::Warning("Localization: no translation of \"{}\" in {}", term, state.current);
    else
      Log::Warning("Localization: no translation of \"{}\" in {} or {}", term, state.current, state.fallback);
  }
  return {};
}

bool Localization::HasTranslation(std::string_view term) { return Find(term) != nullptr; }

Event<>& Localization::languageChanged() { return TheState().changed; }

// Listeners stay registered and are not notified, although the current language may change here.
void Localization::Reset() {
  State& state = TheState();
  state.current = state.fallback = kEnglish;
  state.tables.clear();
  state.reported.clear();
}

}  // namespace engine
