#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The kind of value a known setting holds.
enum class SettingKind { Bool, Number, Integer, String, Object };

// One key a program reads, with the kind of value it expects.
struct KnownSetting {
  std::string_view key;
  SettingKind kind;
};

// The one settings document of a run: a JSON object of top-level keys (server hosts, the cache
// key, the data folder, the SDK simulator's behaviour...). Every reader passes its own default,
// so a missing key, or one holding a value of another type, reads as that default. A settings
// file is loaded first; command-line flags are applied after it with Set. Main thread only.
class Settings {
 public:
  // bool, integers (range-checked), floating point, std::string or nlohmann::json.
  template <typename T>
    requires(!std::is_pointer_v<T>)
  static T Get(std::string_view key, T fallback);
  static std::string Get(std::string_view key, const char* fallback) { return Get<std::string>(key, fallback); }
  static bool Has(std::string_view key);

  template <typename T>
  static void Set(std::string_view key, T&& value) {
    Document()[std::string(key)] = std::forward<T>(value);
  }

  // Copies every top-level key of a JSON object file over the current values. A missing,
  // unreadable or malformed file, or one that is not an object, changes nothing: the result is
  // false and error says why.
  static bool LoadFile(const std::filesystem::path& file, std::string& error);
  // Warns, naming the key, of every key the document holds that is not in known, and of every
  // known key whose value is of another kind; such a value is dropped, so its readers take
  // their defaults. Returns the number of warnings.
  static int CheckKnown(std::span<const KnownSetting> known);
  // Forgets every value (tests start from an empty document).
  static void Reset();
  static const nlohmann::json& Values();

  // The persistent data folder: the "dataDir" setting, else $XDG_DATA_HOME/quorbel, else
  // ~/.local/share/quorbel. Not created here.
  static std::filesystem::path DataDir();

 private:
  static nlohmann::json& Document();
  static const nlohmann::json* Find(std::string_view key);
  static void WarnWrongType(std::string_view key, const nlohmann::json& value);
  template <typename T>
  static bool Holds(const nlohmann::json& value);
};

template <typename T>
bool Settings::Holds(const nlohmann::json& value) {
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean();
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) return std::in_range<T>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<T>(value.get<int64_t>());
  } else if constexpr (std::is_floating_point_v<T>) {
    return value.is_number();
  } else {
    static_assert(std::is_same_v<T, std::string>, "settings hold bools, numbers, strings or JSON values");
    return value.is_string();
  }
}

template <typename T>
  requires(!std::is_pointer_v<T>)
T Settings::Get(std::string_view key, T fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (!Holds<T>(*value)) {
    WarnWrongType(key, *value);
    return fallback;
  }
  return value->get<T>();
}

}  // namespace engine
