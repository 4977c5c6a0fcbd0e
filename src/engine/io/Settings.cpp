/*
 * Keeps the run's settings in one JSON object in memory and answers lookups from it. LoadFile
 * merges a file into that object, CheckKnown drops values of the wrong kind, and Get falls back to
 * its reader's default when a value does not fit. CheckKnown sees only what was loaded or set
 * before it runs.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return ".";
}

// JSON 3.0 is a floating-point value, so it passes as Number but not as Integer; JSON 3 passes as
// both.
bool IsOfKind(const nlohmann::json& value, SettingKind kind) {
  switch (kind) {
    case SettingKind::Bool: return value.is_boolean();
    case SettingKind::Number: return value.is_number();
    case SettingKind::Integer: return value.is_number_integer();
    case SettingKind::String: return value.is_string();
    case SettingKind::Object: return value.is_object();
  }
  return false;
}

}  // namespace

nlohmann::json& Settings::Document() {
  static nlohmann::json document = nlohmann::json::object();
  return document;
}

const nlohmann::json& Settings::Values() { return Document(); }

// The pointer leads into the document and dies when its key is erased or Reset replaces the
// object.
const nlohmann::json* Settings::Find(std::string_view key) {
  const nlohmann::json& document = Document();
  const auto it = document.find(key);
  return it == document.end() ? nullptr : &*it;
}

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

void Settings::WarnWrongType(std::string_view key, const nlohmann::json& value) {
  Log::Warning("setting \"{}\" holds a {} value of the wrong type or range; using the default", key, value.type_name());
}

bool Settings::LoadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open settings file " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "cannot read settings file " + file.string();
    return false;
  }
  // Parsing into a separate value leaves the document untouched on failure; an empty file fails
  // here too.
  nlohmann::json loaded;
  try {
    loaded = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    error = "settings file " + file.string() + " is not valid JSON: " + e.what();
    return false;
  }
  if (!loaded.is_object()) {
    error = "settings file " + file.string() + " must hold a JSON object";
    return false;
  }
  // The merge is shallow: an object value replaces the old one whole, so nested keys are not
  // combined.
  Document().update(loaded);
  return true;
}

int Settings::CheckKnown(std::span<const KnownSetting> known) {
  int warnings = 0;
  nlohmann::json& document = Document();
  for (auto it = document.begin(); it != document.end();) {
    auto match = std::find_if(known.begin(), known.end(), [&](const KnownSetting& k) { return k.key == it.key(); });
    if (match == known.end()) {
      Log::Warning("unknown setting \"{}\" is ignored", it.key());
      ++warnings;
      // The unknown key stays in the document, so Has and Get still find it.
      ++it;
    } else if (!IsOfKind(*it, match->kind)) {
      Log::Warning("setting \"{}\" holds a {} value of the wrong type; using the default", it.key(), it->type_name());
      ++warnings;
      // erase returns the following entry, so the loop must not advance as well.
      it = document.erase(it);
    } else {
      ++it;
    }
  }
  return warnings;
}

void Settings::Reset() { Document() = nlohmann::json::object(); }

std::filesystem::path Settings::DataDir() {
  // A value of another type reads as empty here, after a warning, and the environment is tried
  // next.
  if (std::string configured = Get<std::string>("dataDir", ""); !configured.empty()) return configured;
  // Relative XDG paths are invalid by the base-directory rules and are ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "quorbel";
  return HomeDir() / ".local" / "share" / "quorbel";
}

}  // namespace engine
