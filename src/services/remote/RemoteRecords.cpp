/*
 * Fills typed records from JSON objects, tolerating bad members. Make turns a kind name into a
 * fresh record with its defaults, and the record's Read then passes each field to the Field
 * overload of its C++ type. The overloads differ only in their test of the JSON value; ReadField
 * does the lookup, the assignment and the warning for them.
 */
#include "services/remote/RemoteRecords.h"

#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace qb {

namespace {
using json = nlohmann::json;

// A missing member passes silently, while one that fails the test, JSON null included, is logged
// and leaves value as it was. The test must accept only what get can convert to T, since the
// conversion itself is not guarded.
template <typename T, typename Fits>
void ReadField(const json& object, const char* name, T& value, Fits fits) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (fits(*it))
    value = it->template get<T>();
  else
    engine::Log::Warning("RemoteConfig : field {} holds {}; keeping {}", name, it->dump(), json(value).dump());
}
}  // namespace

void RemoteBase::Field(const json& object, const char* name, bool& value) {
  ReadField(object, name, value, [](const json& v) { return v.is_boolean(); });
}

void RemoteBase::Field(const json& object, const char* name, int32_t& value) {
  ReadField(object, name, value, [](const json& v) {
    // Unsigned values are tested first because reading one beyond int64_t as int64_t would wrap:
    // 18446744073709551615 would become -1 and pass. 3000000000 is refused here, and 2.0 below, as
    // it parses to a floating-point number.
    if (v.is_number_unsigned()) return std::in_range<int32_t>(v.get<uint64_t>());
    return v.is_number_integer() && std::in_range<int32_t>(v.get<int64_t>());
  });
}

void RemoteBase::Field(const json& object, const char* name, std::string& value) {
  ReadField(object, name, value, [](const json& v) { return v.is_string(); });
}

std::shared_ptr<RemoteBase> RemoteBase::Make(std::string_view kind) {
  // A new record type needs an entry here before the local defaults can name it; RemoteConfig
  // makes its SDK records by type, without this table.
  static const std::unordered_map<std::string_view, std::function<std::shared_ptr<RemoteBase>()>> kKinds{
      {"Intershown", [] { return std::make_shared<Intershown>(); }},
      {"BannerShown", [] { return std::make_shared<BannerShown>(); }},
      {"ShowRevivalVideo", [] { return std::make_shared<ShowRevivalVideo>(); }},
      {"ChallengeRevivalVideo", [] { return std::make_shared<ChallengeRevivalVideo>(); }},
      {"CheckInternet", [] { return std::make_shared<CheckInternet>(); }},
      {"NewVersion", [] { return std::make_shared<NewVersion>(); }},
      {"PackShow", [] { return std::make_shared<PackShow>(); }},
      {"Fastrace", [] { return std::make_shared<Fastrace>(); }},
      {"RoundRobin", [] { return std::make_shared<RoundRobin>(); }},
  };
  auto it = kKinds.find(kind);
  return it == kKinds.end() ? nullptr : it->second();
}

void Intershown::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "firstopen", firstopen);
  Field(o, "space", space);
  Field(o, "level", level);
}

void BannerShown::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "firstopen", firstopen);
  Field(o, "level", level);
}

void ShowRevivalVideo::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "level", level);
  Field(o, "times", times);
}

void ChallengeRevivalVideo::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "times", times);
}

void CheckInternet::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "network", network);
}

void NewVersion::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "level", level);
  Field(o, "version", version);
  Field(o, "times", times);
}

void PackShow::Read(const json& o) { Field(o, "pack", pack); }

// Names match by exact case: a member spelt openlevel would count as missing and leave openLevel
// at 0.
void Fastrace::Read(const json& o) {
  Field(o, "show", show);
  Field(o, "starttime", starttime);
  Field(o, "duration", duration);
  Field(o, "showlevel", showlevel);
  Field(o, "openLevel", openLevel);
  Field(o, "goallevel", goallevel);
  Field(o, "reward", reward);
}

void RoundRobin::Read(const json& o) { Field(o, "level", level); }

}  // namespace qb
