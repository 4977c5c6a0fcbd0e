#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qb {

// Base of the remote-configuration records. A record reads a JSON object whose member names
// are its field names; a member that is missing, or holds a value of another type, keeps the
// default the record is made with.
class RemoteBase {
 public:
  virtual ~RemoteBase() = default;
  virtual void Read(const nlohmann::json& object) = 0;

  // A fresh record of the kind named like its class ("Intershown", ...); none for other names.
  static std::shared_ptr<RemoteBase> Make(std::string_view kind);

 protected:
  static void Field(const nlohmann::json& object, const char* name, bool& value);
  static void Field(const nlohmann::json& object, const char* name, int32_t& value);
  static void Field(const nlohmann::json& object, const char* name, std::string& value);
};

// "inter_shown": interstitials.
struct Intershown : RemoteBase {
  bool show = true;
  bool firstopen = false;
  int32_t space = 60;  // seconds between interstitials
  int32_t level = 0;   // lowest top level
  void Read(const nlohmann::json& object) override;
};

// "banner_shown": the banner.
struct BannerShown : RemoteBase {
  bool show = true;
  bool firstopen = false;
  int32_t level = 0;
  void Read(const nlohmann::json& object) override;
};

// "show_revival_video": video revivals in normal levels.
struct ShowRevivalVideo : RemoteBase {
  bool show = true;
  int32_t level = 0;  // lowest top level
  int32_t times = 0;  // per level
  void Read(const nlohmann::json& object) override;
};

// "challenge_revival_video": video revivals in challenge levels.
struct ChallengeRevivalVideo : RemoteBase {
  bool show = true;
  int32_t times = 0;  // per challenge level
  void Read(const nlohmann::json& object) override;
};

// "check_internet": the connectivity gate.
struct CheckInternet : RemoteBase {
  bool show = false;
  int32_t network = 1;  // not read
  void Read(const nlohmann::json& object) override;
};

// "new_version": the new-version pop-up.
struct NewVersion : RemoteBase {
  bool show = false;
  int32_t level = 0;              // lowest top level
  std::string version = "1.0.0";  // the newest version
  int32_t times = 0;              // shows per day
  void Read(const nlohmann::json& object) override;
};

// "pack_show": the offer variant (0 ad removal, 1 super pack).
struct PackShow : RemoteBase {
  int32_t pack = 0;
  void Read(const nlohmann::json& object) override;
};

// Never fetched.
struct Fastrace : RemoteBase {
  bool show = false;
  std::string starttime;
  int32_t duration = 0, showlevel = 0, openLevel = 0, goallevel = 0;
  std::string reward;
  void Read(const nlohmann::json& object) override;
};

// Never fetched.
struct RoundRobin : RemoteBase {
  int32_t level = 0;
  void Read(const nlohmann::json& object) override;
};

}  // namespace qb
