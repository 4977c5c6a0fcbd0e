#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Terms looked up by key in one table per language: the JSON object "Localization/<Language>"
// ({ "term": "translation", ... }) among the resources, read on first use. A term missing from
// the current language's table falls back to the fallback language's ("English"); a term in
// neither translates to "" and is logged once per language ("Localization: no translation of
// \"tb_claim\" in Chinese or English").
//
//   Localization::SetCurrentLanguage("English");
//   std::string text = Localization::GetTranslation("tb_claim");
class Localization {
 public:
  static const std::string& CurrentLanguage();
  // Switches language (its table is read on first use) and tells the listeners.
  static void SetCurrentLanguage(std::string language);
  static const std::string& FallbackLanguage();
  static void SetFallbackLanguage(std::string language);
  // The languages with a table, sorted.
  static std::vector<std::string> Languages();

  static std::string GetTranslation(std::string_view term);
  static bool HasTranslation(std::string_view term);

  // Runs after every change of the current language.
  static Event<>& languageChanged();
  // Forgets the tables read and goes back to English (tests; a changed table).
  static void Reset();

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  static const Table& TableOf(const std::string& language);
  static const std::string* Find(std::string_view term);
};

}  // namespace engine
